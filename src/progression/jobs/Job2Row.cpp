/*
 * Draws a job's row in the list and takes its clicks. FindChildren looks up the labels and images
 * once, and the other methods write to them, so it must run before them. Texts are refreshed by
 * UpdateInfo on events such as a promotion or a change of language, while Update redraws the
 * progress of a running job on each frame. Methods that change the job's state call ShowUnlocked,
 * ShowRunning, ShowStopped or ShowGilding to bring the row into line.
 */
#include "core/data/GirlName.h"
#include "core/format/Text.h"
#include "core/hub/GameState.h"
#include "core/save/Settings.h"
#include "engine/ui/ScrollView.h"
#include "presentation/language/TextBuilders.h"
#include "presentation/language/Translations.h"
#include "presentation/widgets/ParticleLayer.h"
#include "progression/activities/Activity.h"
#include "progression/gilding/HobbyGild.h"
#include "progression/jobs/Job2.h"
#include "progression/jobs/JobAvatar.h"

namespace heartwick
{

namespace
{

constexpr Color LastLevelTint = Color::FromBytes(0, 255, 55);
constexpr Color StoppedShade = Color::Black().WithAlpha(0.1f);
constexpr float UngildedAlpha = 0.3f;
constexpr float SecondsBetweenCoins = 0.25f;

} // namespace

void Job2::Describe(Fields& fields)
{
    fields("RequirementPrefab", RequirementPrefab);
    fields("PlayIcon", PlayIcon);
    fields("PauseIcon", PauseIcon);
}

void Job2::FindChildren()
{
    progressBar = At<Image>("Progress Bar");
    progressImage = At<Image>("Progress Bar/Fill");
    jobTitle = At<Label>("Title Text");
    moneyText = At<Label>("Salary Text");
    timeText = At<Label>("Time Text");
    remainingText = At<Label>("Remaining Time Text");
    requirementList = At("Requirements");
    particles = At<ParticleSystem>("Money System");
    At<ParticleLayer>("Money System").MagnetPoint = Find("/Top UI/Money Attractor");
}

// A hidden row lets its labels go stale, and catches up here.
void Job2::OnEnable()
{
    // Data is empty until Init, and all that follows reads it.
    if (!Data)
        return;
    UpdateInfo();
    UpdateRequirements();
    ShowProgress();
}

void Job2::Start()
{
    JoinActiveJobs();
    At<Image>("Picture").SetSprite(JobSprite1);
    // The job of a character who has joined since the game was loaded opens here.
    if (locked)
        CheckLock();
    Translations::CurrentLanguage.AddListener(this, [this](int) { TranslateRow(); });
}

void Job2::Update()
{
    if (IsActive)
    {
        ShowProgress();
        // Counts only while the job runs; BurstCoins sets it back to 0.
        timeSinceParticles += Clock::DeltaTime();
    }
    icon.Update();
    // Celebrates a newly opened job once. LoadState sets the flag beforehand for a job that was
    // saved as unlocked or partway through a cycle, so loading a game does not celebrate it again.
    if (!locked && !playedUnlockParticles && currentTime == 0)
    {
        playedUnlockParticles = true;
        Activity::Celebrate(GetNode());
    }
}

void Job2::UpdateInfo()
{
    if (!IsActiveAndEnabled())
        return;
    const std::string name = Translations::TranslateJob(Data->Id, 0);
    moneyText->SetText(FormatGrouped(State().Income, Translations::CultureContext));
    timeText->SetText(Format("x{0}", State().TimeBlocks));
    if (locked)
        jobTitle->SetText(Format("{0} - {1}", name, Translations::GetTranslation("uielement_210", "Requirements:")));
    else
        jobTitle->SetText(Format("Lv {0} {1} - {2}", Level + 1, name, Translations::TranslateJob(Data->Id, Level + 1)));

    const Color tint = AtLastLevel() ? LastLevelTint : Color::White();
    progressImage->SetColor(tint);
    progressBar->SetColor(tint);
}

void Job2::UpdateRequirements()
{
    // Row and skill share an index only when the job asks for skills; otherwise the one row holds
    // a plain message and has no skill to check.
    if (AsksForSkills() && IsActiveAndEnabled())
        for (std::size_t pair = 0; pair < jobRequirements.size(); ++pair)
            jobRequirements[pair]->At("Check").SetActive(IsSkillMet(pair));
}

bool Job2::AsksForSkills() const
{
    return Data->Available && Data->UnlockDLC == 0;
}

void Job2::BuildRequirementRows()
{
    // A job that waits for a character, or is not available, gets a single row for its message. A
    // job with an empty skill list gets none.
    const std::size_t count = AsksForSkills() ? Data->UnlockHobby.size() : 1;
    for (std::size_t i = 0; i < count; ++i)
        jobRequirements.emplace_back(RequirementPrefab.Instantiate(*requirementList));
    TranslateRow();
}

std::string Job2::RequirementText(std::size_t pair) const
{
    // Tested before Available, so a job tied to a character names that character in either case.
    // Neither message uses pair.
    if (Data->UnlockDLC > 0)
        return Format(Translations::GetTranslation("job_needs_character", "Unlock {0}"),
                      Translations::TranslateBoyName(static_cast<GirlName>(Data->UnlockDLC)));
    if (!Data->Available)
        return "Coming Soon!";
    return Format("{0} {1}", Data->UnlockLevel[pair],
                  Translations::TranslateSkill(static_cast<short>(HobbyIdOfSkill(Data->UnlockHobby[pair]))));
}

void Job2::TranslateRow()
{
    for (std::size_t pair = 0; pair < jobRequirements.size(); ++pair)
        jobRequirements[pair]->At<Label>("Text").SetText(RequirementText(pair));
    // The title and the grouping of the pay depend on the language too.
    UpdateInfo();
}

void Job2::Lock()
{
    // Leaves the locked flag as it is; only Unlock clears it.
    requirementList->SetActive(true);
}

void Job2::ShowUnlocked()
{
    // Shows every child but the requirements, so this must come before the calls below that set up
    // single parts.
    for (const Ref<Node>& child : GetNode().Children())
        child->SetActive(child != requirementList);

    Button& row = *Get<Button>();
    row.SetTransition(Button::Transition::Tint);
    // This can run more than once for a row, after Reset for one, and a second listener would make
    // one click start and stop the job.
    row.OnClick.RemoveListeners(this);
    row.OnClick.AddListener(this, &Job2::OnJobClicked);
    ShowGilding();
    UpdateInfo();
    if (!IsActive)
        ShowStopped();
}

void Job2::ShowGilding()
{
    At<Image>("Diamond").SetAlpha(Gilded ? 1 : UngildedAlpha);
    Trigger& onClick = At<Button>("Diamond").OnClick;
    // Removed in both cases: a gilded job must lose the handler, and an ungilded one must not
    // gather a second.
    onClick.RemoveListeners(this);
    if (!Gilded)
        onClick.AddListener(this, [this] { HobbyGild::Instance().Init(*this); });
}

void Job2::ShowRunning()
{
    At<Image>("Background Locked").SetColor(Color::Clear());
    icon.Flash(At<Image>("Icon"), PlayIcon);
}

void Job2::ShowStopped()
{
    At<Image>("Background Locked").SetColor(StoppedShade);
    icon.Show(At<Image>("Icon"), PauseIcon);
    // The job is already inactive here, so ShowProgress does not bring the countdown back.
    ClearCountdown();
    ShowProgress();
}

// A bar that would fill more than once a second shows moving stripes instead, or stands full while the job rests.
void Job2::ShowProgress()
{
    const float speed = Gilding::SpeedFactor(Gilded);
    // The limit applies to real time: a cycle of 4 seconds at a speed factor of 5 lasts 0.8
    // seconds and counts as fast.
    const bool fast = State().TimeToComplete / speed < 1;
    if (fast && IsActive)
        EnableStripe();
    else
        DisableStripe();

    if (striped)
        progressBar->SetStripePhase(Viewer().StripePhase());
    else
        progressImage->SetFillAmount(fast ? 1 : currentTime / State().TimeToComplete);
    // currentTime is in the job's own seconds, so what is left is divided by the speed: 10 - 4 at
    // a factor of 2 shows 3 seconds.
    if (IsActive && !fast)
        ShowCountdown((State().TimeToComplete - currentTime) / speed);
}

void Job2::EnableStripe()
{
    // ShowProgress calls this on each frame, but the switch is needed only on the first.
    if (std::exchange(striped, true))
        return;
    ClearCountdown();
    progressImage->SetEnabled(false);
    progressBar->SetEnabled(true);
}

void Job2::DisableStripe()
{
    striped = false;
    progressImage->SetEnabled(true);
    progressBar->SetEnabled(false);
}

void Job2::ShowCountdown(float seconds)
{
    const auto whole = SaturateCast<std::int64_t>(RoundHalfToEven(seconds));
    // The label is rewritten only when the rounded second changes: 5.4 and 4.6 both round to 5, so
    // the second leaves the text alone.
    if (whole != std::exchange(lastRemaining, whole))
        remainingText->SetText(JobCountdownText(seconds));
}

void Job2::ClearCountdown()
{
    remainingText->SetText("");
    // No rounded time to come equals -1, so the next countdown writes its text even if it starts
    // at the second last shown.
    lastRemaining = -1;
}

void Job2::BurstCoins()
{
    if (!IsActiveAndEnabled() || Settings::ParticlesDisabled() || timeSinceParticles <= SecondsBetweenCoins)
        return;
    // A row can be enabled yet scrolled out of sight, so its centre must lie within the list.
    const Ref<ScrollView> list = GetNode().GetInParents<ScrollView>();
    if (!list->GetNode().WorldRect().Contains(GetNode().WorldRect().Center()))
        return;
    // Set back only when a burst plays; a burst held back above does not restart the wait.
    timeSinceParticles = 0;
    particles->Play();
}

} // namespace heartwick
