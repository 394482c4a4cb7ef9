#include "conversations/date/DialogueManager.h"
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "driver/Driver.h"
#include "romance/character/Girl.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

// What a date left behind, as the main scene finds it when it starts.
void LeaveResult(std::int64_t affection, GirlName who, std::set<std::int16_t> achievements)
{
    DialogueManager::AwardedAffection = affection;
    DialogueManager::AwardBoyName = who;
    DialogueManager::AwardedAchievements = std::move(achievements);
}

TEST(PostDateAffectionAward, PaysTheAffectionAndCompletesTheAchievementsOnce)
{
    Driver game;
    LeaveResult(40, GirlName::Dado, {267, 268, 9999});
    game.Play("include after-tutorial.inc\nready\nwait 1");
    EXPECT_EQ(Girl::FindGirl(GirlName::Dado)->Hearts(), 40);
    EXPECT_EQ(DialogueManager::AwardedAffection, 0);
    EXPECT_TRUE(DialogueManager::AwardedAchievements->empty()) << "an id nobody has is dropped with the rest";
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
    LeaveResult(40, GirlName::Unknown, {});
    game.Play("include after-tutorial.inc\nready\nwait 1");
    EXPECT_EQ(DialogueManager::AwardedAffection, 0);
    EXPECT_EQ(Girl::FindGirl(GirlName::Dado)->Hearts(), 0);
}

} // namespace
} // namespace heartwick
