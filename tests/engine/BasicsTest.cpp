/*
 * Checks the basics that other code rests on: number conversion, Base64, UTF-16 units, dates,
 * sound timing, particle limits and missing resources. The first four tests call plain functions;
 * the others build a small tree in a Headless engine and move time on by frames or seconds, with
 * no real waiting for a device.
 */
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Resources.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

TEST(Numbers, StopAtTheEdgesOfTheirTypes)
{
    // The input is two to the 63rd, one more than the type can hold.
    EXPECT_EQ(SaturateCast<std::int64_t>(9223372036854775808.0), INT64_MAX);
    EXPECT_EQ(SaturateCast<int>(-INFINITY), INT32_MIN);
    EXPECT_EQ(SaturateCast<int>(NAN), 0);
    EXPECT_EQ(SaturateCast<int>(-2.9), -2);
    // The product is too large but negative, so it stops at the lower edge.
    EXPECT_EQ(SaturatingMultiply<std::int64_t>(INT64_MAX, -2), INT64_MIN);
    EXPECT_EQ(WrappingAdd(INT32_MAX, 1), INT32_MIN);
    EXPECT_EQ(ParseNumber<int>(" +12 "), 12);
    // The last text is one more than the largest int; a number too large is refused here, not cut
    // to the edge.
    for (const char* text : {"", "12x", "1.5", "+-1", "2147483648"})
        EXPECT_FALSE(ParseNumber<int>(text)) << text;
}

TEST(Base64, RefusesWhatIsNotBase64)
{
    EXPECT_EQ(ToBase64("GameStateMoney"), "R2FtZVN0YXRlTW9uZXk=");
    // A line break inside the text is passed over.
    EXPECT_EQ(FromBase64("R2Ft\nZVN0YXRlTW9uZXk="), "GameStateMoney");
    EXPECT_EQ(FromBase64(""), "");
    // In turn: a length not divisible by four, a letter outside the alphabet, padding in the
    // middle, and nothing but padding.
    for (const char* text : {"R2F", "R2F!", "R=Ft", "===="})
        EXPECT_FALSE(FromBase64(text)) << text;
}

