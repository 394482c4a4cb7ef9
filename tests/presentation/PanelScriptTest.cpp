/*
 * Calls the tab handlers of a running game directly and reads back from the scene which button is
 * coloured and which panel is open. The fixture plays a shared script past the tutorial and then
 * takes the panel script from the current game state, so both tests start from the same place. Lit
 * buttons are gathered into a list and compared whole, which also catches an old tab that keeps
 * its colour when a new one is chosen.
 */
#include "presentation/navigation/PanelScript.h"
#include "core/hub/GameState.h"
#include "driver/Driver.h"
#include "tutorial/IntroScreen.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

class Tabs : public testing::Test
{
protected:
    void SetUp() override
    {
        // Must come first, since the next line takes the panel script out of the game state that
        // this brings up.
        game.Play("include after-tutorial.inc");
        panels = GameState::currentState->Get<PanelScript>();
    }

    // The buttons whose touch area carries the selected colour.
    std::vector<std::string> Lit() const
    {
        std::vector<std::string> lit;
        for (const Ref<Node>& button : game.Find("Bottom UI")->Children())
            if (button->At<Image>("Touch").GetColor() == panels->BottomSelectedColor)
                lit.push_back(button->Name());
        return lit;
    }

    Driver game;
    Ref<PanelScript> panels;
};

TEST_F(Tabs, EachDoorLightsTheButtonAtItsPlace)
{
    std::vector<std::string> names;
    for (const Ref<Node>& button : game.Find("Bottom UI")->Children())
    {
        names.push_back(button->Name());
        EXPECT_TRUE(button->Find("Touch")) << button->Name();
    }
    // Comparing vectors checks the order as well as the names, because a door lights a place in
    // the bar.
    EXPECT_EQ(names, (std::vector<std::string>{"GirlsBTN", "JobsBTN", "HobbyBTN", "SkillsBTN", "ResetBTN", "GoalsBTN",
                                               "StoreBTN", "FlingsBTN", "EventsBTN", "ReturnBTN"}));

    const std::tuple<void (PanelScript::*)(), const char*, const char*> doors[] = {
        {&PanelScript::ClickJob, "JobsBTN", "Jobs"},
        {&PanelScript::ClickHobby, "HobbyBTN", "Hobbies"},
        {&PanelScript::ClickSkill, "SkillsBTN", "Stats/Achievements"},
        {&PanelScript::ClickReset, "ResetBTN", "Reset"},
        {&PanelScript::ClickStore, "StoreBTN", "Store Revamp"},
        {&PanelScript::ClickDiamonds, "StoreBTN", "Store Revamp"},
        // The shortcuts into the store light the place of the goals.
        {&PanelScript::ClickTimeblocks, "GoalsBTN", "Store Revamp"},
        {&PanelScript::ClickGirl, "GirlsBTN", "Girls"},
    };
    for (const auto& [door, button, panel] : doors)
    {
        ((*panels).*door)();
        game.Frame();
        EXPECT_EQ(Lit(), std::vector<std::string>{button}) << panel;
        EXPECT_TRUE(game.IsShown(panel)) << panel;
        EXPECT_TRUE(game.IsShown("Top UI")) << panel;
    }
}

TEST_F(Tabs, EarlyInTheTutorialTheStoreAndTheCharactersWait)
{
    // Starts from a known tab, so that a refused click shows as Jobs still being lit and open.
    panels->ClickJob();
    IntroScreen::SetTutorialState(IntroScreen::State::JobsActive);
    for (const auto door : {&PanelScript::ClickGirl, &PanelScript::ClickStore, &PanelScript::ClickDiamonds,
                            &PanelScript::ClickBundles, &PanelScript::ClickOutfits})
    {
        ((*panels).*door)();
        game.Frame();
        EXPECT_EQ(Lit(), std::vector<std::string>{"JobsBTN"});
        EXPECT_TRUE(game.IsShown("Jobs"));
    }
    // The shortcuts from characters, jobs and gifts have no gate.
    panels->ClickTimeblocks();
    // No frame is run between the click and this check, so the colour has to change within the
    // click itself.
    EXPECT_EQ(Lit(), std::vector<std::string>{"GoalsBTN"});
}

} // namespace
} // namespace heartwick
