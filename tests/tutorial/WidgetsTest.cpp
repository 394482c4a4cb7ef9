/*
 * Runs two small widgets in a headless engine, without the game. The spinner tests step through
 * time second by second and compare its texts, and the arrow test checks one computed position.
 */
#include "support/Headless.h"
#include "tutorial/SillyLoadingSpinner.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

class LoadingSpinner : public testing::Test
{
protected:
    // The texts that it shows in that time, in order.
    std::vector<std::string> Watch(int seconds)
    {
        // Looks once a second and keeps a text only when it differs from the one before, so a text
        // that stays for ten seconds is listed once.
        std::vector<std::string> texts;
        for (int second = 0; second < seconds; ++second)
        {
            engine.Run(1);
            if (texts.empty() || texts.back() != label.Text())
                texts.push_back(label.Text());
        }
        return texts;
    }

    Headless engine;
    SillyLoadingSpinner& spinner =
        engine.Build(R"(<Node name="Loading" prefab="loading_spinner"/>)").At<SillyLoadingSpinner>(".");
    // The members are initialized in this order: the engine builds the spinner, and the label is
    // found within it.
    Label& label = spinner.At<Label>("Text");
};

TEST_F(LoadingSpinner, FadesInAndApologisesWithoutMentioningASkipThatItLacks)
{
    spinner.Init();
    engine.Run(0.4);
    EXPECT_EQ(label.Alpha(), 0);
    EXPECT_EQ(Watch(70), (std::vector<std::string>{
                             "Loading...", "Taking longer than usual...", "Pretty sure something bad happened...",
                             "Do you have slow internet?", "Maybe our server is broken :(", "Sorry about that..."}));
    EXPECT_EQ(label.Alpha(), 1);
}

TEST_F(LoadingSpinner, OffersASkipAfterEightSecondsOfEachWait)
{
    int offers = 0;
    spinner.OnShowSkip = {Static, [&] { ++offers; }};
    spinner.Init();
    EXPECT_EQ(Watch(9).back(), "You can skip if you'd like...");
    // 49 seconds into the same wait the text has moved on, but the skip was offered only once.
    EXPECT_EQ(Watch(40).back(), "Try skipping with the button above");
    EXPECT_EQ(offers, 1);

    // A second Init starts a new wait, with its first text and an offer of its own.
    spinner.Init();
    EXPECT_EQ(Watch(9).front(), "Loading...");
    EXPECT_EQ(offers, 2);
}

TEST(TutorialArrow, BobsAlongOneAxisAroundItsPlace)
{
    Headless engine;
    const Node& arrow = engine.Build(R"(<Node name="Arrow" pos="100 50"><TutorialArrow Horizontal="true"/></Node>)");
    engine.Frame(0.25);
    // A quarter of a second gives a phase of 1.0, so x is about 105.89.
    EXPECT_NEAR(arrow.LocalPosition().x, 100 + 7 * std::sin(1.0), 1e-3);
    EXPECT_EQ(arrow.LocalPosition().y, 50);
}

} // namespace
} // namespace heartwick
