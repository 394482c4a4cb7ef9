/*
 * Fills the prestige page and sells the skipping of a reset. Awake sets up the skip button;
 * UpdateSpeedBoost reads the game state anew and writes the three texts, while a listener on the
 * multiplier switches only the button.
 */
#include "store/ResetPage.h"

#include "core/data/Translations.h"
#include "core/format/Text.h"
#include "core/hub/GameState.h"
#include "presentation/language/ScreenTexts.h"
#include "store/Store2.h"

namespace heartwick
{
namespace
{

constexpr const char* SkipButton = "Bottom Box/Buttons/Skip Button";

std::string BoostText(float multiplier)
{
    constexpr float LargestWithDecimals = 1000;
    // Above 1000 the figure drops its decimals and goes on a line of its own: 1500 gives "x1500"
    // after a line break, while exactly 1000 still has two decimals.
    return multiplier > LargestWithDecimals ? "\nx" + FormatFixed(multiplier, 0)
                                            : " x" + FormatFixed(multiplier, 2, Translations::CultureContext);
}

// What a reset would really add, given the cap.
float NextBonus(float multiplier, float pending)
{
    // If the cap were 100, a multiplier of 98 with 5 pending would add 2, not 5. Below the cap a
    // negative pending value counts as 0.
    return multiplier + pending > GameState::MaximumPrestige ? GameState::MaximumPrestige - multiplier
                                                             : std::max(0.f, pending);
}

} // namespace

void ResetPage::Awake()
{
    Node& skip = At(SkipButton);
    skip.At<Label>("Text").SetText(std::to_string(Store2::SkipResetCost));
    skip.Get<Button>()->OnClick.AddListener(
        this, [] { Store2::Current()->PurchaseItem(PurchaseType::SkipReset, Store2::SkipResetCost); });
    GameState::currentState->TimeMultiplier.AddListener(this, &ResetPage::OnPrestigeChanged);
}

void ResetPage::OnPrestigeChanged(float value)
{
    // At the cap a skipped reset could add nothing, so it is not offered.
    At<Button>(SkipButton).SetInteractable(value < GameState::MaximumPrestige);
}

void ResetPage::UpdateSpeedBoost()
{
    const float multiplier = GameState::currentState->TimeMultiplier.Value();
    const float bonus = NextBonus(multiplier, GameState::currentState->PendingPrestige.Value());
    At<Label>("Bottom Box/Current Reset Boost/Text")
        .SetText(Translations::statsTransResetBoost + BoostText(multiplier));
    At<Label>("Bottom Box/Bonus Text/Text")
        .SetText(Translations::statsTransBonusAdd + " +" + FormatFixed(bonus, 2, Translations::CultureContext));
    At<Label>("Bottom Box/Current Reset Boost/Current Speed Boost/Text")
        .SetText(Format("x{0}", GameState::PurchasedMultiplier()));
}

} // namespace heartwick
