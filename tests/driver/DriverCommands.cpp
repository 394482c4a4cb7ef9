/*
 * Carries out single lines of script on a driver. Run finds the command in a table by its leading
 * words, removes them so that the arguments alone remain, checks their number, starts the game if
 * need be and calls the command's method. Commands drive the game through the driver or test its
 * nodes, saved values and requests, and a failed Require throws. Execute puts the place in the
 * script in front of such a message, and also looks for errors the game logged.
 */
#include "app/LocalBackend.h"
#include "core/hub/GameState.h"
#include "driver/DriverState.h"
#include "driver/Overlaps.h"
#include "driver/SavedValues.h"
#include "engine/app/Application.h"
#include "engine/input/InputRouter.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "platform/Config.h"
#include "presentation/motion/AnimatedEnable.h"
#include "presentation/motion/OnEnableEffect.h"

namespace heartwick
{

namespace
{

constexpr double DefaultPatienceSeconds = 30;
constexpr std::string_view TermsPopup = "Popups/Terms Of Use Popup";
// A first start opens on the graphics dialog, which leads to the title.
constexpr std::string_view LaunchPlayButton = "Graphics Dialog/Dialog/Bottom Buttons - Scene/Play Button";

void Require(bool condition, const std::string& otherwise)
{
    if (!condition)
        throw std::runtime_error(otherwise);
}

std::string OnOneLine(std::string_view text)
{
    return ReplaceAll(text, "\n", "\\n");
}

void Compare(const std::string& actual, const std::string& relation, const std::string& expected)
{
    // The comparison uses the text with its real line breaks; only the message has them folded.
    Require(relation == "=" || relation == "~", "expected = or ~ before the value");
    Require(relation == "=" ? actual == expected : MatchesPattern(actual, expected),
            fmt::format("it is \"{}\"", OnOneLine(actual)));
}

std::string ScriptPath(const Node& node)
{
    // Undoes the search below Canvas: "Canvas/Popups/Shop" is printed as "Popups/Shop", which a
    // script can use as it stands.
    const std::string path = node.Path();
    return path.starts_with("Canvas/") ? path.substr(path.find('/') + 1) : path;
}

void PrintTree(Node& node)
{
    // A hidden node ends its whole branch, since nothing below it can show either.
    if (!node.ActiveInHierarchy())
        return;
    std::string line = ScriptPath(node);
    if (const Ref<Label> label = node.Get<Label>())
        line += fmt::format(" \"{}\"{}", OnOneLine(label->Text()), label->Overflows() ? " [overflows]" : "");
    if (const Ref<Button> button = node.Get<Button>(); button && !button->Interactable())
        line += " [disabled]";
    else if (NearestTapHandler(node) == &node)
        line += " [tap]";
    fmt::print("{}\n", line);
    for (const Ref<Node>& child : node.Children())
        PrintTree(*child);
}

} // namespace

// Runs one line of script.
class DriverCommands
{
public:
    DriverCommands(Driver& owner, std::vector<std::string> lineWords) : driver(owner), words(std::move(lineWords)) {}

    void Run()
    {
        for (const Command& command : Table())
        {
            // Names are compared word by word. Of "expect text Title = Sale" the first two words
            // are the name, which leaves the three arguments that the table asks for.
            const std::vector<std::string> name = Split(command.Name, ' ');
            if (words.size() < name.size() || !std::equal(name.begin(), name.end(), words.begin()))
                continue;
            words.erase(words.begin(), words.begin() + std::ssize(name));
            Require(words.size() >= command.Fewest && words.size() <= command.Most,
                    "wrong number of arguments (one with spaces needs quotes)");
            if (command.NeedsGame)
                driver.Start();
            return (this->*command.Action)();
        }
        throw std::runtime_error("there is no such command");
    }

private:
    // Fewest and Most count the arguments without the words of the name. NeedsGame is off for
    // commands that prepare a run, which would come too late if they started the game themselves.
    struct Command
    {
        std::string_view Name;
        std::size_t Fewest;
        std::size_t Most;
        void (DriverCommands::*Action)();
        bool NeedsGame = true;
    };

    static std::span<const Command> Table()
    {
        using Self = DriverCommands;
        // Static, because the returned span points into it.
        static constexpr Command commands[] = {
            {"set", 3, 3, &Self::Set, false},
            {"backend", 1, 1, &Self::Backend, false},
            {"allow", 1, 1, &Self::Allow, false},
            {"ready", 0, 0, &Self::Ready},
            {"wait", 1, 2, &Self::Wait},
            {"until", 1, 2, &Self::Until},
            {"tap", 1, 1, &Self::Tap},
            {"dismiss", 1, 1, &Self::Dismiss},
            {"drag", 3, 3, &Self::Drag},
            {"type", 1, 1, &Self::Type},
            {"back", 0, 0, &Self::Back},
            {"away", 1, 1, &Self::Away},
            {"expect shown", 1, 1, &Self::ExpectShown},
            {"expect hidden", 1, 1, &Self::ExpectHidden},
            {"expect enabled", 1, 1, &Self::ExpectEnabled},
            {"expect disabled", 1, 1, &Self::ExpectDisabled},
            {"expect text", 3, 3, &Self::ExpectText},
            {"expect saved", 3, 3, &Self::ExpectSaved},
            {"expect unsaved", 1, 1, &Self::ExpectUnsaved},
            {"expect fits", 0, 1, &Self::ExpectFits},
            {"expect request", 1, 1, &Self::ExpectRequest},
            {"expect no request", 1, 1, &Self::ExpectNoRequest},
            {"expect quit", 0, 0, &Self::ExpectQuit},
            {"print tree", 0, 1, &Self::PrintShowing},
            {"print text", 1, 1, &Self::PrintText},
            {"print saved", 1, 1, &Self::PrintSaved},
            {"print requests", 0, 0, &Self::PrintRequests},
            {"shot", 1, 1, &Self::Shot},
        };
        return commands;
    }

