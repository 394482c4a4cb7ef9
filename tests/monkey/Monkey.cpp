/*
 * Drives the game with random input and stops at the first rule that breaks. Play loops over Step,
 * which picks one habit by weight, then lets some frames pass and checks the wallet, the time
 * blocks and the way out. The habits take their choices from the one generator, chance, so adding
 * or reordering a draw changes what a given seed plays. Each habit notes itself before it acts, so
 * a step that throws is already in the list that Play adds to the error.
 */
#include "monkey/Monkey.h"

#include "app/LocalBackend.h"
#include "core/economy/FreeTime.h"
#include "core/economy/PlayerResources.h"
#include "core/hub/GameState.h"
#include "engine/app/Application.h"
#include "engine/input/InputRouter.h"
#include "progression/hobbies/Hobby2.h"
#include "progression/jobs/Job2.h"

#include <algorithm>

namespace heartwick
{

namespace
{

constexpr std::size_t StepsRemembered = 25;
// Far more than the longest story or date takes to tap through.
constexpr int MostStepsShutIn = 400;

// The message is an argument, so callers format it even when the check holds. The exception ends
// up in Play, which adds the picture and the last steps.
void Check(bool holds, const std::string& otherwise)
{
    if (!holds)
        throw std::runtime_error(otherwise);
}

void CheckWallet()
{
    // A NaN would already fail the comparison with zero, but an infinite amount would pass it,
    // hence isfinite.
    Check(std::isfinite(PlayerResources::Cash()) && PlayerResources::Cash() >= 0,
          fmt::format("the cash is {}", PlayerResources::Cash()));
    Check(PlayerResources::Diamonds() >= 0, fmt::format("the diamonds are {}", PlayerResources::Diamonds()));
}

// Counts what the active jobs and hobbies need from their own lists and compares that with the
// totals FreeTime keeps, then checks that nothing is lost or counted twice. With 10 blocks owned,
// jobs at 3, hobbies at 2, a date at 1 and no events, exactly 4 must be free.
void CheckTimeBlocks()
{
    int jobs = 0, hobbies = 0;
    for (const Ref<Job2>& job : Job2::ActiveJobs)
        jobs += job->IsActive ? job->States.at(job->Level).TimeBlocks : 0;
    for (const Ref<Hobby2>& hobby : Hobby2::ActiveHobbies)
        hobbies += hobby->Enabled() ? hobby->Data->TimeBlocks : 0;
    const int dates = FreeTime::DateTime();
    // Dates may hold blocks while this overlay is active; at other times their total must be zero.
    const bool onDate = GameState::currentState->At("Girls/Popups/Date Overlay").ActiveSelf();
    // An event's tasks hold blocks while they run, and give them back when they are done or their day is over.
    const int events = FreeTime::EventTime();
    const int owned = FreeTime::TimeSlots() + FreeTime::PurchasedTime();
    Check(FreeTime::JobTime() == jobs && FreeTime::HobbyTime() == hobbies && (onDate ? dates >= 0 : dates == 0) &&
              FreeTime::Free() >= 0 && FreeTime::Free() + jobs + hobbies + dates + events == owned,
          fmt::format("the time blocks don't add up: {} owned, {} free, jobs hold {} and need {}, hobbies hold {} and "
                      "need {}, dates hold {}, events {}",
                      owned, FreeTime::Free(), FreeTime::JobTime(), jobs, FreeTime::HobbyTime(), hobbies, dates,
                      events));
}

// Walks the tree depth first, a parent before its children, so found ends up in tree order. An
// inactive node ends the walk for its whole subtree.
void CollectTapTakers(Node& node, std::vector<Ref<Node>>& found)
{
    if (!node.ActiveInHierarchy())
        return;
    // A node with several handlers is added once. Comparing with the last entry is enough, because
    // the children are visited after this loop.
    for (const auto& component : node.OwnedComponents())
        if (dynamic_cast<PointerHandler*>(component.get()) && (found.empty() || found.back() != &node))
            found.emplace_back(node);
    for (const auto& child : node.OwnedChildren())
        CollectTapTakers(*child, found);
}

} // namespace

void Monkey::Play(int steps)
{
    try
    {
        // stepsTaken is a member and isn't reset, so steps limits the monkey's total, not the
        // steps of one call.
        for (; stepsTaken < steps && !driver.HasQuit(); ++stepsTaken)
        {
            Step();
            // Half of the draws give no frame here, so the next step may follow with no time in
            // between.
            for (int frame = 0, frames = AnyOf({0, 0, 1, 3}); frame < frames && !driver.HasQuit(); ++frame)
                driver.Frame(0.15);
            // The totals are checked once the universe is ready, while CheckWayOut counts from the
            // first step, so a loading screen that never ends is noticed too.
            if (GameState::UniverseReady.Value())
            {
                CheckWallet();
                CheckTimeBlocks();
            }
            CheckWayOut();
        }
    }
    catch (const std::exception& error)
    {
        const std::filesystem::path picture = std::filesystem::temp_directory_path() / "heartwick-monkey.png";
        Application::SaveScreenshot(picture);
        throw std::runtime_error(fmt::format("{}\n  see {}, after:\n    {}", error.what(), picture.string(),
                                             Join({lastSteps.begin(), lastSteps.end()}, "\n    ")));
    }
}

void Monkey::Step()
{
    // The shares add up to 100, which must stay so: with less, some steps would do nothing, and
    // with more, the last habits would come up less often than they say.
    static constexpr std::pair<int, void (Monkey::*)()> Habits[] = {
        {70, &Monkey::TapAButton}, {6, &Monkey::TapAnywhere}, {4, &Monkey::DragAnywhere}, {8, &Monkey::PressBack},
        {7, &Monkey::Linger},      {2, &Monkey::GoAway},      {2, &Monkey::TypeNonsense}, {1, &Monkey::SwitchBackend},
    };
    int percent = static_cast<int>(chance() % 100);
    // Takes the shares off until the roll drops below zero. A roll of 75 leaves 5 after the first
    // habit and -1 after the second, so it is TapAnywhere.
    for (const auto& [share, habit] : Habits)
        if ((percent -= share) < 0)
            return (this->*habit)();
}

// Tries one candidate after another until TryTap gives a result that tests false, which ends the
// step. Otherwise the note is taken back, so that the list doesn't fill with taps that never
// happened.
void Monkey::TapAButton()
{
    std::vector<Ref<Node>> nodes;
    CollectTapTakers(Scene::Top(), nodes);
    // The topmost first, mostly: what lies below a popup is out of reach, and slow to find out about.
    constexpr std::size_t Topmost = 12;
    // With 30 nodes, half of the time only the first 12 are shuffled and the rest keep their order
    // behind them. With 12 or fewer all are shuffled, which also keeps the iterator below within
    // the list.
    const bool onTop = nodes.size() > Topmost && chance() % 2 == 0;
    std::ranges::reverse(nodes);
    std::shuffle(nodes.begin(), onTop ? nodes.begin() + Topmost : nodes.end(), chance);
    for (const Ref<Node>& node : nodes)
    {
        Note("tap " + node->Path());
        if (!driver.TryTap(*node))
            return;
        lastSteps.pop_back();
    }
    // Reached when no candidate could be tapped or there was none; time still has to pass, or a
    // screen in transition would stay as it is.
    driver.Frame(0.3);
}

void Monkey::TapAnywhere()
{
    const Vec2 point = AnyPoint();
    // Looked up before the press, since the tap itself may change what lies at this point.
    const Ref<Node> target = TapTarget(point);
    Note("tap anywhere, on " + (target ? target->Path() : "nothing"));
    InputRouter& input = InputRouter::Instance();
    input.MovePointer(point);
    // Sometimes twice within one frame.
    for (int taps = AnyOf({1, 1, 2}); taps > 0; --taps)
    {
        input.Press();
        input.Release();
    }
    driver.Frame();
}

void Monkey::DragAnywhere()
{
    Note("drag");
    const Vec2 from = AnyPoint();
    // The second argument is a distance, so the drag ends on another point of the canvas.
    driver.Drag(from, AnyPoint() - from);
}

void Monkey::PressBack()
{
    Note("back");
    driver.Back();
}

void Monkey::Linger()
{
    const double seconds = AnyOf({1, 2, 6});
    Note(fmt::format("wait {}", seconds));
    driver.Wait(seconds, 3);
}

void Monkey::GoAway()
{
    // In seconds: a clock set back by two hours, a moment, a minute and a half, an hour and a
    // half, a day, and about 35 days.
    const double seconds = AnyOf({-7200.0, 0.5, 90.0, 5400.0, 86400.0, 3e6});
    Note(fmt::format("away {}", seconds));
    driver.Away(seconds);
}

void Monkey::TypeNonsense()
{
    Note("type");
    // Besides a plain word: markup with a format placeholder and quoting characters, two bytes
    // that never occur in UTF-8, and characters of several bytes.
    InputRouter::Instance().Type(AnyOf({"WELCOME", "<b>{0}&\"\\", "\xFF\xFE", "ハート"}));
    driver.Frame();
}

void Monkey::SwitchBackend()
{
    // Up two times out of three, so outages tend to be short. The draw may repeat the present
    // state.
    const bool up = chance() % 3 != 0;
    Note(up ? "backend up" : "backend down");
    LocalBackend::SetReachable(up);
}

// The player is free when a tab of the bottom bar can be tapped.
void Monkey::CheckWayOut()
{
    const Ref<Node> bar = driver.Find("Bottom UI");
    // A missing bar counts as shut in, just like a covered one.
    const bool free = bar && std::ranges::any_of(bar->Children(), [](auto& tab) { return Driver::IsInReach(*tab); });
    // Counts steps in a row: a single step with a tab in reach starts again from zero.
    stepsShutIn = free ? 0 : stepsShutIn + 1;
    Check(stepsShutIn < MostStepsShutIn, "there seems to be no way out of this screen");
}

void Monkey::Note(std::string step)
{
    if (lastSteps.size() > StepsRemembered)
        lastSteps.pop_front();
    lastSteps.push_back(std::move(step));
}

Vec2 Monkey::AnyPoint()
{
    // Canvas coordinates have their origin in the centre, so a share of 0.25 lies a quarter of the
    // width to its right.
    std::uniform_real_distribution<float> share(-0.5f, 0.5f);
    const float x = share(chance) * CanvasWidth;
    return {x, share(chance) * CanvasHeight};
}

} // namespace heartwick
