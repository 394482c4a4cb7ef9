/*
 * Plays the game step by step without a window. The constructor fixes the settings, the clock and
 * the random seed, Start brings the game up when it is first needed, and Frame advances it. Taps,
 * drags and the back key go into the InputRouter and are followed by a frame in which the game
 * reacts. Logged errors are collected in the shared state and thrown by CheckErrors unless a
 * pattern allows them.
 */
#include "driver/DriverState.h"
#include "engine/app/Application.h"
#include "engine/input/InputRouter.h"
#include "engine/net/Http.h"
#include "engine/ui/ScrollView.h"
#include "platform/Config.h"

#include <zlib.h>

namespace heartwick
{

namespace
{

std::string Gunzip(std::string packed)
{
    // Adding 16 makes zlib expect a gzip header instead of its own.
    constexpr int GzipWindowBits = MAX_WBITS + 16;
    // The output buffer is 256 KiB, and a body that unpacks to more is cut off there.
    constexpr std::size_t MostShown = 1 << 18;
    std::string text(MostShown, '\0');
    z_stream stream{.next_in = reinterpret_cast<Bytef*>(packed.data()),
                    .avail_in = static_cast<uInt>(packed.size()),
                    .next_out = reinterpret_cast<Bytef*>(text.data()),
                    .avail_out = static_cast<uInt>(text.size())};
    inflateInit2(&stream, GzipWindowBits);
    inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    return text.substr(0, stream.total_out);
}

// How long a tap waits for a popup to finish popping in.
constexpr int FramesToComeIntoReach = 45;
constexpr int DragSteps = 6;

// A short cut for the common case of a button below a popup's backdrop.
bool LiesBelowABackdrop(Node& node)
{
    // Says yes only if what lies over the centre leads to another handler and spans the whole
    // rectangle. With anything smaller an edge may still be free, and ReachablePoint goes on to
    // probe for it.
    const Ref<Image> image = node.Get<Image>();
    const Rect rect = node.WorldRect();
    const Ref<Node> top = image && image->IsEnabled() && image->BlocksTaps() ? HitTest(rect.Center()) : nullptr;
    return top && !top->IsWithin(node) && NearestTapHandler(top) != NearestTapHandler(node) &&
           top->WorldRect().Intersection(rect) == rect;
}

// The middle of the node, or failing that another point of it, at which a tap would reach it.
std::optional<Vec2> ReachablePoint(Node& node)
{
    if (LiesBelowABackdrop(node))
        return std::nullopt;
    const Ref<Node> handler = NearestTapHandler(node);
    const Rect rect = node.LocalRect();
    // Up to 25 points, the centre first and those near the edges later, so a partly covered button
    // can still be tapped. They are taken in local space, so that they stay inside a node that is
    // turned or scaled.
    for (const float y : {0.5f, 0.25f, 0.75f, 0.05f, 0.95f})
        for (const float x : {0.5f, 0.25f, 0.75f, 0.05f, 0.95f})
        {
            const Vec2 point = node.LocalToWorld().Apply(rect.Min + rect.Size() * Vec2{x, y});
            const Ref<Node> target = TapTarget(point);
            // A node that handles its own taps must be the target itself, not a handler inside it.
            // If another node handles them, a target inside this one will do as well.
            if (target && (target == handler || (handler != &node && target->IsWithin(node))))
                return point;
        }
    return std::nullopt;
}

// Tap gives up at once for these reasons, whereas it waits for a cover to go away.
std::optional<std::string> WhyNotTappable(const Node& node)
{
    if (!node.ActiveInHierarchy())
        return "it is hidden";
    if (const Ref<Button> button = node.GetInParents<Button>(); button && !button->Interactable())
        return "it is disabled";
    return std::nullopt;
}

bool gameRan = false;

} // namespace

Driver::Driver(DateTime now, std::uint64_t seed) : state(std::make_unique<State>())
{
    platform::Config& config = platform::GetConfig();
    if (config.DataDir.empty())
        config.DataDir = state->Folder.emplace().Path();
    // No browser opens during a test.
    if (config.UrlOpener == platform::Config().UrlOpener)
        config.UrlOpener = "true";
    // An announcement would cover whatever a script taps next; `backend popups` lets them show.
    config.EventPopups = false;
    // Nor does the developer's desktop get the game's notifications.
    config.NotificationBus = "none";
    config.NotificationScheduler.clear();
    // With the time and the seed both given, a script meets the same clock and the same random
    // numbers in each run.
    Clock::UseVirtual(now);
    Random::Seed(seed);
    // The observer holds this driver, so the destructor has to take it off again.
    Http::SetObserver([this](const HttpRequest& request) {
        const bool packed =
            std::ranges::count(request.Headers, "Content-Encoding", [](auto& h) { return h.first; }) > 0;
        state->Requests.push_back(
            fmt::format("{} {} {}", request.Method, request.Url, packed ? Gunzip(request.Body) : request.Body));
        // The 501st request pushes out the first, so a script can't check on older ones.
        constexpr std::size_t MostKept = 500;
        if (state->Requests.size() > MostKept)
            state->Requests.erase(state->Requests.begin());
    });
}

Driver::~Driver()
{
    // The game goes before the observer does, so requests sent while it shuts down still find the
    // state they are written to. A folder set by the caller stays in the settings; a temporary one
    // is taken out.
    state->Drawing.reset();
    state->Running.reset();
    Http::SetObserver({});
    if (state->Folder)
        platform::GetConfig().DataDir.clear();
}

bool Driver::GameRanInThisProcess()
{
    return gameRan;
}

void Driver::Start()
{
    if (state->Running)
        return;
    gameRan = true;
    state->Running.emplace().Begin();
    CheckErrors();
}

void Driver::Close()
{
    // Closed is set before the engine is told, so a second call does nothing even if the first one
    // threw. A game that never started does not become closed.
    if (!state->Running || std::exchange(state->Closed, true))
        return;
    state->Running->Engine().NotifyQuit();
    CheckErrors();
}

bool Driver::HasQuit() const
{
    return state->Closed;
}

void Driver::CheckErrors()
{
    // The list is emptied before anything is thrown, so an error is reported once and does not
    // fail the next command too.
    std::vector<std::string> errors = std::exchange(state->Log.Errors, {});
    std::erase_if(errors, [this](const std::string& error) {
        return std::ranges::any_of(state->AllowedErrors, [&](auto& allowed) { return MatchesPattern(error, allowed); });
    });
    if (!errors.empty())
        throw std::runtime_error("the game logged an error: " + errors.front());
}

void Driver::Play(std::string_view script)
{
    for (const ScriptLine& line : ReadScript(script, "script"))
        Execute(line);
}

void Driver::DrawFrames()
{
    state->Drawing.emplace(540, 960);
}

void Driver::Frame(double seconds)
{
    Start();
    if (state->Closed)
        throw std::runtime_error("the game has quit");
    RunTestFrame(state->Running->Engine(), seconds, state->Drawing ? &*state->Drawing : nullptr);
    // The game may have ended itself in this frame; it then gets the same notice as when closed
    // from outside.
    if (Application::IsQuitting())
        Close();
    CheckErrors();
}

void Driver::Wait(double seconds, double framesPerSecond)
{
    // At least one frame runs, even for no time at all: 0.3 seconds at 30 a second make 9 frames,
    // and 0.01 seconds make 1.
    for (long frames = std::max(1L, std::lround(seconds * framesPerSecond)); frames > 0; --frames)
        Frame(1 / framesPerSecond);
}

Ref<Node> Driver::Find(std::string_view path) const
{
    // A node below Canvas wins over one with the same path from the top of the scene. Full paths
    // that start with "Canvas/" are found by the second search.
    const Ref<Node> canvas = Scene::Find("Canvas");
    const Ref<Node> found = canvas ? canvas->Find(path) : nullptr;
    return found ? found : Scene::Find(path);
}

bool Driver::IsShown(std::string_view path) const
{
    const Ref<Node> node = Find(path);
    return node && node->ActiveInHierarchy();
}

std::optional<std::string> Driver::TryTap(Node& node)
{
    if (const auto reason = WhyNotTappable(node))
        return reason;
    // Works from the innermost list outwards, so nested lists are all scrolled. A node beside a
    // list's content, not in it, leaves that list alone.
    for (Ref<Node> around = node.Parent(); around; around = around->Parent())
        if (const Ref<ScrollView> scroll = around->Get<ScrollView>(); scroll && node.IsWithin(*scroll->Content()))
            scroll->ScrollIntoView(node);

    const std::optional<Vec2> point = ReachablePoint(node);
    if (!point)
    {
        const Ref<Node> cover = HitTest(node.WorldRect().Center());
        if (cover && !cover->IsWithin(node) && !node.IsWithin(*cover))
            return fmt::format("it is covered by \"{}\"", cover->Path());
        return "nothing there takes the tap";
    }
    InputRouter& input = InputRouter::Instance();
    input.MovePointer(*point);
    input.Press();
    input.Release();
    input.Leave();
    Frame();
    return std::nullopt;
}

bool Driver::IsInReach(Node& node)
{
    return !WhyNotTappable(node) && ReachablePoint(node);
}

void Driver::Tap(std::string_view path)
{
    Start();
    // The node is looked up afresh for each try, as a frame may replace it. After the first try
    // come up to 45 more, a frame apart, which is 1.5 seconds of game time.
    for (int frame = 0;; ++frame)
    {
        const Ref<Node> node = Find(path);
        if (!node)
            throw std::runtime_error(fmt::format("there is no \"{}\"", path));
        const std::optional<std::string> reason = TryTap(*node);
        if (!reason)
            return;
        if (WhyNotTappable(*node) || frame == FramesToComeIntoReach)
            throw std::runtime_error(fmt::format("\"{}\" can't be tapped: {}", path, *reason));
        Frame();
    }
}

void Driver::Back()
{
    InputRouter::Instance().Back();
    Frame();
}

void Driver::Drag(Vec2 from, Vec2 distance)
{
    InputRouter& input = InputRouter::Instance();
    input.MovePointer(from);
    input.Press();
    for (int step = 1; step <= DragSteps && !state->Closed; ++step)
    {
        // A distance of 60 is covered in moves of 10, one a frame, so the game sees a movement and
        // not a jump.
        input.MovePointer(from + distance * (static_cast<float>(step) / DragSteps));
        Frame();
    }
    // Held still before letting go, so that a list stays where it was dragged to.
    Wait(0.3);
    input.Release();
    input.Leave();
    Frame();
}

void Driver::Away(double seconds)
{
    Start();
    // The clock moves while the engine is paused, so the game meets the time as an absence and not
    // as one very long frame.
    state->Running->Engine().SetPaused(true);
    Clock::Advance(TimeSpan::FromSeconds(seconds));
    state->Running->Engine().SetPaused(false);
    Frame();
}

} // namespace heartwick
