#pragma once

#include "core/values/ReactiveProperty.h"
#include "progression/activities/Flipbook.h"

namespace heartwick
{

class Job2;

// The viewer above the jobs list: the job started last, what it pays and how near its promotion is.
class JobAvatar : public Component
{
public:
    // Where the stripes of every fast job's bar stand, from 0 to 1.
    float StripePhase() const { return stripe; }
    void CheckJobMaxed();
    // The back key undoes the last tap on a job, or else leaves the panel.
    void BackButtonToggleJob();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    ReactiveProperty<Ref<Job2>> ActiveJob;
    Ref<Job2> LastToggledJob;
    SpritePtr Idle1, Idle2;

    Ref<Image> Avatar, PromotionBar;
    Ref<Label> PromotionPayout, PromotionText, TitleText, PayoutText;
    Ref<Node> PromotionIndicator, PayoutContainer;

private:
    void ShowJob();
    void FollowJob(const Job2& job);
    void ShowPayout();
    void ShowPromotionPayout();
    void ShowExperience();

    Flipbook flipbook;
    // What the labels show, so that they are formatted only when it changes.
    double payout = 0;
    double promotionPayout = 0;
    std::int64_t experience = -1;
    int level = -1;
    float stripe = 0;
};

} // namespace heartwick