    double Number(std::size_t index, double fallback = 0) const
    {
        // A missing argument takes the fallback, but one that is present and unreadable, infinite
        // or NaN fails.
        const auto number = index < words.size() ? ParseNumber<double>(words[index]) : fallback;
        Require(number && std::isfinite(*number), "an argument is no number");
        return *number;
    }

    Node& Target() const
    {
        // Commands whose path is optional get "." when it is left out.
        const Ref<Node> node = driver.Find(words.empty() ? "." : words[0]);
        Require(static_cast<bool>(node), "there is no such node");
        return *node;
    }

    Node& ShownTarget() const
    {
        Require(Target().ActiveInHierarchy(), "it is hidden");
        return Target();
    }

    // Looks in the data folder and does not ask the running game.
    std::optional<std::string> Saved() const { return SavedValues::Read(platform::GetConfig().DataDir, words[0]); }

    void RunUntil(const std::function<bool()>& done, double seconds)
    {
        // The condition is tested before the first frame, so one that already holds costs no time.
        // The limit is measured on the game's clock.
        for (const double end = Clock::UnscaledTime() + seconds; !done(); driver.Frame())
            Require(Clock::UnscaledTime() < end, fmt::format("it did not happen within {} seconds", seconds));
    }

    void Set()
    {
        Require(!driver.state->Running, "the game is already running");
        SavedValues::Write(platform::GetConfig().DataDir, words[0], words[1], words[2]);
    }

    void Backend()
    {
        Require(words[0] == "up" || words[0] == "down" || words[0] == "popups", "expected up, down or popups");
        // This is a setting for the start of the game, while the back-end can go up or down at any
        // point.
        if (words[0] == "popups")
        {
            Require(!driver.state->Running, "the game is already running");
            platform::GetConfig().EventPopups = true;
            return;
        }
        LocalBackend::SetReachable(words[0] == "up");
    }

    void Ready()
    {
        // One frame has to run first, so that the game has opened whatever it starts with. Both
        // the dialog and the terms may be missing, and are then passed over.
        driver.Frame();
        if (driver.IsShown(LaunchPlayButton))
        {
            driver.Tap(LaunchPlayButton);
            driver.Frame();
        }
        // The buttons are tapped by their full paths, which Find resolves from the top of the
        // scene.
        if (driver.IsShown(TermsPopup))
            for (const Ref<Button>& button : driver.Find(TermsPopup)->GetAllInChildren<Button>())
                if (Contains(button->GetNode().Name(), "Accept"))
                    driver.Tap(button->GetNode().Path());
        RunUntil([] { return GameState::UniverseReady.Value(); }, DefaultPatienceSeconds);
        driver.Frame();
    }

    // The pattern stays in force for the rest of this driver's life, not just for the next
    // command.
    void Allow() { driver.state->AllowedErrors.push_back(words[0]); }
    // The lower bound keeps the frame length finite: "wait 5 0" becomes one frame of a million
    // seconds. "wait 60 1" runs 60 frames of a second each.
    void Wait() { driver.Wait(Number(0), std::max(Number(1, 30), 1e-6)); }
    void Until()
    {
        RunUntil([this] { return driver.IsShown(words[0]); }, Number(1, DefaultPatienceSeconds));
    }
    void Tap() { driver.Tap(words[0]); }

    void Dismiss()
    {
        // Passes without a tap if the node is missing or hidden, for popups that may or may not
        // come up.
        if (driver.IsShown(words[0]))
            driver.Tap(words[0]);
    }
    void Back() { driver.Back(); }
    void Away() { driver.Away(Number(0)); }

    void Drag()
    {
        const Vec2 from = ShownTarget().WorldRect().Center();
        const Ref<Node> top = HitTest(from);
        Require(static_cast<bool>(top), "nothing there takes the drag");
        const Ref<ScrollView> list = Target().GetInParents<ScrollView>();
        // In a list, whatever part of that list lies on top will do, since a drag on it moves the
        // same list. Elsewhere it must be the target, something inside it or one of its ancestors.
        Require(top->IsWithin(list ? list->GetNode() : Target()) || Target().IsWithin(*top),
                fmt::format("it is covered by \"{}\"", top->Path()));
        driver.Drag(from, Vec2(Number(1), Number(2)));
    }

