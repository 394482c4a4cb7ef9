/*
 * Checks small helpers against fixed answers, from colours, names and bit masks to coupon codes
 * and memory classes. Three cases need more around them: the event case fills the shared Universe
 * table, the link case points the shared configuration at a script of its own, and the loading
 * screen case builds its node in a Headless engine.
 */
#include "core/hub/Utilities.h"

#include "core/data/EventData.h"
#include "core/data/GirlName.h"
#include "core/data/Universe.h"
#include "core/hub/CouponCode.h"
#include "core/hub/DeviceInfo.h"
#include "core/hub/LoadingScreen.h"
#include "engine/storage/Files.h"
#include "platform/Config.h"
#include "platform/UrlOpener.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

#include <thread>

namespace heartwick
{
namespace
{

using namespace Utilities;

TEST(Utilities, Colours)
{
    // Hex colours need the # and six digits; the other forms here give white. 0x80 is 128 of 255,
    // hence 0.50196. An HSV hue wraps, so -1/3 counts as 2/3, blue, and half saturation lifts red
    // and green to 0.5.
    const std::pair<Color, Color> cases[] = {
        {ColorFromHex("#ff8000"), {1, 0.50196f, 0}},
        {ColorFromHex("FF8000"), {1, 1, 1}},
        {ColorFromHex("#f80"), {1, 1, 1}},
        {HSV2RGB(1.f / 12, 1, 1), {1, 0.5f, 0}},
        {HSV2RGB(-1.f / 3, 0.5f, 1), {0.5f, 0.5f, 1}},
        {HSV2RGB(0.3f, 0, 0.4f), {0.4f, 0.4f, 0.4f}},
        {HSL2RGB(0.5f, 1, 0.75f), {0.5f, 1, 1}},
        {HSL2RGB(1, 1, 0.25f), {0.25f, 0.25f, 0.25f}},
    };
    // The number printed on failure counts Color objects, two to a row: 6 means the fourth row.
    for (const auto& [color, expected] : cases)
        for (const auto channel : {&Color::R, &Color::G, &Color::B, &Color::A})
            EXPECT_NEAR(color.*channel, expected.*channel, 1e-4) << &color - &cases[0].first;
}

TEST(Utilities, NamesAreMatchedInAnyCase)
{
    EXPECT_EQ(GetGirlFromString("vIREVIDOZURE"), GirlName::Virevidozure);
    EXPECT_EQ(GetGirlFromString("nobody"), GirlName::Unknown);
}

TEST(Utilities, BitMasks)
{
    // Ones fill up from the lowest bit of the first byte: 10 is 8 + 2, so 0xff, 0x03, 0. Asking
    // for 20 in one byte stops at 8.
    EXPECT_EQ(CreateBitMask(3, 10), (std::vector<std::uint8_t>{0xff, 0x03, 0}));
    EXPECT_EQ(CreateBitMask(1, 20), std::vector<std::uint8_t>{0xff});
}

TEST(Utilities, TheLatestEventIsOneThatHasStarted)
{
    const auto add = [](short id, double daysFromNow) {
        const auto event = std::make_shared<EventData>();
        event->EventID = id;
        event->StartTimeUTC = Clock::UtcNow().AddDays(daysFromNow);
        Universe::Events.Add(id, event);
    };
    add(135, -9);
    add(141, 1);
    // The answer can be an id that was not added: 137, with 135 begun nine days ago. 141 begins
    // tomorrow and does not count.
    EXPECT_EQ(GetLatestLTEID(), 137);
    add(140, -1);
    EXPECT_EQ(GetLatestLTEID(), 140);
}

TEST(Utilities, CouponCodesLoseTheirCapitalsAndTheBlanksAroundThem)
{
    EXPECT_EQ(NormalizeCouponCode(" \u200b Warm WELCOME\r\n\u200b"), "warm welcome");
    EXPECT_EQ(NormalizeCouponCode("\u200b"), "");
}

TEST(DeviceInfo, MemoryClassesIncludeTheirThreshold)
{
    using enum DeviceInfo::DeviceMemoryClass;
    for (const auto& [megabytes, expected] : {std::pair{1024, UltraLow}, {1025, Low}, {3072, Low}, {3073, High}})
        EXPECT_EQ(DeviceInfo::MemoryClass(megabytes), expected) << megabytes;
}

TEST(Links, OnlyWebAndMailAddressesAreOpenedAndNoShellSeesThem)
{
    const TemporaryFolder folder;
    const std::filesystem::path opener = folder.Path() / "opener";
    // The rename comes last, so the wait below cannot find a half-written file.
    WriteFileAtomically(opener, "#!/bin/sh\nprintf %s \"$1\" > \"$0.part\" && mv \"$0.part\" \"$0.got\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    platform::GetConfig().UrlOpener = opener;

    for (const char* url : {"file:///etc/passwd", "--help", "javascript:alert(1)", ""})
        EXPECT_FALSE(platform::OpenUrl(url)) << url;

    // A shell would expand $(id) and split at the semicolon; the opener must get the text
    // unchanged, as one argument.
    const std::string url = "https://quillmere.example/?a=$(id); b";
    ASSERT_TRUE(platform::OpenUrl(url));
    for (int tries = 0; tries < 3000 && !exists(folder.Path() / "opener.got"); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(ReadFile(folder.Path() / "opener.got"), url);
}

TEST(LoadingScreen, WeighsItsJobsAndHidesWhenTheLiveOnesAreDone)
{
    Headless engine;
    Node& node = engine.Build(
        R"(<Node name="Loading"><LoadingScreen ProgressText="." ProgressSlider="."/><Label/><SliderBar/></Node>)");
    LoadingScreen& screen = *node.Get<LoadingScreen>();
    int completions = 0;
    screen.OnComplete.AddListener(Static, [&] { ++completions; });
    EXPECT_THROW(screen.AddLoad(0), std::invalid_argument);

    const int light = screen.AddLoad(1);
    const int heavy = screen.AddLoad(3);
    screen.UpdateLoad(heavy, 1.5f);
    screen.UpdateLoad(light, 2);
    screen.CompleteLoad(heavy);
    engine.Frame();
    // 1.5 of a total weight of 4. The 2 reported for the light job is above its weight of 1 and
    // adds nothing, and completing the heavy job does not lift its 1.5 to 3.
    EXPECT_EQ(screen.ProgressSlider->Value(), 0.375f);
    EXPECT_EQ(screen.ProgressText->Text(), "37.5 %");
    EXPECT_TRUE(node.ActiveSelf());

    // Without the light job, the completed heavy one is all that is left, so the screen finishes,
    // and its job numbers begin at 0 again.
    screen.RemoveLoad(light);
    engine.Run(1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(node.ActiveSelf());
    EXPECT_EQ(screen.AddLoad(1), 0);
}

} // namespace
} // namespace heartwick
