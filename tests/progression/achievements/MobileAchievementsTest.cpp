/*
 * Tests which achievements are reported to the platform's games service, and when. The fixture
 * signs in and then initialises a MobileAchievements of its own beside the running game. The tests
 * change the game's counters, call CheckAchievements and compare the ids that the service holds as
 * completed.
 */
#include "progression/achievements/MobileAchievements.h"

#include "core/economy/PlayerResources.h"
#include "core/hub/GameState.h"
#include "driver/Driver.h"
#include "platform/Config.h"
#include "platform/GamesServices.h"
#include "progression/hobbies/Hobby2.h"
#include "progression/jobs/Job2.h"
#include "romance/character/Girl.h"
#include "support/Characters.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

using platform::GamesServices::LoadCompletedAchievements;
using Ids = std::vector<std::string>;

struct MobileAchievementsTest : testing::Test
{
    MobileAchievementsTest()
    {
        // The code is set before the sign-in, and the sign-in comes before Init.
        platform::GetConfig().GamesServicesCode = "a player's secret";
        game.Play("include after-tutorial.inc");
        platform::GamesServices::SignIn();
        achievements.Init();
    }

    Driver game;
    MobileAchievements achievements;
};

TEST_F(MobileAchievementsTest, EachIsReportedOnceItsMarkIsPassed)
{
    // Every value stands exactly on its mark, which is not enough: cash, dates and time have to go
    // past it.
    PlayerResources::SetCash(1'000'000);
    GameState::DateCount = 100;
    GameState::TotalTime = 6000;
    Girl::FindGirl(CharacterNamed("Diduvive"))->SetLove(7);
    // Jobs that need a DLC stay at level 0 even in the second pass, so ACH_JOBS must not wait for
    // them. The first job is then put one level short, which alone holds the achievement back.
    for (const Ref<Job2>& job : Job2::ActiveJobs)
        job->Level = job->Data->UnlockDLC > 0 ? 0 : job->MaxLevel();
    --Job2::ActiveJobs.front()->Level;
    achievements.CheckAchievements();
    EXPECT_EQ(LoadCompletedAchievements(), Ids{});

    PlayerResources::SetCash(1'000'001);
    ++GameState::DateCount;
    ++GameState::TotalTime;
    Girl::FindGirl(CharacterNamed("Diduvive"))->SetLove(8);
    ++Job2::ActiveJobs.front()->Level;
    for (const Ref<Hobby2>& hobby : Hobby2::ActiveHobbies)
        hobby->Level.Set(hobby->Data->MaxLevel);
    achievements.CheckAchievements();
    // The ids are compared in order, so the order of reporting counts too.
    EXPECT_EQ(LoadCompletedAchievements(),
              (Ids{"ACH_BANK", "ACH_DATES", "ACH_JOBS", "ACH_HOBBIES", "ACH_TIME", "ACH_LOVER_DUVARORI"}));
}

TEST_F(MobileAchievementsTest, WhatThePlatformListsIsNotReportedAgainAndBadListsChangeNothing)
{
    game.Play("allow \"Failed to parse achievements\"");
    // The closing bracket is missing, so the whole list is dropped, and ACH_DATES is not taken as
    // completed.
    achievements.OnAchievementsLoaded(R"([{"id": "ACH_DATES", "completed": true})");
    // Entries that are no objects, have a numeric id or an unknown one are skipped without losing
    // the rest. ACH_BANK is listed as completed, so 2e6 in cash reports nothing; ACH_DATES is
    // listed as open and is still reported.
    achievements.OnAchievementsLoaded(R"([null, 3, {"id": 4}, {"id": "ACH_NONE", "completed": true},
        {"id": "ACH_DATES", "completed": false}, {"id": "ACH_BANK", "completed": true}])");

    PlayerResources::SetCash(2e6);
    GameState::DateCount = 101;
    achievements.CheckAchievements();
    EXPECT_EQ(LoadCompletedAchievements(), Ids{"ACH_DATES"});
}

TEST_F(MobileAchievementsTest, TheMoreMenuOpensThePlatformsList)
{
    // Nothing here calls CheckAchievements, so the game itself has to report the dates by the time
    // the list is shown.
    GameState::DateCount = 101;
    game.Play(R"(tap "Top UI/More Button"
                 wait 1
                 tap "Popups/More/More Panel/Show Achievements"
                 expect shown "Popups/Platform Achievements/Dialog/Scroll View/Content Panel/ACH_DATES/Check"
                 expect hidden "Popups/Platform Achievements/Dialog/Scroll View/Content Panel/ACH_BANK/Check")");
}

} // namespace
} // namespace heartwick
