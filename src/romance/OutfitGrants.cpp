/*
 * Answers the back-end's item grants by dressing characters. AnswerOutfitGrants registers the
 * file's local functions with the integration's grant requests. The two outfit handlers take a
 * key, return false if it is not theirs, and otherwise award the item before they look for whom to
 * dress. DressForBundle and UnlockAllOutfits walk the same outfit table for callers elsewhere.
 */
#include "romance/OutfitGrants.h"

#include "content/integration/ItemRule.h"
#include "content/integration/VantrelIntegration.h"
#include "core/data/OutfitModel.h"
#include "core/data/Universe.h"
#include "core/hub/GameState.h"
#include "core/hub/Utilities.h"
#include "presentation/events/PesManager.h"
#include "romance/character/Girl.h"
#include "romance/screen/Girls.h"

namespace heartwick
{
namespace
{

bool answeringOutfitGrants = false;

void DressWearer(const OutfitModel& outfit)
{
    if (const Ref<Girl> wearer = Girl::FindGirl(GirlNameOfId(outfit.BoyId)))
        wearer->AwardOutfit(outfit);
}

bool GrantOutfitBundle(std::string_view key)
{
    if (!NamesOutfitBundle(key, OutfitModel::Types))
        return false;
    // The parse result is dereferenced unchecked, so NamesOutfitBundle has to accept nothing but
    // keys that ParseServerItem can read.
    VantrelIntegration::AwardItem(*ParseServerItem(key));
    DressForBundle(ReplaceAll(key, "bundle", ""));
    return true;
}

bool GrantOutfit(std::string_view key)
{
    const std::optional<ServerItem> item = ParseServerItem(key);
    if (!item)
        return false;
    VantrelIntegration::AwardItem(*item);
    for (const std::string& type : OutfitModel::Types)
    {
        if (!Contains(key, type))
            continue;
        // What remains of the key once the type is cut out is read as the character.
        const short boyId = BoyIdOf(Utilities::GetGirlFromString(ReplaceAll(key, type, "")));
        for (const OutfitModel& outfit : Universe::Outfits)
            if (outfit.BoyId == boyId && outfit.SpriteKey == type)
            {
                DressWearer(outfit);
                return true;
            }
    }
    // The item is awarded by now, so the key counts as answered even if no row of the table
    // matched.
    return true;
}

void UpdateContactRequirements()
{
    if (Girls::CurrentGirl)
        Girls::Current()->UpdateRequirements(Girls::CurrentGirl);
}

ItemContext CurrentItemContext()
{
    ItemContext context{OutfitModel::Types, Universe::PES};
    // Without an active event both pack ids keep their defaults.
    if (const auto& event = PesManager::ActivePES)
    {
        context.EventStarterPack = event->StarterpackItemId;
        context.EventFinishPack = event->FinishpackItemId;
    }
    return context;
}

} // namespace

bool BundleDresses(GirlType type)
{
    return type == GirlType::Core;
}

void DressForBundle(std::string_view kind)
{
    for (const OutfitModel& outfit : Universe::Outfits)
    {
        // The character is looked up just for rows of the wanted kind, and a row whose character
        // is not found is skipped.
        const Ref<Girl> wearer = outfit.SpriteKey == kind ? Girl::FindGirl(outfit.BoyId) : nullptr;
        if (wearer && BundleDresses(wearer->Data->GirlType))
            wearer->AwardOutfit(outfit);
    }
}

void UnlockAllOutfits(GirlName girlName)
{
    if (const Ref<Girl> girl = Girl::FindGirl(girlName))
        for (const OutfitModel& outfit : Universe::Outfits)
            if (outfit.BoyId == girl->Data->Id)
                girl->AwardOutfit(outfit);
}

void AnswerOutfitGrants()
{
    // The exchange sets the flag and returns its old value, so a second call leaves here.
    if (std::exchange(answeringOutfitGrants, true))
        return;
    VantrelIntegration::Grants.OutfitBundle.Answer(&GrantOutfitBundle);
    VantrelIntegration::Grants.Outfit.Answer(&GrantOutfit);
    VantrelIntegration::Grants.PhoneContact.Answer(&UpdateContactRequirements);
    VantrelIntegration::Grants.Context.Answer(&CurrentItemContext);
}

} // namespace heartwick
