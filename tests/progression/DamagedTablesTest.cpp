/*
 * Damages two job rows and one hobby row, then plays a middle game over them: the three are left
 * out, while the tabs and the other hobbies go on working.
 */
#include "core/hub/GameState.h"
#include "driver/Driver.h"
#include "progression/hobbies/Hobby2.h"
#include "progression/hobbies/HobbyPanel.h"
#include "progression/jobs/JobPanel.h"
#include "support/EditedContent.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

TEST(DamagedTables, TheGameGoesOnWithoutTheBadJobsAndHobbyAndKeepsTheirSavedLevels)
{
    // Edited before the Driver exists, so that the game reads the damaged tables from the start.
    const EditedContent content;
    content.EditTable("Jobs", "Cup Rinser``", "Cup Rinser``-");
    content.EditTable("Jobs", "Candle Shop`1`", "Candle Shop`one`");
    content.EditTable("Hobbies", "2`Stamina`", "2`Stamina`x");
    Driver game;
    game.Play(R"(allow "Tea Room|Stamina|Candle Shop|not in this game|can't pass level"
                 include middle-game.inc
                 ready)");
    EXPECT_FALSE(JobPanel::FindJob(1) || JobPanel::FindJob(2));
    EXPECT_FALSE(HobbyPanel::FindHobby(2));

    for (const char* tab : {"JobsBTN", "HobbyBTN", "SkillsBTN", "GirlsBTN"})
    {
        game.Find(std::string("Bottom UI/") + tab)->Get<Button>()->OnClick.Invoke();
        game.Wait(1);
    }
    game.Away(3600);
    game.Wait(2);
    EXPECT_GT(HobbyPanel::GetHobbyLevel(3), 15);
    game.Close();
    // Job 2 and hobby 2 were never loaded, yet their levels must still be in the save after
    // closing.
    game.Play("expect saved Job2Level = 6\nexpect saved Hobby2Level = 16");
}

} // namespace
} // namespace heartwick
