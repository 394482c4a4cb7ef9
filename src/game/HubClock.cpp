// The frame loop: real time becomes game time here.

#include "content/backend/AdsConfig.h"
#include "content/integration/VantrelIntegration.h"
#include "conversations/phone/Cellphone.h"
#include "conversations/phone/PhoneUnlock.h"
#include "core/data/EventData.h"
#include "core/data/Translations.h"
#include "core/data/Universe.h"
#include "core/economy/PlayerResources.h"
#include "core/format/Countdown.h"
#include "core/format/NumberFormatter.h"
#include "core/save/PlayerPrefs.h"
#include "core/save/TutorialProgress.h"
#include "core/time/PlayTime.h"
#include "core/time/ServerClock.h"
#include "core/time/SpeedBoosts.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/ui/SliderBar.h"
#include "game/Hub.h"
#include "presentation/motion/Spinner.h"
#include "progression/achievements/Achievements.h"
#include "progression/events/TaskManager.h"
#include "progression/goals/Goals.h"
#include "progression/hobbies/Hobby2.h"
#include "progression/jobs/Job2.h"
#include "romance/character/Girl.h"
#include "romance/character/Preregistration.h"
#include "romance/screen/Girls.h"
#include "services/notifications/MobileNotificationsManager.h"
#include "tutorial/IntroScreen.h"

