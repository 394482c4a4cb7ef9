/*
 * Builds a row for each known character and keeps the rows in ActiveGirls, which the lookups by
 * name and id search. Init loads all saved states before it sets up any row, then waits for the
 * store data through a listener. Reset empties the list again, so lookups find nothing until the
 * next Init.
 */
#include "romance/character/Girl.h"

#include "content/integration/VantrelIntegration.h"
#include "core/data/Universe.h"
#include "core/hub/GameState.h"
#include "presentation/language/ScreenTexts.h"
#include "romance/screen/Girls.h"

namespace heartwick
{
namespace
{

template <typename Predicate>
Ref<Girl> FirstActive(Predicate matches)
{
    // Null references are skipped, and the first match in list order wins; no match gives null.
    for (const Ref<Girl>& girl : Girl::ActiveGirls)
        if (girl && matches(*girl))
            return girl;
    return nullptr;
}

} // namespace

void Girl::Init()
{
    const Ref<Girls> screen = Girls::Current();
    ActiveGirls.clear();
    LastGirl = GirlName::Unknown;

    std::vector<short> ids = Universe::Boys().Keys();
    // Fixes the order of the rows, and of ActiveGirls, by ascending id.
    std::ranges::sort(ids);
    for (const short id : ids)
    {
        const BoyModel& boy = Universe::Boys()[id];
        if (boy.GirlName == GirlName::Unknown)
            continue;
        Girl& girl = *screen->BoyPrefab.Instantiate(*screen->ListContent).Get<Girl>();
        // Must be set before LoadState, which reads Data to find the character's clothing.
        girl.Data = &boy;
        girl.LoadState();
        girl.RemoveForbiddenOutfit();
        ActiveGirls.emplace_back(girl);
        GameState::RegisterUpdate(&girl);
    }
    // An unlock text may name another character, so all of them must exist first.
    for (const Ref<Girl>& girl : ActiveGirls)
        girl->SetUpRow();

    // Removing first keeps a repeated Init from leaving two listeners behind.
    VantrelIntegration::VantrelLoaded.RemoveListener(Static, &OnVantrelLoaded);
    VantrelIntegration::VantrelLoaded.AddListener(Static, &OnVantrelLoaded);
    Translations::UpdateGirlNames();
}

void Girl::OnVantrelLoaded(bool loaded)
{
    if (!loaded)
        return;
    // The first successful load ends the waiting; a failed one returns above and leaves the
    // listener in place.
    VantrelIntegration::VantrelLoaded.RemoveListener(Static, &OnVantrelLoaded);
    InitDeeplinking();
}

void Girl::Reset(bool keepClothing)
{
    for (const Ref<Girl>& girl : ActiveGirls)
    {
        if (girl && keepClothing)
        {
            // Writes the list of outfits under the key that ClearState spares when clothing is
            // kept.
            girl->StoreOutfits();
            girl->love = LoveLevel::Adversary;
        }
    }
    ActiveGirls.clear();
}

Ref<Girl> Girl::FindGirl(GirlName name)
{
    return FirstActive([name](const Girl& girl) { return girl.GetGirlName() == name; });
}

Ref<Girl> Girl::FindGirl(int id)
{
    return FirstActive([id](const Girl& girl) { return girl.Data->Id == id; });
}

int Girl::GetLove(GirlName name)
{
    const Ref<Girl> girl = FindGirl(name);
    // Gives -1 when the character has no row, so callers must not take the result for a level
    // unchecked.
    return girl ? girl->Love() : -1;
}

int Girl::MaxLevel()
{
    return Universe::Rules().TopLoveLevel;
}

} // namespace heartwick
