/*
 * Tests what the back key closes, and when it asks to quit instead. The fixture builds a small
 * tree of hidden views; a test shows some of them, presses the key and looks at which nodes are
 * still active. The order in the tree and the canvas layer decide which view is on top, so moving
 * a node in the markup changes what the tests mean.
 */
#include "presentation/navigation/BackButtonController.h"
#include "presentation/navigation/BackButtonView.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

class BackKey : public testing::Test
{
protected:
    // What the key does on a controller whose lock the test can't see.
    void Press()
    {
        // One press must do one thing. If the empty-stack handling has shown or hidden the quit
        // popup, the press is used up; otherwise it goes on to the views.
        const bool askedBefore = Shown("Quit");
        controller.HandleEmptyStack();
        if (Shown("Quit") == askedBefore)
            controller.ProcessBackButton();
    }

    // The order of the names is the order in which the views open.
    void Show(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            canvas.At(name).SetActive(true);
    }

    bool Shown(const char* name) const { return canvas.At(name).ActiveSelf(); }

    Headless game;
    // Later siblings are drawn above earlier ones, so Upper covers Lower and Locking. Raised comes
    // before them but lies on top through its layer.
    Node& canvas = game.Build(R"x(<Node>
        <BackButtonController QuitGamePopup="Quit" OnQuit="Node.Show(Gone)"/>
        <Node name="Quit" active="false"/>
        <Node name="Gone" active="false"/>
        <Node name="Handled" active="false"/>
        <Node name="Raised" active="false"><Canvas layer="Front UI"/><BackButtonView/></Node>
        <Node name="Locking" active="false"><BackButtonView LocksView="true"/></Node>
        <Node name="Lower" active="false"><BackButtonView/></Node>
        <Node name="Upper" active="false"><BackButtonView/></Node>
        <Node name="Overriding" active="false"><BackButtonView Override="Node.Toggle(../Handled)"/></Node>
        <Node name="Cancelling" active="false">
          <BackButtonView OnPop="Node.Show(../Handled); Node.Hide(.)" OnPopOnlyFromBackButton="true"/>
        </Node>
      </Node>)x");
    // Members are initialised in the order they are declared, so this has to stay below the
    // canvas.
    BackButtonController& controller = canvas.At<BackButtonController>(".");
};

TEST_F(BackKey, ClosesOneViewAtATimeThenAsksThenQuits)
{
    Show({"Lower", "Upper"});
    Press();
    EXPECT_TRUE(Shown("Lower") && !Shown("Upper"));
    Press();
    EXPECT_FALSE(Shown("Lower") || Shown("Quit"));
    // No view is open any more: this press asks, and the next one quits.
    Press();
    EXPECT_TRUE(Shown("Quit") && !Shown("Gone"));
    Press();
    EXPECT_TRUE(Shown("Gone") && !Shown("Quit"));
}

// What opens last may be drawn below what is open already, by its place in the tree or by its sorting layer.
TEST_F(BackKey, ClosesTheViewDrawnOnTopWhicheverOpenedLast)
{
    // Lower opens last but stands before Upper in the tree, so Upper is closed first.
    Show({"Upper", "Lower"});
    Press();
    EXPECT_TRUE(Shown("Lower") && !Shown("Upper"));

    // Lower is still open from above. Raised goes first, though Upper opened after it.
    Show({"Raised", "Upper"});
    Press();
    EXPECT_TRUE(!Shown("Raised") && Shown("Upper") && Shown("Lower"));
}

TEST_F(BackKey, ALockOpenedBelowAnotherViewWaitsUntilItIsOnTop)
{
    Show({"Upper", "Locking"});
    Press();
    EXPECT_FALSE(Shown("Upper") || Shown("Quit"));
    // The lock is on top now: its view stays open, and the key asks to quit as it does with no
    // view open.
    Press();
    EXPECT_TRUE(Shown("Locking") && Shown("Quit"));
}

TEST_F(BackKey, AViewHiddenUnderAnotherLeavesTheStackItself)
{
    Show({"Locking", "Upper"});
    // Hidden while Upper covers it, it must leave the stack from the middle; the press then closes
    // Upper and its lock has no say.
    canvas.At("Locking").SetActive(false);
    Press();
    EXPECT_FALSE(Shown("Upper") || Shown("Quit"));
}

TEST_F(BackKey, ALockHoldsOnlyWhileItsViewIsOnTop)
{
    Show({"Locking", "Upper"});
    Press();
    EXPECT_FALSE(Shown("Upper") || Shown("Quit"));
    Press();
    EXPECT_TRUE(Shown("Locking") && Shown("Quit"));
}

TEST_F(BackKey, AnOverrideRunsInPlaceOfPoppingEveryTime)
{
    // The override toggles the node, so shown after one press and hidden after two proves that it
    // ran both times, while both views stay open.
    Show({"Lower", "Overriding"});
    Press();
    EXPECT_TRUE(Shown("Handled"));
    Press();
    EXPECT_TRUE(!Shown("Handled") && Shown("Overriding") && Shown("Lower"));
}

TEST_F(BackKey, PopHandlingCanBeKeptForTheKeyAlone)
{
    Show({"Lower", "Cancelling"});
    // Hidden by code and not by the key, so OnPop must not run.
    canvas.At("Cancelling").SetActive(false);
    EXPECT_FALSE(Shown("Handled"));
    Show({"Cancelling"});
    // Now the key pops it: OnPop shows Handled and hides the view itself, and Lower beneath it is
    // left alone.
    Press();
    EXPECT_TRUE(Shown("Handled") && Shown("Lower"));

    int calls = 0;
    // The action takes the place of closing, so Lower is still open after the press.
    canvas.At<BackButtonView>("Lower").SetDoOnPopAction({Static, [&] { ++calls; }});
    Press();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Shown("Lower"));
}

} // namespace
} // namespace heartwick
