/*
 * Applies the effects that purchases share to the running game, whose state and screens must
 * already exist, since they are used unchecked.
 */
#include "store/purchases/Effects.h"

#include "core/hub/GameState.h"
#include "progression/achievements/Achievements.h"
#include "progression/events/TaskManager.h"
#include "progression/jobs/Job2.h"
#include "romance/OutfitGrants.h"
#include "romance/album/Album.h"
#include "romance/character/Girl.h"
#include "romance/screen/Girls.h"
#include "tutorial/IntroScreen.h"

namespace heartwick
{

void AddPermanentBoost(int boostBit)
{
    // Setting a bit twice changes nothing: 5 with bit 4 added stays 5.
    GameState::currentState->PurchasedSpeedBoosts |= boostBit;
}

void ThankPlayer(bool eventParticles)
{
    IntroScreen::Current()->DiamondPurchase("Oh wow! Thank you so much! You're INCREDIBLE!", eventParticles);
}

void WelcomeCharacter(GirlName girl)
{
    GameState& game = *GameState::currentState;
    TaskManager::AutoAwardPinups();
    game.StartTask(Album::LoadPinups());
    // Unlocking comes before the store below, so that the saved state includes it.
    Girls::Current()->CheckUnlockGirls();
    if (girl == GirlName::Zoru)
        Job2::CheckNewJobsUnlocked();
    Achievements::Current()->Rebuild();
    Girls::Current()->StoreState();
    // A character who is not found only misses the preloading; his outfits are still unlocked.
    if (const Ref<Girl> character = Girl::FindGirl(girl))
        character->PreloadBoyBundles();
    UnlockAllOutfits(girl);
    ThankPlayer();
}

} // namespace heartwick
