/*
 * Turns a grant's key into characters, and refunds event tokens. GrantCharacters finds the
 * characters that the key names and picks a path by their type: paid, event or store. Each path
 * first records the ownership, then lets Girls unlock what is now owned, and has the achievements
 * rebuilt after that. The event path keeps its ownership in TaskManager's completed-event bits
 * instead of awarding an item.
 */
#include "progression/CharacterGrants.h"

#include "content/integration/ServerItem.h"
#include "content/integration/VantrelIntegration.h"
#include "core/data/OutfitModel.h"
#include "core/data/Universe.h"
#include "core/hub/GameState.h"
#include "progression/achievements/Achievements.h"
#include "progression/events/TaskManager.h"
#include "progression/jobs/Job2.h"
#include "romance/OutfitGrants.h"
#include "romance/character/Girl.h"
#include "romance/models/BoyModel.h"
#include "romance/screen/Girls.h"

namespace heartwick
{
namespace
{

bool answeringCharacterGrants = false;

void RefundEventTokens(int quantity)
{
    TaskManager& tasks = *TaskManager::Current();
    // RefundTokens takes no argument, so the quantity has to be in place before the call.
    tasks.EventTokenRefund = quantity;
    tasks.RefundTokens();
}

void CountGrantedAchievements()
{
    Achievements::Current()->Rebuild();
}

void GrantPaidCharacter(const BoyModel& boy)
{
    const bool isZoru = boy.GirlName == GirlName::Zoru;
    // The award precedes the unlock check and the count, which would otherwise run on the state
    // before the grant.
    VantrelIntegration::AwardItem(ServerItemNamed(boy.Name));
    if (isZoru)
        Girl::CheckZoruToggleArt();
    Girls::Current()->CheckUnlockGirls();
    if (isZoru)
        Job2::CheckNewJobsUnlocked();
    CountGrantedAchievements();
}

// Such a character is owned through the bit of the event that brought him, and his outfits through the next one.
void GrantEventCharacter(const BoyModel& boy, bool withOutfits)
{
    const int event = boy.LowestEquivalentNewGirlEvent;
    // For event 12 the character is bit 12 and his outfits are bit 13. Only when both are set is
    // there nothing left to do; with bit 12 alone the grant runs again, so that the outfits can
    // still be added. A negative number means no event.
    if (event < 0 || (TaskManager::IsCompletedEventSet(event) && TaskManager::IsCompletedEventSet(event + 1)))
        return;
    TaskManager::SetCompletedEventBit(event);
    Girls::Current()->CheckUnlockGirls();
    CountGrantedAchievements();
    Girls::Current()->StoreState();
    if (withOutfits)
    {
        TaskManager::SetCompletedEventBit(event + 1);
        for (const OutfitModel& outfit : Universe::Outfits)
            if (outfit.BoyId == BoyIdOf(boy.GirlName) && !Contains(outfit.SpriteKey, "nude"))
                if (const Ref<Girl> wearer = Girl::FindGirl(GirlNameOfId(outfit.BoyId)))
                    wearer->AwardOutfit(outfit);
    }
    // Stored last, so that the saved record holds both bits.
    TaskManager::StoreCompletedEvent();
}

void GrantStoreCharacter(const BoyModel& boy, bool withOutfits)
{
    VantrelIntegration::AwardItem(ServerItemNamed(boy.Name));
    if (withOutfits)
        UnlockAllOutfits(boy.GirlName);
    Girls::Current()->CheckUnlockGirls();
    CountGrantedAchievements();
}

// Whether the key names a character that an item brings.
bool GrantCharacters(std::string_view key)
{
    // A key that contains "boy" brings the character without his outfits.
    const bool withOutfits = !Contains(key, "boy");
    bool named = false;
    for (const BoyModel& boy : Universe::Boys())
    {
        // The name is lowered but the key is not, so the key must come in lower case. The loop
        // doesn't stop at a match: one key can bring several characters.
        if (!Contains(key, ToLower(boy.Name)))
            continue;
        if (boy.GirlType == GirlType::DLC || boy.GirlType == GirlType::PES)
            GrantPaidCharacter(boy);
        else if (boy.GirlType == GirlType::LTE)
            GrantEventCharacter(boy, withOutfits);
        else if (boy.GirlType == GirlType::MobileEdgeCase)
            GrantStoreCharacter(boy, withOutfits);
        else
            continue;
        // Also set when the event path found everything owned already; the result tells that the
        // key was recognised, not that something changed.
        named = true;
    }
    return named;
}

} // namespace

void AnswerCharacterGrants()
{
    if (std::exchange(answeringCharacterGrants, true))
        return;
    VantrelIntegration::Grants.RefundTokens.Answer(&RefundEventTokens);
    VantrelIntegration::Grants.Characters.Answer(&GrantCharacters);
    VantrelIntegration::Grants.Achievements.Answer(&CountGrantedAchievements);
}

} // namespace heartwick
