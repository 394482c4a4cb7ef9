#include "conversations/date/DateResult.h"
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "driver/Driver.h"
#include "romance/character/Girl.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

// Comes back from a date to the main scene, with what it earned.
void ReturnFromDate(Driver& game, DateResult result)
{
    game.Play("include after-tutorial.inc\nready");
    Scene::Load("HeartwickPortrait", std::move(result));
    game.Play("wait 0.1\nready\nwait 1");
}

TEST(PostDateAffectionAward, PaysTheAffectionAndCompletesTheAchievementsOnce)
{
    Driver game;
    ReturnFromDate(game, {.Boy = GirlName::Dado, .Affection = 40, .Achievements = {267, 268, 9999}});
    EXPECT_EQ(Girl::FindGirl(GirlName::Dado)->Hearts(), 40);
    EXPECT_FALSE(Scene::TakeHandover<DateResult>());
    game.Play("wait 6");
    EXPECT_EQ(PlayerPrefs::GetInt("ACH267"), 3);

    // Another start of the main scene pays nothing again.
    Scene::LoadNow("HeartwickPortrait");
    game.Play("ready\nwait 1");
    EXPECT_EQ(Girl::FindGirl(GirlName::Dado)->Hearts(), 40);
}

// A universe without him, such as a parallel event's, can't take his affection; kept, it would wait for ever.
TEST(PostDateAffectionAward, DropsTheAffectionOfACharacterWhoIsNotThere)
{
    Driver game;
    ReturnFromDate(game, {.Boy = GirlName::Unknown, .Affection = 40});
    EXPECT_EQ(Girl::FindGirl(GirlName::Dado)->Hearts(), 0);
}

} // namespace
} // namespace heartwick
