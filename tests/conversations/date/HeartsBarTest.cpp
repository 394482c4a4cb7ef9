#include "conversations/date/DateAnimator.h"
#include "conversations/date/DialogueManager.h"
#include "conversations/date/HeartsController.h"
#include "driver/Driver.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

// The screen's pixels at the size of the screenshots, to which the canvas is scaled by half.
constexpr int ShotWidth = CanvasWidth / 2;
constexpr int ShotHeight = CanvasHeight / 2;
// A full heart is many pixels across; the stroke of an empty one, or a spark, only a few.
constexpr int NarrowestHeart = 12;

bool IsColour(std::uint32_t pixel, Color colour)
{
    // Near enough for the smoothing within a shape, far from every blend of it with the bar behind.
    constexpr int Tolerance = 24;
    const auto channel = [pixel](int shift) { return static_cast<int>((pixel >> shift) & 0xFF); };
    const auto wanted = [](float value) { return static_cast<int>(std::lround(value * 255)); };
    return std::abs(channel(16) - wanted(colour.R)) <= Tolerance &&
           std::abs(channel(8) - wanted(colour.G)) <= Tolerance && std::abs(channel(0) - wanted(colour.B)) <= Tolerance;
}

// How many shapes of a full heart's colour stand apart along the hearts' middle, as the player would count them.
int CountedHearts(const Renderer& screen, int row, Color full)
{
    int counted = 0;
    int run = 0;
    for (int x = 0; x <= ShotWidth; ++x)
    {
        if (x < ShotWidth && IsColour(screen.RgbAt(x, row), full))
            ++run;
        else
        {
            counted += run >= NarrowestHeart;
            run = 0;
        }
    }
    return counted;
}

// At every mood of Revuv's date, from none to the top, each full heart on the bar can be told from the next: as many
// shapes of the full heart's colour stand along the bar as hearts show full.
TEST(HeartsBar, ShowsEachFullHeartApartAtEveryMood)
{
    Driver game;
    game.Play("include dates/enter.inc");
    Node& bar = *game.Find("Hearts Bar");
    const Ref<HeartsController> hearts = bar.Get<HeartsController>();
    ASSERT_TRUE(hearts && hearts->HeartsContainer && hearts->Manager);
    Node& container = *hearts->HeartsContainer;
    const Color full = container.Child(0).At<Image>(".").GetColor();

    std::set<int> counts;
    for (int mood = 0; mood <= hearts->Manager->MaxMood; ++mood)
    {
        hearts->OnMoodChanged(mood);
        // The fill, the bar's flight out and the sparks of a new heart are over by then.
        game.Wait(7);
        bar.SetAnchoredPosition(bar.At<DateAnimator>(".").OnscreenPosition);
        game.Frame();

        int shownFull = 0;
        for (int i = 0; i < container.ChildCount(); ++i)
            shownFull += container.Child(i).At<Image>(".").GetSprite() == hearts->HeartFull;
        counts.insert(shownFull);

        Renderer screen(ShotWidth, ShotHeight);
        screen.Draw();
        screen.Draw();
        const int row = static_cast<int>(std::lround(CanvasHeight / 2 - container.Child(0).WorldRect().Center().y) / 2);
        EXPECT_EQ(CountedHearts(screen, row, full), shownFull) << "at mood " << mood;
    }
    EXPECT_EQ(counts.size(), static_cast<std::size_t>(container.ChildCount() + 1)) << "every count from none to all";
}

} // namespace
} // namespace heartwick
