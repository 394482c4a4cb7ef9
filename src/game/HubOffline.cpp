// Time that passed while the game was closed or paused, and time that was skipped.

#include "core/data/Universe.h"
#include "core/economy/PlayerResources.h"
#include "core/save/PlayerPrefs.h"
#include "core/time/SavedDate.h"
#include "core/time/SpeedBoosts.h"
#include "game/Hub.h"
#include "game/OfflineProgress.h"
#include "presentation/navigation/DialogQueue.h"
#include "progression/jobs/Job2.h"
#include "progression/profile/Skills.h"
#include "romance/character/Girl.h"
#include "store/offers/Promotions.h"

namespace heartwick
{
namespace
{

constexpr double LongestAbsenceSeconds = 7 * 24 * 3600;
constexpr double ShortestReportedSeconds = 60;
constexpr const char* ReportPath = "Popups/Offline Progress";

// What the report measures. Cash is tallied as it is earned: a late game's balance is too large to tell a day's pay.
struct Holdings
{
    double Cash = 0;
    double SkillLevels = Skills::SumOfSkills();
    double Hearts = SumOfHearts();

    static double SumOfHearts()
    {
        double sum = 0;
        for (const Ref<Girl>& girl : Girl::ActiveGirls)
            if (girl)
                sum += static_cast<double>(girl->Hearts());
        return sum;
    }
};

// Empty for a game that was never saved. A date that cannot be read counts as no time away.
std::optional<DateTime> LastSaveTime(DateTime now)
{
    const std::string text = PlayerPrefs::GetString("GameStateDate");
    if (text.empty())
        return std::nullopt;
    const std::int64_t binary = ParseNumber<std::int64_t>(text).value_or(0);
    if (binary == 0)
        return now;
    // Before version 2, saves were dated in plain local time.
    const bool isLocal = PlayerPrefs::GetInt("GameStateVer") < 2 && !SavedDate::HasZoneMark(binary);
    return SavedDate::FromBinary(binary) - (isLocal ? Clock::LocalOffset() : TimeSpan{});
}

} // namespace

void Hub::CalculateOfflineProgress()
{
    WithTrustedTime(&Hub::SafeCalculateOfflineProgress, "GameState is missing PES Offline popup!");
}

void Hub::SafeCalculateOfflineProgress(DateTime now)
{
    const std::optional<DateTime> saved = LastSaveTime(now);
    if (!saved)
        return;
    SaveDateTime = *saved;
    lastTime = now;

    const double away = (now - SaveDateTime).TotalSeconds();
    if (away > 60)
        TotalTime = SaturatingAdd(TotalTime, SaturateCast<int>(away / 60));
    const float counted = ToFloat(std::min(away, LongestAbsenceSeconds));
    UpdateOfflineProgress(std::max(0.f, GetBoosts(counted)), std::max(0.f, counted), ProgressReason::Offline);
}

float Hub::GetBoosts(float awaySeconds)
{
    constexpr std::array TimedBoostKeys{"GameStateBoost2EndTime", "GameStateBoost4EndTime", "GameStateBoost8EndTime"};
    SpeedBoosts boosts = BoostsAt(SaveDateTime);
    for (std::size_t i = 0; i < TimedBoostKeys.size(); ++i)
        if (boosts.TimedSecondsLeft[i] < awaySeconds)
            PlayerPrefs::DeleteKey(TimedBoostKeys[i], true);
    if (boosts.AdSecondsLeft < awaySeconds)
        PlayerPrefs::DeleteKey("GameStateAdBoost2EndTime", true);

    // In an event, timed boosts count only while the game is open.
    if (!Universe::Rules().TimedBoostsCountAway)
        boosts.TimedSecondsLeft = {};
    return BoostedSeconds(boosts, awaySeconds);
}

void Hub::UpdateOfflineProgress(float dt, float wallTime, ProgressReason reason)
{
    const bool wasAway = reason == ProgressReason::Offline;
    PlayerResources::TakeEarnedCash();
    const Holdings before;
    // Time away comes with its boosts worked in.
    UpdateProgress(dt, !wasAway);
    const Holdings after;
    const Holdings gain{PlayerResources::TakeEarnedCash(), after.SkillLevels - before.SkillLevels,
                        after.Hearts - before.Hearts};
    RepairCash();

    if (gain.SkillLevels > 0)
    {
        Job2::CheckNewJobsUnlocked();
        UpdateAchievements = true;
    }

    const bool gained = gain.Cash > 0 || gain.SkillLevels > 0 || gain.Hearts > 0;
    const bool worthTelling = !wasAway || (wallTime >= ShortestReportedSeconds && !FromAdd2xBoostAd);
    if (gained && worthTelling)
        At<OfflineProgress>(ReportPath).Init(wallTime, dt, gain.Cash, gain.SkillLevels, gain.Hearts, reason);
    else if (const Ref<Promotions> promotions = Promotions::Current(); promotions && !IsOfflinePopupEnabled())
        promotions->Launch();
    QueueSave();
}

void Hub::RepairCash()
{
    constexpr double CashAfterOverflow = 1e100;
    if (const double cash = PlayerResources::Cash(); !std::isfinite(cash))
        PlayerResources::SetCash(std::isnan(cash) ? 0 : CashAfterOverflow);
}

void Hub::UpdateOfflineProgressMoney(double moneyValue)
{
    const double gain = moneyValue - PlayerResources::Cash();
    PlayerResources::SetCash(moneyValue);
    TotalIncome.Set(TotalIncome.Value() + gain);
    At<OfflineProgress>(ReportPath).Init(0, 0, gain, 0, 0, ProgressReason::KongregateAdIncreaseMoney);
}

bool Hub::IsOfflinePopupEnabled() const
{
    // A report that waits for its turn holds the promotions back as well.
    const Ref<Node> popup = Find(ReportPath);
    return popup && (popup->ActiveSelf() || DialogQueue::IsWaiting(*popup));
}

} // namespace heartwick
