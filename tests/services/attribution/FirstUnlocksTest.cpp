#include "services/attribution/FirstUnlocks.h"

#include "conversations/PhoneFixtures.h"
#include "conversations/phone/Cellphone.h"
#include "core/data/Universe.h"
#include "core/save/PlayerPrefs.h"
#include "platform/Config.h"
#include "romance/SmallUniverse.h"
#include "romance/screen/Girls.h"
#include "services/attribution/EventForwarders.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

std::vector<std::string> QueuedCounts()
{
    std::vector<std::string> counts;
    for (const AdjustEventManager::AdjustEvent& event : AdjustEventManager::TakeQueued())
    {
        EXPECT_EQ(event.EventName, "adjust.contacts");
        counts.push_back(event.EventParams.contains("Count") ? event.EventParams.at("Count") : "none");
    }
    return counts;
}

// The firsts are kept in the save, as bits by id or roster position. Only the contacts' count has a token at the
// service, and it says how many contacts were unlocked so far; a universe that reports no progress keeps and tells
// nothing.
TEST(FirstUnlocks, EachFirstIsKeptOnceAndTheContactsAreCounted)
{
    Headless game;
    platform::GetConfig().ContactsUnlockedToken = "contacts";
    // Composing the game again must not tell a first twice.
    FollowFirstUnlocks();
    FollowFirstUnlocks();
    UniverseData universe = SmallUniverse();
    const PackagePtr package = Sheets({});
    const PhoneModel dado(*package, Contact("1`Dado`yes`None``0"), universe);
    const PhoneModel revuv(*package, Contact("2`Revuv`yes`None``0"), universe);
    const PhoneModel zodav(*package, Contact("3`Zodav`yes`None``0"), universe);
    AdjustEventManager::TakeQueued();

    for (const PhoneModel* contact : {&dado, &dado, &revuv, &dado, &revuv})
        Cellphone::OnUnlockedContactListed.Invoke(*contact);
    EXPECT_EQ(QueuedCounts(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(PlayerPrefs::GetLong("GameStatePFsUnlocked", 0, true), 0b110);

    for (const GirlName girl : {GirlName::Revuv, GirlName::Zodav, GirlName::Revuv})
    {
        Girls::OnGirlUnlocked.Invoke(girl);
        Girls::OnLoverReached.Invoke(girl);
    }
    EXPECT_EQ(QueuedCounts(), std::vector<std::string>{});
    EXPECT_EQ(PlayerPrefs::GetLong("GameStateGirlsUnlocked", 0, true), 0b110);
    EXPECT_EQ(PlayerPrefs::GetLong("GameStateGirlsLover", 0, true), 0b110);

    Universe::MainRules.ReportsProgress = false;
    Cellphone::OnUnlockedContactListed.Invoke(zodav);
    Girls::OnGirlUnlocked.Invoke(GirlName::Dado);
    EXPECT_EQ(QueuedCounts(), std::vector<std::string>{});
    EXPECT_EQ(PlayerPrefs::GetLong("GameStatePFsUnlocked", 0, true), 0b110);
    EXPECT_EQ(PlayerPrefs::GetLong("GameStateGirlsUnlocked", 0, true), 0b110);
}

} // namespace
} // namespace heartwick
