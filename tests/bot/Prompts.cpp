#include "bot/Prompts.h"

#include "bot/Hands.h"
#include "core/hub/GameState.h"
#include "progression/jobs/Job2.h"
#include "progression/jobs/JobPanel.h"
#include "tutorial/IntroScreen.h"

#include <algorithm>

namespace heartwick
{

namespace
{

constexpr double ReadingSeconds = 4;
constexpr double GlanceSeconds = 1;
constexpr std::string_view Guide = "Popups/Intro Tutorial";
constexpr std::string_view FreeBlocks = "Store Revamp/Content/Special Content/Time Blocks/Tutorial Time Blocks/Button";

struct Prompt
{
    std::string_view Popup;
    std::string_view Button;
    double Seconds = GlanceSeconds;
};

// The first of these that a tap can reach is tapped.
constexpr Prompt Prompts[]{
    {"Popups/Download Content Popup", "Dialog/Bottom/Accept Button"},
    {"Popups/Offline Progress", "Dialog/Buttons/Close Button"},
    {"Popups/Notifications Popup", "Parent/Dialog/Accept Button"},
    {Guide, "Speech Box/Next Button", ReadingSeconds},
    {"Popups/Girl Introduction", "Skip Button"},
    {"Popups/Girl Introduction", "Next Button", ReadingSeconds},
    {"Popups/Album Popup", "Dialog/Text Box/Accept Button"},
    {"Popups/Album Popup", "Dialog/Text Box/Close Button"},
    {"Popups/Affection Milestone", "Close Button"},
    {"Popups/Confirm Tutorial Purchase", "Dialog/Pay Button"},
    {"Popups/Starter Pack", "Dialog/Close Button"},
    {"Popups/No Time Popup", "Dialog/Close Button"},
    {"Popups/Reset Info Popup", "Dialog/Yes Button"},
    {"Girls/Popups/Date Overlay", "Dialog/Progress Container/Complete Button", Hands::TapSeconds},
    {"Girls/Popups/Gift Buy Popup", "Dialog/Close Button"},
    {"Girls/Popups/Date Buy Popup", "Dialog/Close Button"},
};

bool TapPromptButton(Hands& hands)
{
    for (const auto& [popup, button, seconds] : Prompts)
        if (hands.Sees(popup))
            if (const std::string path = fmt::format("{}/{}", popup, button); hands.CanReach(path))
                return hands.Tap(path, seconds);
    return false;
}

bool IsAnyPromptShown(const Hands& hands)
{
    return std::ranges::any_of(Prompts, [&](const Prompt& prompt) { return hands.Sees(prompt.Popup); });
}

void EarnFirstPay(Hands& hands)
{
    if (const Ref<Job2> job = JobPanel::FindJob(1); job->IsActive)
        hands.Wait(GlanceSeconds);
    else if (hands.Open("Jobs", "JobsBTN"))
        hands.Tap(job->GetNode());
}

bool DoAsTheGuideSaid(Hands& hands)
{
    using enum IntroScreen::State;
    const IntroScreen::State stage = IntroScreen::TutorialState();
    if (stage == IntroduceJobs)
        hands.Tap("Bottom UI/JobsBTN");
    else if (stage == JobsActive)
        EarnFirstPay(hands);
    else if (stage == WaitFor250)
        hands.Tap("Bottom UI/GirlsBTN");
    else if (IntroScreen::WaitingForHobby)
        hands.Tap("Bottom UI/HobbyBTN");
    else if (IntroScreen::TimeblockTutorialState == 1)
        hands.Tap(hands.Sees(FreeBlocks) ? FreeBlocks : "Bottom UI/StoreBTN");
    else
        return false;
    return true;
}

} // namespace

bool AnswerPrompt(Hands& hands)
{
    if (!GameState::UniverseReady.Value())
        hands.PassTitle();
    else if (TapPromptButton(hands))
        return true;
    else if (hands.Sees(Guide) && hands.CanReach("Bottom UI/GirlsBTN"))
        hands.Tap("Bottom UI/GirlsBTN");
    else if (IsAnyPromptShown(hands))
        hands.Wait(Hands::TapSeconds);
    else
        return DoAsTheGuideSaid(hands);
    return true;
}

} // namespace heartwick