namespace heartwick
{
namespace
{

constexpr int MinutesBetweenSaves = 5;
// Counted in frames, so the checks spread out as the frame rate falls: at UnfocusedFrameRate they
// come 6 seconds apart.
constexpr int FramesBetweenBadgeChecks = 60;
constexpr int UnfocusedFrameRate = 10;

} // namespace

SpeedBoosts Hub::BoostsAt(DateTime moment) const
{
    const auto secondsUntil = [moment](DateTime end) { return ToFloat((end - moment).TotalSeconds()); };
    return {.PermanentBits = PurchasedSpeedBoosts,
            .TimedSecondsLeft = {secondsUntil(Boost2EndTime), secondsUntil(Boost4EndTime), secondsUntil(Boost8EndTime)},
            .AdSecondsLeft = secondsUntil(AdBoost2EndTime),
            .AdFactor = VantrelIntegration::AdsConfig().BoostMultiplier};
}

void Hub::UpdateJobProgress(float dt)
{
    AdvanceEach<Job2>(FrameUpdates, dt * TimeMultiplier.Value() * PurchasedMultiplier());
}

void Hub::UpdateHobbyProgress(float dt)
{
    AdvanceEach<Hobby2>(FrameUpdates, dt * TimeMultiplier.Value() * PurchasedMultiplier());
}

void Hub::Update()
{
    // Comes before the readiness check, so the icons also turn while the game is still loading.
    TurnSpinners();
    if (!UniverseReady.Value() || !Initialized)
        return;
    // The flag flips only once HasPreregistration is true, so an award that falls due later is
    // still paid, once per hub.
    if (HasPreregistration && !std::exchange(awardedPrereg, true))
        AwardPreregistration();
    CheckInMaintenance();
    // In a PES the frame is skipped while TimeRequested holds. No time is lost: lastTime stays
    // put, so the next step measures the whole gap.
    if (!Universe::PES || !Utilities::TimeRequested())
        WithTrustedTime(&Hub::SafeUpdate, "PES Offline popup is missing!");
}

// Outside a PES the step runs at once on device time. Inside one it runs from the answer, and not
// at all if that is invalid.
void Hub::WithTrustedTime(void (Hub::*step)(DateTime), const char* missingPopupError)
{
    const DateTime now = Clock::UtcNow();
    if (!Universe::PES)
        return (this->*step)(now);

    // The time is captured at the call: a device showing 12:10 with an offset of 10 minutes steps
    // at 12:00.
    const auto onAnswer = [this, step, now, missingPopupError](bool valid) {
        if (valid)
            return (this->*step)(now - Utilities::TimeOffset());
        // Holds the game: Update and SafeUpdate both return early until Initialized is set again.
        Initialized = false;
        if (const Ref<Node> popup = Find("Popups/PES Offline"))
            popup->SetActive(true);
        else
            Log::Error(missingPopupError);
    };
    Utilities::CheckCachedServerTime({this, onAnswer});
}

void Hub::SafeUpdate(DateTime now)
{
    // Asked again here, because an answer can arrive after an earlier one has cleared Initialized.
    if (!Initialized)
        return;
    const float delta = ApplyTestTools(MeasureFrame(now));
    RearmSaveButton();
    CountPlayTime(delta);
    RefreshBadges();
    // The boosts apply here, while CountPlayTime gets the delta without them. This runs before the
    // wallet labels are refreshed, so that they show the money earned in this frame.
    AdvanceEach(FrameUpdates, delta * TimeMultiplier.Value() * std::max(1.f, PurchasedMultiplier()));
    RefreshWalletLabels();
    RevealNewHobbies();
    RunSaveQueue();
    RefreshRequirements();
    Show("Top UI/Saving", queueSave);
}

float Hub::MeasureFrame(DateTime now)
{
    // The first frame, and the first after a resume, measures 0. A clock set back gives a negative
    // span, replaced by the engine's frame time; lastTime has moved by then, so the next frame
    // measures normally.
    const float delta = ToFloat((now - lastTime.value_or(now)).TotalSeconds());
    lastTime = now;
    return delta < 0 ? Clock::DeltaTime() : delta;
}

// A test device can speed an event up with a slider, and reads off how much time has passed in it.
float Hub::ApplyTestTools(float delta)
{
    if (!VantrelIntegration::IsTestDevice())
        return delta;
    constexpr float FastestTimeScale = 10;
    // The slider at 0.5 gives 5; anything up to 0.1 gives 1, so time is not slowed.
    const float timeScale = std::max(1.f, FastestTimeScale * At<SliderBar>("Top UI/Elapsed Time/Slider").Value());
    if (Universe::PES)
        delta *= timeScale;
    if (startCounting)
    {
        elapsedTime += delta;
        boostedElapsedTime += delta * TimeMultiplier.Value() * static_cast<float>(std::max(1, PurchasedAdMultiplier()));
        At<Label>("Top UI/Elapsed Time")
            .SetText(fmt::format("in-game: {}\nboosted: {}\ntimeScale: {}",
                                 Utilities::CreateCountdown(TimeSpan::FromSeconds(elapsedTime)),
                                 Utilities::CreateCountdown(TimeSpan::FromSeconds(boostedElapsedTime)), timeScale));
    }
    return delta;
}

void Hub::CountPlayTime(float delta)
{
    seconds += delta;
    // The remainder stays in seconds: 59.9 plus 0.2 yields 1 minute and keeps 0.1.
    const int minutes = TakeWholeMinutes(seconds);
    if (minutes == 0)
        return;
    const int before = std::exchange(TotalTime, SaturatingAdd(TotalTime, minutes));
    // Compares quotients, so a jump over a multiple still saves: 14 to 16 goes from 2 to 3.
    if (TotalTime / MinutesBetweenSaves != before / MinutesBetweenSaves)
        QueueSave();
    WatchForFirstEvent();
}

void Hub::WatchForFirstEvent()
{
    const EventData* first = Universe::Events.Find(0);
    if (!Universe::Rules().HasTimedEvents || !first || TaskManager::Current()->CurrentEvent())
        return;
    // Copies the start time, since the answer may come after this method has returned. The
    // answer's own value is ignored; ServerNow decides.
    const auto onAnswer = [this, start = first->StartTimeUTC](bool) {
        if (Utilities::ServerNow() > start && IntroScreen::TutorialState() > IntroScreen::State::SkillsActive)
        {
            Show("Bottom UI/EventsBTN", TaskManager::HasLTEPanel());
            TaskManager::Current()->CheckEvent(true);
        }
    };
    Utilities::CheckCachedServerTime({this, onAnswer});
}

void Hub::RefreshBadges()
{
    if (Clock::FrameCount() % FramesBetweenBadgeChecks != 0)
        return;
    // A job or hobby level may have unlocked the first contact.
    if (!cellphoneUnlocked)
        CheckPhoneUnlock(*this);
    if (cellphoneUnlocked)
        Cellphone::Current()->UpdateNotifications();
    if (Universe::PES && Find("Goals"))
        Goals::CheckGoals(false);
}

void Hub::RefreshWalletLabels()
{
    // The caches start at -1, so the first frame fills both labels. After that, text is built only
    // when an amount changes.
    if (const double cash = PlayerResources::Cash(); cash != moneyCache)
    {
        MoneyText->SetText(NumberFormatter::ToPrefixedNumber(cash));
        if (Girls::CurrentGirl && Girls::CurrentGirl->HasCashRequirement())
            Girls::Current()->SetGirl();
        moneyCache = cash;
    }
    if (const int diamonds = PlayerResources::Diamonds(); diamonds != diamondsCache)
    {
        DiamondText->SetText(FormatGrouped(diamonds, Translations::CultureContext));
        diamondsCache = diamonds;
    }
}

void Hub::RevealNewHobbies()
{
    if (unlockedHobbies == UnlockedHobbies)
        return;
    if (unlockedHobbies <= 0 && !TutorialProgress::Saved().HasSeen(GuideChapter::HobbyUnlocked))
        IntroScreen::Current()->HobbyStart();
    const Node& rows = *GetHobbiesContentPanel();
    // Going from 1 to 3 unlocks rows 1 and 2; the initial -1 starts at row 0. When the count
    // falls, no row is touched and only the new count is kept.
    for (int i = std::max(unlockedHobbies, 0); i < std::min(UnlockedHobbies, rows.ChildCount()); ++i)
        rows.Child(i).Get<Hobby2>()->Unlock(true);
    unlockedHobbies = UnlockedHobbies;
}

void Hub::RefreshRequirements()
{
    if (!UpdateAchievements)
        return;
    Girls::Current()->UpdateRequirements(Girls::CurrentGirl);
    Achievements::Current()->UpdateAchievements(false);
    UpdateAchievements = false;
}

void Hub::TurnSpinners()
{
    for (const char* path : {"Top UI/Saving/Icon", "Connecting/Icon"})
        if (const Ref<Node> icon = Find(path); icon && icon->ActiveInHierarchy())
            TurnSpinner(*icon, Clock::DeltaTime());
}

void Hub::LateUpdate()
{
    if (!UniverseReady.Value())
        return;
    ReactiveQueue::ProcessQueue();
    PlayerResources::FlushEvents();
}

void Hub::OnApplicationPause(bool paused)
{
    if (!UniverseReady.Value())
        return;
    MobileNotificationsManager::DoOnApplicationPause(paused);
    isPaused = paused;
    if (!paused)
    {
        // The time away is paid here, so the next frame must not measure it again.
        lastTime.reset();
        CalculateOfflineProgress();
    }
    else if (queueSave)
    {
        // SafeUpdate runs the save queue and may not come round again while paused, so a waiting
        // save is made at once.
        SaveNow();
    }
    else
    {
        StoreState();
    }
    FromAdd2xBoostAd = false;
}

void Hub::OnApplicationFocus(bool focused)
{
    // Progress is measured from the clock, so fewer frames mean longer steps and no lost time.
    Application::SetTargetFrameRate(focused ? Screen::Current().RefreshRate : UnfocusedFrameRate);
}

} // namespace heartwick
