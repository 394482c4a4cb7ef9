/*
 * Pays the pre-registration rewards and records each payment in PlayerPrefs, which is what keeps
 * the diamonds to a single payout. The store's path pays diamonds at a stored 0 or 1, then tries
 * its outfit on every call. The phone path needs a game state and a stored value of exactly 1.
 */
#include "romance/character/Preregistration.h"

#include "core/data/OutfitModel.h"
#include "core/data/Universe.h"
#include "core/hub/Diamonds.h"
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "core/save/TutorialProgress.h"
#include "romance/character/Girl.h"

namespace heartwick
{
namespace
{

// The states of a pre-registration reward.
constexpr int Due = 1;
constexpr int HandedOut = 2;

constexpr int PreregistrationDiamonds = 20;
constexpr short PreregistrationOutfit = 4;
constexpr short MobilePreregistrationOutfit = 50;

void AwardPreregistrationOutfit(GirlName name, short outfitId)
{
    const Ref<Girl> girl = Girl::FindGirl(name);
    const OutfitModel* outfit = Universe::Outfits.Find(outfitId);
    // Nothing is awarded while the character or the outfit can't be found; a later
    // AwardPreregistration tries its outfit again.
    if (girl && outfit)
        girl->AwardOutfit(*outfit);
}

void AwardMobilePrereg()
{
    if (!GameState::currentState || PlayerPrefs::GetInt("MobileAwardedPrereg") != Due)
        return;
    // Stored ahead of the awards, so a second call stops at the check above.
    PlayerPrefs::SetInt("MobileAwardedPrereg", HandedOut);
    Utilities::AwardDiamonds(PreregistrationDiamonds);
    AwardPreregistrationOutfit(GirlName::Dado, MobilePreregistrationOutfit);
}

} // namespace

void AwardPreregistration()
{
    if (PlayerPrefs::GetInt("Prereg") <= Due)
    {
        PlayerPrefs::SetInt("Prereg", HandedOut);
        Utilities::AwardDiamonds(PreregistrationDiamonds);
    }
    AwardPreregistrationOutfit(GirlName::Revuv, PreregistrationOutfit);
}

void CheckMobilePrereg()
{
    if (TutorialProgress::Stage() > GuideStage::AllActive)
        AwardMobilePrereg();
}

} // namespace heartwick
