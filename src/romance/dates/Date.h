#pragma once

#include "core/Prelude.h"
#include "core/hub/IUpdateable.h"
#include "engine/storage/Package.h"
#include "romance/models/DateModel.h"

namespace heartwick
{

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
    // Takes the cash and starts the date, or else takes nothing. Missing time blocks are pointed out.
    void BuyWithCash(const DateModel::DateTransformation& terms);
    // Starts the date that diamonds have just paid for.
    void OnConfirmDiamond();
    void OnCompleteButton();
    void OnAgainButton();
    // Whether the player can pay for it once more in the same way.
    bool CanAffordRepeat() const;

    UpdateType PerformUpdate(float dt) override;
    void SaveCurrentTime() override {}

    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override { ShowTerms(); }
    void OnDestroy() override { ReleaseArt(); }

    Ref<Node> InfoContainer;
    Ref<Node> UnlockContainer;
    SpritePtr DateImage;
    SpritePtr DateIcon;
    const DateModel* Data = nullptr;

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
    void OnDate(bool withMoney, int timeCost);
    void RequestArt();
    void ReleaseArt();
    void End();
    void Collect();

    Phase phase = Phase::Idle;
    bool purchasedDateWithMoney = true;
    float currentTime = 0;
    // The time blocks that the date holds.
    int dateTimeCost = 0;
    PackagePtr bundleToUnload;
};

} // namespace heartwick
