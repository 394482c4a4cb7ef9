/*
 * Shows the running job in the viewer above the list, with its pay, its next raise and its
 * experience. ShowJob redraws everything when ActiveJob or the language changes, and FollowJob,
 * called on each frame, rewrites only the figures that differ from the last ones shown. With no
 * job the viewer falls back on its idle pictures and hint.
 */
#include "progression/jobs/JobAvatar.h"

#include "core/format/NumberFormatter.h"
#include "core/format/Text.h"
#include "presentation/language/TextBuilders.h"
#include "presentation/language/Translations.h"
#include "progression/activities/Activity.h"
#include "progression/jobs/Job2.h"

namespace heartwick
{

using NumberFormatter::ToPrefixedNumber;
using Translations::GetTranslation;

void JobAvatar::Describe(Fields& fields)
{
    fields("Avatar", Avatar);
    fields("PromotionBar", PromotionBar);
    fields("PromotionPayout", PromotionPayout);
    fields("PromotionText", PromotionText);
    fields("TitleText", TitleText);
    fields("PayoutText", PayoutText);
    fields("PromotionIndicator", PromotionIndicator);
    fields("PayoutContainer", PayoutContainer);
}

void JobAvatar::OnEnable()
{
    ActiveJob.AddListener(this, [this](const Ref<Job2>&) { ShowJob(); });
    Translations::CurrentLanguage.AddLateListener(this, [this](int) { ShowJob(); });
}

void JobAvatar::OnDisable()
{
    // Pairs with OnEnable, which would otherwise add a second set of listeners each time the
    // viewer is shown again.
    ActiveJob.RemoveListeners(this);
    Translations::CurrentLanguage.RemoveListeners(this);
    LastToggledJob = nullptr;
}

void JobAvatar::Update()
{
    constexpr float StripeLapsPerSecond = 0.1f;
    // Wrapped at 1, so a lap takes 10 seconds and the value does not grow until small steps are
    // lost. The fast rows take their stripe phase from this viewer, and so move together.
    stripe = std::fmod(stripe + Clock::DeltaTime() * StripeLapsPerSecond, 1.0f);

    const Ref<Job2>& job = ActiveJob.Value();
    if (job && job->JobSprite1)
        flipbook.Update(*Avatar, job->JobSprite1, job->JobSprite2);
    else
        flipbook.Update(*Avatar, Idle1, Idle2);
    if (job)
        FollowJob(*job);
}

void JobAvatar::ShowJob()
{
    const Ref<Job2>& job = ActiveJob.Value();
    const bool working = static_cast<bool>(job);
    flipbook.Restart();
    TitleText->SetText(job ? ToUpper(Translations::TranslateJob(job->Data->Id, 0)) : "Zzzz");
    PromotionIndicator->SetActive(working);
    PayoutContainer->SetActive(working);
    At("Job Viewer/Idle Hint").SetActive(!working);
    At("Job Viewer/Gilding FYI").SetActive(working);
    At("Job Viewer/JobViewer Overlay").SetActive(working);
    At("Job Viewer/JobViewer Overlay/Image/Diamond").SetActive(job && job->Gilded);

    // None of these can be a real figure, so FollowJob finds them all changed and writes every
    // text anew.
    payout = promotionPayout = -1;
    level = -1;
    if (job)
        FollowJob(*job);
}

void JobAvatar::FollowJob(const Job2& job)
{
    const double speed = Gilding::SpeedFactor(job.Gilded);
    if (const double now = job.IncomePerSecond() * speed; now != std::exchange(payout, now))
        ShowPayout();
    // IncomeDiff is -1 at the last level; raised to 0, it makes ShowPromotionPayout leave the
    // label blank.
    if (const double now = std::max(0.0, job.IncomeDiff() * speed); now != std::exchange(promotionPayout, now))
        ShowPromotionPayout();
    if (job.Level != level || job.Experience() != experience)
    {
        level = job.Level;
        experience = job.Experience();
        ShowExperience();
    }
}

void JobAvatar::ShowPayout()
{
    PayoutText->SetText(
        payout == 0 ? "" : Format(GetTranslation("uielement_494", "${0} Per Second"), ToPrefixedNumber(payout)));
}

void JobAvatar::ShowPromotionPayout()
{
    // A gain between 0 and 1 is shown as 1, so a gain of 0.4 does not read as nothing.
    const std::string gain = ToPrefixedNumber(std::max(1.0, promotionPayout));
    PromotionPayout->SetText(promotionPayout == 0 ? ""
                                                  : Format(GetTranslation("uielement_3", "+${0} Per Second"), gain));
}

void JobAvatar::ShowExperience()
{
    const std::int64_t needed = ActiveJob.Value()->ExperienceToLevel();
    const float share = static_cast<float>(experience) / static_cast<float>(needed);
    PromotionText->SetText(JobExperienceText(experience, needed, Translations::CultureContext));
    // 30 of 120 fills a quarter. If needed is 0, the share is infinite or NaN, fails the test and
    // fills the bar.
    PromotionBar->SetFillAmount(share >= 0 && share <= 1 ? share : 1);
    // Comes last, because at the last level it writes over the text and the bar set above.
    CheckJobMaxed();
}

void JobAvatar::CheckJobMaxed()
{
    if (!ActiveJob.Value() || !ActiveJob.Value()->AtLastLevel())
        return;
    PromotionText->SetText(GetTranslation("uielement_400", "Max Level!"));
    PromotionBar->SetFillAmount(1);
}

void JobAvatar::BackButtonToggleJob()
{
    // OnJobClicked would offer time blocks for a job that lacks them, so a job other than the
    // active one must have enough before the key may toggle it.
    if (LastToggledJob && (LastToggledJob == ActiveJob.Value() || LastToggledJob->HasEnoughFreeTime()))
        LastToggledJob->OnJobClicked();
    else
        Activity::LeavePanel();
}

} // namespace heartwick
