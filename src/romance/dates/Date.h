#pragma once

#include "core/Prelude.h"
#include "core/hub/IUpdateable.h"
#include "engine/storage/Package.h"
#include "romance/models/DateModel.h"

namespace heartwick
{

class DateOverlay;

// One entry of the date list. It also runs its date, from the payment to the payout.
class Date : public Component, public IUpdateable
{
public:
    void Init(const DateModel& date, SpritePtr picture, SpritePtr icon);
    // The terms on which the date runs with the current character; null when it has none for him.
    const DateModel::DateTransformation* GetDateTransformation() const;
    void UpdateInteractable();
    void OnClick();

    // False while this or another date is under way or has not been collected.
    bool CanStart() const;
    // Starts a date that has been paid for, and says whether it started.
    bool OnDate(int timeCost);
    void OnConfirmDiamond();
    void OnCompleteButton();
    void OnAgainButton();

    UpdateType PerformUpdate(float dt) override;
    void SaveCurrentTime() override {}

    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override { ShowTerms(); }

    Ref<Node> InfoContainer;
    Ref<Node> UnlockContainer;
    SpritePtr DateImage;
    SpritePtr DateIcon;
    const DateModel* Data = nullptr;
    bool PurchasedDateWithMoney = true;

private:
    enum class Phase
    {
        Idle,
        Running,
        // The date is over, and its hearts wait to be collected.
        Ended,
        // The hearts are paid, and the overlay stays for a repeat that has not begun.
        Collected,
    };

    void ShowTerms();
    void RequestArt();
    void ReleaseArt();
    void End(const DateModel::DateTransformation& stage);
    void Collect();
    void RepeatForCash(const DateModel::DateTransformation& stage);
    void RepeatForDiamonds(const DateModel::DateTransformation& stage);

    Phase phase = Phase::Idle;
    float currentTime = 0;
    // The time blocks that the date holds.
    int dateTimeCost = 0;
    PackagePtr bundleToUnload;
};

} // namespace heartwick
