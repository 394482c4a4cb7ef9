/*
 * Drives the sounds and pictures of a date with small packages zipped in memory, so that no real
 * content is needed. The fixture builds a voice player under a headless engine and writes the
 * start and end of each talk into one list, and the tests compare that list or the log with what
 * they expect. Clips reach the player through Load, so a test that plays a line calls it first.
 * The later tests hand packages and pictures to the Spine loaders directly and check what a
 * refused load leaves behind.
 */
#include "conversations/date/AudioManager.h"
#include "conversations/date/DateAudioWidgets.h"
#include "conversations/date/ResourceLoaders.h"
#include "romance/dates/LazySpineLoader.h"
#include "support/Headless.h"
#include "support/Zip.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

using namespace std::string_literals;

// Four seconds of silence: mono, 8 bits, 8192 samples a second.
std::string SilentWav()
{
    // The s suffix keeps the zero bytes, where a plain literal would end at the first of them.
    // Unsigned 8-bit samples rest at 0x80, and 0x8000 of them at 8192 a second last 4 seconds.
    return "RIFF\x24\x80\0\0WAVEfmt \x10\0\0\0\1\0\1\0\0\x20\0\0\0\x20\0\0\1\0\x08\0"s + "data\0\x80\0\0"s +
           std::string(0x8000, '\x80');
}

struct DateAudioTest : testing::Test
{
    DateAudioTest()
    {
        Node& node =
            engine.Build(R"(<Node name="Voice"><AudioSource/><AudioManager AssetBundleName="nowhere"/></Node>)");
        voices = node.Get<AudioManager>();
        voices->OnTalkStart.AddListener(Static, [this](const std::string& who) { events.push_back("start " + who); });
        voices->OnTalkEnd.AddListener(Static, [this](const std::string& who) { events.push_back("end " + who); });
    }

    // The two clips differ in the case of their file names, so that requests can be tried in the
    // opposite case, and the text file is there to be refused without stopping the load.
    void Load() const
    {
        voices->TakeClips(*Package::FromBytes(Zip({{"package.name", "revuv/date_voice"},
                                                   {"RD_01.wav", SilentWav()},
                                                   {"rd_02.wav", SilentWav()},
                                                   {"Takes.txt", "not a clip\n"}})));
    }

    Headless engine;
    ErrorLog log{true};
    Ref<AudioManager> voices;
    std::vector<std::string> events;
};

TEST_F(DateAudioTest, AnswersClipRequestsWithoutRegardToCaseOnceTheClipsAreThere)
{
    std::vector<std::string> answers;
    const auto ask = [&](const std::string& id) {
        // The callback may run after ask has returned, so it holds its own copy of the id. The
        // list is taken by reference, as it outlives the requests.
        voices->RequestClip(id, {Static, [&answers, id](AudioClipPtr clip, bool found) {
                                     answers.push_back(id + (found && clip ? " found" : " missing"));
                                 }});
    };
    ask("rd_01");
    ask("RD_99");
    EXPECT_TRUE(answers.empty()) << "requests wait for the load";
    Load();
    // Waiting requests are answered in the order they were made, and an id that the package lacks
    // gets an answer too, so no caller is left waiting.
    EXPECT_EQ(answers, (std::vector<std::string>{"rd_01 found", "RD_99 missing"}));
    EXPECT_TRUE(log.Has("Invalid audio clip ID RD_99"));
    EXPECT_TRUE(std::ranges::any_of(log.Lines, [](const std::string& line) {
        return Contains(line, "Invalid asset type when loading revuv/date_voice: TextAsset");
    }));
    // After the load a request is answered at once.
    ask("RD_02");
    EXPECT_EQ(answers.back(), "RD_02 found");
    EXPECT_THROW(ask(""), std::invalid_argument);
    EXPECT_THROW(voices->RequestClip("RD_01", {}), std::invalid_argument);
}

TEST_F(DateAudioTest, ANewVoiceLineEndsEveryTalkBeforeItsOwnStarts)
{
    Load();
    voices->PlayVoiceover("rd_01", "Revuv");
    // One second into a four-second clip Revuv is still talking, so the next line has to cut him
    // off, and his end must come before Zivi's start.
    engine.Run(1);
    voices->PlayVoiceover("RD_02", "Zivi");
    EXPECT_EQ(events, (std::vector<std::string>{"start Revuv", "end Revuv", "start Zivi"}));
    engine.Run(5);
    EXPECT_EQ(events.back(), "end Zivi") << "a talk ends with its clip";
    events.clear();
    voices->CancelAll();
    EXPECT_EQ(events, (std::vector<std::string>{"end Revuv", "end Zivi"})) << "everyone who has spoken hears it";
    // The package has no such clip: the request is logged and nothing is thrown.
    voices->PlayVoiceover("RD_03", "Revuv");
    EXPECT_TRUE(log.Has("Invalid audio clip ID RD_03"));
}