TEST(Utf16Units, CountALetterBeyondTheFirstPlaneTwiceAndEachStrayByteOnce)
{
    // A broken sequence gives one 0xFFFD for each stray byte, and the ASCII letter after a cut one
    // is kept. The emoji is U+1F600: less 0x10000 it is 0xF600, whose upper ten bits, 0x3D, give
    // 0xD83D and whose lower ten, 0x200, give 0xDE00.
    const struct
    {
        const char* What;
        std::string_view Code;
        std::vector<std::uint16_t> Units;
    } cases[] = {
        {"nothing", "", {}},
        {"ASCII", "gift 25", {103, 105, 102, 116, 32, 50, 53}},
        {"letters of two and three bytes", "é€", {0xE9, 0x20AC}},
        {"a letter beyond the first plane, as two units", "a😀", {97, 0xD83D, 0xDE00}},
        {"the last letter there is", "\xf4\x8f\xbf\xbf", {0xDBFF, 0xDFFF}},
        {"a letter cut short, then ASCII", "\xc3z", {0xFFFD, 122}},
        {"a stray continuation byte", "\x80", {0xFFFD}},
        {"an overlong slash", "\xc0\xaf", {0xFFFD, 0xFFFD}},
        {"a surrogate written as UTF-8", "\xed\xa0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},
        {"past the last plane", "\xf4\x90\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},
    };
    for (const auto& [what, code, units] : cases)
        EXPECT_EQ(ToUtf16Units(code), units) << what;
}

TEST(DateTime, CountsTicksFromTheYearOne)
{
    // A tick is 100 nanoseconds: 730119 days of 864000000000 ticks each.
    EXPECT_EQ(DateTime::FromDate(2000, 1, 1).Ticks, 630'822'816'000'000'000);
    EXPECT_EQ(DateTime::FromDate(2028, 2, 28, 23).AddHours(2).ToIso(), "2028-02-29T01:00:00Z");
    // The offset is taken off, so 13:00 at +01:00 is 12:00 UTC.
    EXPECT_EQ(DateTime::ParseIso("2027-01-04T13:00:00.5+01:00"), DateTime::FromDate(2027, 1, 4, 12).AddSeconds(0.5));
    EXPECT_EQ(DateTime::ParseIso("2027-01-04"), DateTime::FromDate(2027, 1, 4));
    EXPECT_EQ(DateTime::ParseIso(" 2027-01-04 12:00:00Z"), DateTime::FromDate(2027, 1, 4, 12));
    EXPECT_FALSE(DateTime::ParseIso("2027-02-30"));
    // Fields far out of range must be refused and not wrap round: 65536 hours cut to 16 bits would
    // read as midnight. An offset needs two digits for its hour, and a date without a time takes
    // no Z.
    for (const std::string& text : std::initializer_list<std::string>{
             "2034-01-09T65536:00:00Z", "2036-2147483647-07T00:00:00Z", "32767-07-08T00:00:00Z",
             "2027-01-04T12:00:00." + std::string(400, '9'), "2027-01-04T12:00:00+1:00", "2027-01-04Z"})
        EXPECT_FALSE(DateTime::ParseIso(text)) << text;
    // Sums stop at the ends of the calendar: the year 9999 above, and below the default value,
    // which is the earliest date.
    EXPECT_EQ(DateTime{}.AddDays(1e300).Year(), 9999);
    EXPECT_EQ(DateTime{}.AddDays(-1), DateTime{});
}

TEST(AudioSource, KeepsTimeWithoutADevice)
{
    Headless engine;
    AudioSource& source = *engine.Build("<Node><AudioSource/></Node>").Get<AudioSource>();
    source.Clip = std::make_shared<AudioClip>("second", "", 1.0f);
    source.PlayDelayed(0.5f);
    engine.Run(1);
    source.Pause();
    engine.Run(5);
    source.Resume();
    engine.Run(0.3);
    EXPECT_TRUE(source.IsPlaying());
    engine.Run(0.4);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(ParticleSystem, KeepsToItsLimitAndLetsTheGameEndParticles)
{
    Headless engine;
    auto& system =
        *engine.Build(R"(<Node><ParticleSystem burst="8" max="10" lifetime="1"/></Node>)").Get<ParticleSystem>();
    // The burst of 8 and 5 more would make 13, but the limit keeps 10. The one whose lifetime is
    // set to zero goes with the next frame, which leaves 9.
    system.Play();
    system.Emit(5);
    system.Particles()[0].RemainingLifetime = 0;
    engine.Frame();
    EXPECT_EQ(system.Particles().size(), 9U);
    engine.Run(1);
    EXPECT_FALSE(system.IsPlaying());
}

TEST(Resources, AMissingPictureSoundOrFontIsToldOnceAndTheGameGoesOn)
{
    Headless engine;
    const ErrorLog log;
    Node& node = engine.Build(R"(<Node><Image/><AudioSource/><Node name="Text" size="400 100">
        <Label font="nowhere">Hi</Label></Node></Node>)");
    Renderer renderer(135, 240);
    // Each round asks for the same missing things again, and the changed text makes the label show
    // new letters in its missing font.
    for (const char* text : {"Hi", "Hello", "Hey"})
    {
        node.Get<Image>()->SetSprite(Resources::LoadSprite("nowhere"));
        node.Get<AudioSource>()->Clip = Resources::LoadAudio("nowhere");
        node.Get<AudioSource>()->Play();
        node.Get<AudioSource>()->PlayOneShot(Resources::LoadAudio("nowhere"));
        node.At<Label>("Text").SetText(text);
        engine.Frame();
        renderer.Draw();
    }
    // One error each for the picture, the sound and the font, not one for each of the three
    // rounds.
    EXPECT_EQ(log.Errors.size(), 3U);
    for (const char* message : {"sprite \"nowhere\"", "sound \"nowhere\"", "font \"nowhere\""})
        EXPECT_TRUE(log.Has(message)) << message;
    EXPECT_FALSE(node.Get<AudioSource>()->IsPlaying());
    // The label still measures its text, though its font was not found.
    EXPECT_GT(node.At<Label>("Text").PreferredWidth(), 0);
}

} // namespace
} // namespace heartwick
