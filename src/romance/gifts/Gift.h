#pragma once

#include "core/Prelude.h"

namespace heartwick
{

class GiftModel;
class Girl;
struct OutfitModel;

// One tile of the gift popup: a gift or an outfit for the current character.
class Gift : public Component
{
public:
    void Init(const GiftModel& gift);
    void Init(const OutfitModel& outfit, SpritePtr sprite);
    void UpdateInteractable();
    void OnClick();
    // Hands over what has just been paid for.
    void OnGift(int quantity);

    std::string Title;
    SpritePtr GiftImage;
    // Exactly one of the two is set.
    const GiftModel* GiftType = nullptr;
    const OutfitModel* OutfitType = nullptr;

private:
    void ShowTitleAndPicture();
    void SetCheck();
    bool IsWearable() const;
    void ToggleWearing();
    void OnOutfitBought(Girl& girl);
};

} // namespace heartwick