    void Type()
    {
        // Typing goes to the focused field, so a tap on one has to come first.
        Require(static_cast<bool>(TextField::Focused()), "no text field has been tapped");
        InputRouter::Instance().Type(words[0]);
        driver.Frame();
    }

    void ExpectShown() { ShownTarget(); }

    // A destroyed node counts as hidden, but a slip further up the path should not pass.
    void ExpectHidden()
    {
        // For "Shop/Offer" the node "Shop" must exist. A path without a slash has no parent to
        // check.
        const std::size_t slash = words[0].rfind('/');
        Require(slash == std::string::npos || driver.Find(words[0].substr(0, slash)), "there is no such parent");
        Require(!driver.IsShown(words[0]), "it is shown");
    }

    // Asks for a button on the node itself, while a tap also respects a disabled button further
    // up.
    void ExpectEnabled() { Require(ShownTarget().At<Button>(".").Interactable(), "it is disabled"); }
    void ExpectDisabled() { Require(!ShownTarget().At<Button>(".").Interactable(), "it is enabled"); }
    // The label may be hidden, as its text is read without asking whether it shows.
    void ExpectText() { Compare(Target().At<Label>(".").Text(), words[1], words[2]); }
    // The message is put together even when the check passes, hence the fallback for a value that
    // isn't there.
    void ExpectUnsaved() { Require(!Saved(), "it is saved as " + Saved().value_or("")); }
    void ExpectQuit() { Require(driver.HasQuit(), "the game is still running"); }

    void ExpectSaved()
    {
        const std::optional<std::string> saved = Saved();
        Require(saved.has_value(), "nothing is saved under that name");
        Compare(*saved, words[1], words[2]);
    }

    // A popup that is still opening is judged as it will stand once it has opened.
    void FinishOpenings()
    {
        // Climbs to the topmost node, because the animation may belong to a popup far above the
        // node in question.
        Node* top = &ShownTarget();
        while (Node* parent = top->Parent().Pointer())
            top = parent;
        for (const Ref<AnimatedEnable>& entrance : top->GetAllInChildren<AnimatedEnable>())
            entrance->Finish();
        for (const Ref<OnEnableEffect>& popIn : top->GetAllInChildren<OnEnableEffect>())
            popIn->Finish();
    }

    void ExpectFits()
    {
        // Has to come before any measuring, or a popup still growing would be judged at a passing
        // size.
        FinishOpenings();
        std::vector<std::string> overflowing;
        for (const Ref<Label>& label : ShownTarget().GetAllInChildren<Label>())
            if (label->IsActiveAndEnabled() && label->Overflows())
                overflowing.push_back(ScriptPath(label->GetNode()));
        Require(overflowing.empty(), "too large for their boxes: " + Join(overflowing, ", "));
        std::vector<std::string> overlapping;
        for (const auto& [below, above] : FindOverlaps(ShownTarget()))
            overlapping.push_back(fmt::format("\"{}\" under \"{}\"", ScriptPath(*below), ScriptPath(*above)));
        Require(overlapping.empty(), "standing on one another: " + Join(overlapping, ", "));
    }

    void ExpectRequest() { Require(AnyRequestMatches(), "no request so far matches"); }
    void ExpectNoRequest() { Require(!AnyRequestMatches(), "a request matches"); }

    bool AnyRequestMatches() const
    {
        const auto matches = [this](const std::string& request) {
            // The library's matcher recurses once for each character, so a long body is searched in overlapping pieces.
            constexpr std::size_t LongestSearched = 4000;
            // Pieces start every 2000 characters and are 4000 long, so a match of up to 2000 lies
            // whole in one of them: characters 3900 to 4100 are split by the first piece but lie
            // inside the second. An empty request matches nothing.
            for (std::size_t start = 0; start < request.size(); start += LongestSearched / 2)
                if (MatchesPattern(request.substr(start, LongestSearched), words[0]))
                    return true;
            return false;
        };
        return std::ranges::any_of(driver.state->Requests, matches);
    }

    void PrintShowing() { PrintTree(Target()); }
    void PrintText() { fmt::print("{}\n", Target().At<Label>(".").Text()); }
    void PrintSaved() { fmt::print("{}\n", Saved().value_or("(not saved)")); }
    void PrintRequests() { fmt::print("{}\n", Join(driver.state->Requests, "\n")); }
    void Shot() { Require(Application::SaveScreenshot(words[0]), "the file can't be written"); }

    Driver& driver;
    // The whole line at first; from the moment Run has found the command, its arguments alone.
    std::vector<std::string> words;
};

void Driver::Execute(const ScriptLine& line)
{
    try
    {
        DriverCommands(*this, line.Words).Run();
        // Catches errors logged by commands that run no frame, and inside the try, so that they
        // too are reported with the line of script.
        CheckErrors();
    }
    catch (const std::exception& error)
    {
        throw std::runtime_error(fmt::format("{}\n  {}", line.Where, error.what()));
    }
}

} // namespace heartwick
