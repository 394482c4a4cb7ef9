/*
 * Makes the rows of the hobbies panel and keeps them by id in a static map, which the lookups here
 * read.
 */
#include "progression/hobbies/HobbyPanel.h"

#include "core/data/Universe.h"
#include "progression/activities/Activity.h"
#include "progression/hobbies/Hobby2.h"
#include "progression/hobbies/HobbyAvatar.h"

namespace heartwick
{

// The map is static and outlives the panel, so its refs are dropped here.
HobbyPanel::~HobbyPanel()
{
    Hobbies.clear();
}

Ref<Hobby2> HobbyPanel::FindHobby(int id)
{
    // Unlike the index operator, find adds no empty entry for an unknown id.
    const auto found = Hobbies.find(id);
    return found == Hobbies.end() ? nullptr : found->second;
}

int HobbyPanel::GetHobbyLevel(int id)
{
    const Ref<Hobby2> hobby = FindHobby(id);
    return hobby ? hobby->Level.Value() : 0;
}

AsyncTask HobbyPanel::Init()
{
    Activity::Pictures pictures;
    co_await pictures.Load();
    // Without pictures no rows are made, and Hobbies stays as it was.
    if (!pictures.IsLoaded())
        co_return;

    HobbyAvatar& viewer = *Get<HobbyAvatar>();
    viewer.Idle1 = pictures.Idle(1);
    viewer.Idle2 = pictures.Idle(2);

    Hobbies.clear();
    const std::vector<short>& ids = Universe::Hobbies().Keys();
    // The set drops repeated ids and sorts them: keys 3, 1, 3 give rows 1 and 3.
    for (const short id : std::set(ids.begin(), ids.end()))
    {
        Hobby2& row = *HobbyPrefab.Instantiate(At("Scroll View/Content Panel")).Get<Hobby2>();
        row.Init(Universe::Hobbies()[id]);
        row.HobbySprite1 = pictures.Busy("HOBBY_" + row.Data->SpriteKey, 1);
        row.HobbySprite2 = pictures.Busy("HOBBY_" + row.Data->SpriteKey, 2);
        Hobbies[id] = row;
    }
}

} // namespace heartwick