TEST_F(DateAudioTest, AnEventSoundOutsideTheListIsLoggedAndNotPlayed)
{
    Node& node = engine.Build(R"(<Node name="Sounds"><AudioSource/><UISounds/>
        <Node name="Fanfare"><EventAudioTrigger Clips="ding; cling"/></Node></Node>)");
    const Ref<EventAudioTrigger> trigger = node.At("Fanfare").Get<EventAudioTrigger>();
    // Two names in Clips make 0 and 1 the valid indexes, so 1 is the last that passes and 2 the
    // first that fails.
    trigger->PlayClip(1);
    EXPECT_TRUE(log.Errors.empty());
    trigger->PlayClip(2);
    EXPECT_TRUE(log.Has("[EventAudioTrigger] Invalid clip index 2, must be in the range [0, 2)"));
}

TEST(LazySpineLoader, KeepsItsSpinnerTurningWhenThePackageLacksAPicture)
{
    Headless engine;
    ErrorLog log;
    Node& node = engine.Build(R"(<Node name="Pin-up"><LazySpineLoader AssetBundle="nowhere"/>
        <Node name="Spinner"/><Node name="Spine"><SkeletonGraphic/></Node></Node>)");
    // The atlas names the page a.png but the package holds no such picture. Build then returns
    // false, logs one error and leaves the spine hidden.
    const PackagePtr package = Package::FromBytes(Zip({{"package.name", "pinup"},
                                                       {"pinup.json", R"({"bones": [{"name": "root"}]})"},
                                                       {"pinup.txt", "page a.png 4 4\n"}}));
    EXPECT_FALSE(node.Get<LazySpineLoader>()->Build(*package));
    EXPECT_EQ(log.Errors, (std::vector<std::string>{"Could not load needed assets for animated girl pinup"}));
    EXPECT_TRUE(node.At("Spinner").ActiveSelf());
    EXPECT_FALSE(node.At("Spine").ActiveSelf());
    const float turned = node.At("Spinner").Rotation();
    engine.Run(0.5);
    // Half a second at that speed is 90 degrees, and the check asks for 80 to leave room for the
    // frame steps. Clockwise turning lowers the angle.
    EXPECT_LT(node.At("Spinner").Rotation(), turned - 80) << "clockwise, at 180 degrees a second";
}

} // namespace
} // namespace heartwick

namespace heartwick
{
namespace
{

TEST(SpineTextureResourceLoader, GivesThePagesTheirPicturesInOrderOrNoneAtAll)
{
    Headless engine;
    ErrorLog log;
    const Ref<SkeletonGraphic> graphic =
        engine.Build(R"(<Node name="Setting"><SkeletonGraphic/></Node>)").Get<SkeletonGraphic>();
    // The test shares the atlas with the skeleton, so it can see the pages change. The skeleton
    // draws only from the first page, yet both pages count when pictures are handed over.
    auto atlas = std::make_shared<TextureAtlas>(
        TextureAtlas::Parse("page day.png 8 8\nsea 0 0 8 8\npage sky.png 8 8\nsun 0 0 4 4\n"));
    graphic->SetSkeletonData(
        SkeletonData::Parse(R"({"bones": [{"name": "root"}], "slots": [{"name": "sea", "bone": "root",
        "attachment": "sea"}], "attachments": {"sea": {"sea": {}}}})",
                            atlas));
    graphic->Initialize();
    const auto picture = [](const char* name) { return std::make_shared<Sprite>(name, Shape{}, Vec2{8, 8}); };
    const SpritePtr night = picture("night"), stars = picture("stars");

    // Pictures are matched to pages by position, not by name: night goes to day.png and stars to
    // sky.png. One picture for two pages is refused before the first page is touched.
    EXPECT_FALSE(ResourceLoaders::SwapTextures(*graphic, {night}));
    EXPECT_EQ(log.Errors, (std::vector<std::string>{"Length mismatch for skeleton atlases"}));
    EXPECT_EQ(atlas->Pages()[0].Texture, nullptr) << "a mismatch changes nothing";

    EXPECT_TRUE(ResourceLoaders::SwapTextures(*graphic, {night, stars}));
    EXPECT_EQ(atlas->Pages()[0].Texture, night);
    EXPECT_EQ(atlas->Pages()[1].Texture, stars);
    EXPECT_TRUE(graphic->HasData());
}

} // namespace
} // namespace heartwick
