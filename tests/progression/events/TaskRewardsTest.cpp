#include "core/economy/FreeTime.h"
#include "core/economy/PlayerResources.h"
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "driver/Driver.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/Fixtures.h"
#include "progression/events/TaskManager.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

TEST(TaskRewards, EachKindPaysWhatItSaysAndSaysSo)
{
    Driver game;
    game.Play("set GameStateDiamonds int 10\nset TimeMultiplier float 2\ninclude after-tutorial.inc");
    TaskManager& tasks = *TaskManager::Current();
    GameState& hub = *GameState::currentState;
    const Label& said = game.Find("Popups/Affection Milestone/Bottom Text")->At<Label>(".");

    struct Case
    {
        const char* Row;
        const char* Text;
        std::function<double()> Measure;
        double Gain;
    };
    const Case cases[] = {
        {"Sweep`14`1`Cash`5`0`20`0", "You earned $750.00 Million", PlayerResources::Cash, 750'000'000},
        {"Odd`14`1`Cash`2`0`20`0", "You earned $500", PlayerResources::Cash, 500},
        {"Glass`20`2`Diamond`3`2`0`0", "You earned 3 diamonds!", [] { return PlayerResources::Diamonds(); }, 3},
        {"Gem`20`2`Diamond`1`2`0`0", "You earned 1 diamond!", [] { return PlayerResources::Diamonds(); }, 1},
        {"Blocks`9`1`TimeBlock`2`1`0`0", "You earned 2 time blocks!", [] { return FreeTime::PurchasedTime(); }, 2},
        {"Block`9`1`TimeBlock`1`1`0`0", "You earned a time block!", [] { return FreeTime::PurchasedTime(); }, 1},
        {"Marrow`11`2`Reset`1`3`0`0", "You earned a +1 reset boost!", [&] { return hub.TimeMultiplier.Value(); }, 1},
    };
    for (const Case& c : cases)
    {
        const TaskData task(RowOf(c.Row));
        const double before = c.Measure();
        tasks.Claim(task);
        EXPECT_DOUBLE_EQ(c.Measure() - before, c.Gain) << c.Row;
        EXPECT_EQ(said.Text(), c.Text) << c.Row;
    }
    EXPECT_EQ(PlayerPrefs::GetInt("PurchasedTime"), FreeTime::PurchasedTime());
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("TimeMultiplier"), 3);

    // The skips say their time in the unit of their kind; a job's is given in minutes and shown in hours.
    for (const auto& [row, text] : {std::pair{"Kite`16`1`Job`120`0`45`0", "You earned a 2h job skip!"},
                                    {"Bunting`8`1`Hobby`30`0`30`0", "You earned a 30m hobby skip!"},
                                    {"Chairs`18`1`Time`30`1`0`0", "You earned a 30m time skip!"}})
    {
        tasks.Claim(TaskData(RowOf(row)));
        EXPECT_EQ(said.Text(), text);
    }
}

// The developer menu claims an event before its panel was ever opened: the popup still shows what was won, the picture
// of the event's reward kind (all of Vezuz's outfits, for event 2), not its sunburst alone.
TEST(TaskRewards, AnEventWonBeforeItsPanelOpensShowsItsPrize)
{
    Driver game;
    game.Play("include after-tutorial.inc");
    TaskManager::Current()->Claim(2, true, true, false);
    game.Wait(1);
    EXPECT_EQ(game.Find("Popups/Affection Milestone/Top Text")->At<Label>(".").Text(), "Event Complete!");
    ASSERT_TRUE(game.IsShown("Popups/Affection Milestone/Icon"));
    const SpritePtr prize = game.Find("Popups/Affection Milestone/Icon")->At<Image>(".").GetSprite();
    ASSERT_TRUE(prize);
    EXPECT_EQ(prize->Name(), "MissedEventOutfits");
}

} // namespace
} // namespace heartwick
