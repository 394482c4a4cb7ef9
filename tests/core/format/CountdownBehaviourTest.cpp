/*
 * Runs a countdown inside a started game and follows its label. The text is built from the time
 * left until EndDate, the object hides once that has passed, and the completion action waits for
 * the server's answer about the time.
 */
#include "core/format/CountdownBehaviour.h"

#include "core/hub/GameState.h"
#include "driver/Driver.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

class CountdownLabel : public testing::Test
{
protected:
    CountdownLabel()
    {
        // The game has to be running first, because the node is hung below currentState.
        game.Play("include after-tutorial.inc\nwait 1");
        Node& node = GameState::currentState->GetNode().CreateChild("Countdown");
        label = node.CreateChild("Text").Add<Label>();
        countdown = node.Add<CountdownBehaviour>();
    }

    Driver game;
    Ref<Label> label;
    Ref<CountdownBehaviour> countdown;
};

TEST_F(CountdownLabel, DropsTheDaysOnTheLastOneAndHidesAtTheEnd)
{
    countdown->EndDate = Clock::UtcNow().AddDays(1).AddSeconds(2.5);
    game.Frame();
    EXPECT_EQ(label->Text(), "1:00:00:02");
    // Of one day and 2.5 seconds, 3.2 seconds go by. Less than a day is left, so the text loses
    // its day part.
    game.Wait(3.2);
    EXPECT_EQ(label->Text(), "23:59:59");
    game.Play("away 86400\nwait 2");
    EXPECT_FALSE(game.IsShown("Countdown"));
}

TEST_F(CountdownLabel, AsksTheServerOnceHoweverManyFramesTheAnswerTakes)
{
    int completions = 0;
    countdown->OnCompleted = {Static, [&] { ++completions; }};
    countdown->EndDate = Clock::UtcNow();
    // The cached time is stale by now, and no answer comes until the next real frame.
    Clock::Advance(TimeSpan::FromHours(1));
    // These updates all run before an answer can arrive, so they must share one request; one each
    // would complete ten times.
    for (int frame = 0; frame < 10; ++frame)
        countdown->Update();
    game.Wait(0.5);
    EXPECT_EQ(completions, 1);
    // Nothing has moved EndDate on, so the countdown ends a second time.
    game.Wait(1);
    EXPECT_EQ(completions, 2);
}

} // namespace
} // namespace heartwick
