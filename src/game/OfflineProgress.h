#pragma once

#include "core/Prelude.h"
#include "core/hub/ProgressReason.h"

namespace heartwick
{

// The popup that reports what a stretch of skipped or absent time has earned, and offers to double it.
class OfflineProgress final : public Component
{
public:
    using ProgressReason = heartwick::ProgressReason;

    // The report of the main scene, if it has one.
    static Ref<OfflineProgress> Current();

    void Init(float wallTime, float gameTime, double offlineMoney, double offlineSkills, double offlineHearts,
              ProgressReason why);
    void WatchAd();
    // The ad has paid out: the time away is played once more.
    void DoubleOfflineProgress();
    void OnClose();

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Report
    {
        float WallTime = 0;
        float GameTime = 0;
        double Money = 0;
        double Skills = 0;
        double Hearts = 0;
    };

    void ShowSections();
    void ShowGains(const Report& report);
    void OfferDoubling(const Report& report);
    void ShowTexts();
    std::optional<std::string> Title() const;
    std::string TimeCaption() const;
    void OnAdAvailable(bool available);
    void StopWatchingAds();

    ProgressReason reason = ProgressReason::None;
    TimeSpan timeSkippedSpan;
    // The report whose doubling is on offer, and the one whose ad is running.
    Report offered;
    Report beingDoubled;
};

} // namespace heartwick
