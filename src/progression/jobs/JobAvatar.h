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
    void Start() override;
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
    void ShowPayout(double perSecond);
    void ShowPromotionPayout(double perSecond);
    void ShowExperience();

    Flipbook flipbook;
    ReactiveProperty<double> payoutProperty{0};
    ReactiveProperty<double> promotionProperty{0};
    ReactiveProperty<std::int64_t> experienceProperty{-1};
    ReactiveProperty<int> levelProperty{-1};
    float stripe = 0;
};

} // namespace heartwick
