/*
 * Plays whole scripts through the dialogue manager in a small scene and checks what the player
 * sees, what is logged and what the date pays. The fixture writes its files into the engine's data
 * folder, Start builds the scene and lets it load, and TapNext moves on by a line. A script is
 * either accepted and played, with single bad tags logged on the way, or refused whole, with the
 * error popup shown. Language and adult content are global settings, so a test that changes one
 * puts it back.
 */
#include "conversations/date/DialogueManager.h"
#include "app/Game.h"
#include "core/hub/GameState.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "presentation/language/Translations.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

// A date scene cut down to what the dialogue needs, over scripts of the test's own.
struct DialogueManagerTest : testing::Test
{
    DialogueManagerTest()
    {
        // The test's folder goes in front of the usual ones, which stay in the list because the
        // scene also names things the fixture doesn't write, such as the response button prefab.
        std::vector<std::filesystem::path> folders = FindFolders().Resources;
        folders.insert(folders.begin(), engine.DataFolder());
        Resources::SetFolders(folders);
        Write("fixture.en.txt", "k_hello Hello there.\nk_bye Goodbye.\nk_yes Yes\nk_no No\n");
        // The second cell is left blank on purpose: the tracks start at the third.
        Write("fixture.animations.txt", "wave``nod`happy`wave\n");
        Write("scenes/After.xml", "<Scene><Node name=\"After\"/></Scene>");
    }

    void Write(const std::string& name, std::string_view text) const
    {
        WriteFileAtomically(engine.DataFolder() / name, text);
    }

    // Builds the scene over the script, with the first setting's package as given, and lets it load.
    void Start(std::string_view script, std::string_view resource = "")
    {
        // The script has to be on disk before the scene is built. The animation table, the
        // language and the adult setting must likewise be chosen before Start is called.
        Write("fixture.txt", script);
        // The raw string needs its xml delimiter, because OnDateEnd="Node.Show(End)" holds a
        // bracket followed by a quote, which would end a plain one. The two {} take the animation
        // table and the first setting's package, in that order.
        Node& root = engine.Build(fmt::format(R"xml(<Node name="Date" anchor="stretch">
            <DialogueManager CharacterDelay="0.01" MaxMood="10" ReturnScene="After" BoyName="Revuv" English="fixture.en.txt"
                SfwScriptTemplate="fixture.txt" NsfwScriptTemplate="fixture.adult.txt" Animations="{}" CharacterName="Box/Plate/Name"
                CharacterNameContainer="Box/Plate" MainDialogue="Box/Text" ResponseContainer="Responses"
                NextButton="Next" Fader="Fader" LoadingScreen="Loading" SceneDescriptions="Setting"
                ResponseButtonPrefab="dates/response_button" ScriptErrorPopup="Error" OnDateEnd="Node.Show(End)"/>
            <Node name="Setting" anchor="stretch"><SceneDescription Resource="{}" Loader="SpineResourceLoader"/></Node>
            <Node name="Next" anchor="stretch"><Image/><Button/></Node>
            <Node name="Box" size="1000 400">
              <Node name="Plate" size="300 80" active="false"><Node name="Name" anchor="stretch"><Label/></Node></Node>
              <Node name="Text" anchor="stretch"><Label/></Node>
            </Node>
            <Node name="Responses" size="900 600" active="false"><VerticalGroup/></Node>
            <Node name="Error" active="false"/>
            <Node name="End" active="false"/>
            <Node name="Loading" anchor="stretch">
              <LoadingScreen ProgressText="Text" ProgressSlider="Bar"/>
              <Node name="Text"><Label/></Node>
              <Node name="Bar"><SliderBar/></Node>
            </Node>
            <Node name="Fader" anchor="stretch">
              <Fader Jukebox="Jukebox" FadeImage="Black"/>
              <Node name="Jukebox"><AudioSource/></Node>
              <Node name="Black" anchor="stretch"><Image solid="true"/></Node>
            </Node>
          </Node>)xml",
                                              animations, resource));
        manager = root.Get<DialogueManager>();
        date = &root;
        engine.Run(2);
    }

    std::string Shown() const { return date->At<Label>("Box/Text").Text(); }
    bool Showing(std::string_view path) const { return date->At(path).ActiveSelf(); }
    void TapNext()
    {
        // The handler is called directly, without a tap on the button. The second that follows
        // gives the new line time to type itself out, so Shown can be compared with the whole
        // text.
        manager->OnNextClicked();
        engine.Run(1);
    }

    // Declared first because the constructor writes into its data folder, and so destroyed last,
    // after the reference to the manager.
    Headless engine;
    ErrorLog log;
    std::string animations = "fixture.animations.txt";
    Ref<DialogueManager> manager;
    Node* date = nullptr;
};

TEST_F(DialogueManagerTest, StartsWhenTheFirstSettingHasNothingToLoad)
{
    Start("[Revuv]: k_hello\nk_bye");
    EXPECT_FALSE(Showing("Loading"));
    EXPECT_EQ(Shown(), "Hello there.");
    EXPECT_TRUE(Showing("Box/Plate"));
    EXPECT_EQ(date->At<Label>("Box/Plate/Name").Text(), "Revuv");
    TapNext();
    EXPECT_EQ(Shown(), "Goodbye.");
    // The second line names no speaker, so the name plate goes away again.
    EXPECT_FALSE(Showing("Box/Plate"));
    EXPECT_FALSE(Showing("End"));
    // The end comes with the tap after the last line, not with the last line itself.
    TapNext();
    EXPECT_TRUE(Showing("End"));
    EXPECT_EQ(manager->Result().Boy, GirlName::Revuv);
    EXPECT_EQ(manager->Result().Affection, 0) << "dates pay achievements only";
    EXPECT_TRUE(log.Errors.empty());
}

// The main scene finds what the date earned in its own load, once; an achievement counts even if the player left
// before the end.
TEST_F(DialogueManagerTest, HandsWhatTheDateEarnedToTheSceneItLoads)
{
    Start("{achievement 267}\nk_hello\nk_bye");
    manager->Leave();
    engine.Run(3);
    ASSERT_EQ(Scene::CurrentName(), "After");
    const std::optional<DateResult> result = Scene::TakeHandover<DateResult>();
    ASSERT_TRUE(result);
    // The achievement's tag stands before the first line, so it was earned as soon as that line
    // came up. Boy, by contrast, is filled in only when the conversation ends.
    EXPECT_EQ(result->Achievements, (std::set<std::int16_t>{267}));
    EXPECT_EQ(result->Boy, GirlName::Unknown) << "the conversation was not over";
    // Taking the handover empties it, so a second take can't pay the same date twice.
    EXPECT_FALSE(Scene::TakeHandover<DateResult>());
}

TEST_F(DialogueManagerTest, StartsWhenTheFirstSettingCantBeHad)
{
    Start("k_hello", "nobody/nothing");
    // A setting that can't be loaded costs only its picture: it is logged, and the script still
    // starts.
    EXPECT_TRUE(log.Has("AssetManager is null"));
    EXPECT_FALSE(Showing("Loading"));
    EXPECT_EQ(Shown(), "Hello there.");
}

TEST_F(DialogueManagerTest, ShowsEnglishWhereALanguageLacksALine)
{
    Translations::SetSelectedLanguage(Language::French);
    Start("k_hello");
    EXPECT_EQ(Shown(), "Hello there.");
    // EXPECT lets the test run on after a failure, so the language is put back for later tests
    // either way.
    Translations::SetSelectedLanguage(Language::English);
}

struct FaultyScript
{
    const char* What;
    std::string Script;
    const char* Logged;
};

// GoogleTest finds this by its name and prints the case by its label, not by a script that may
// hold thousands of lines or unprintable bytes.
void PrintTo(const FaultyScript& fault, std::ostream* out)
{
    *out << fault.What;
}

std::string DeeplyNested(int depth)
{
    std::string script = "{achievement 267}\nk_hello\n";
    for (int level = 0; level < depth; ++level)
        script += std::string(static_cast<std::size_t>(level), '\t') + "- k_yes\n";
    return script;
}

struct RefusedScript : DialogueManagerTest, testing::WithParamInterface<FaultyScript>
{
};

// The script is refused whole: nothing of it is shown, paid or counted, and the player goes back as he came.
TEST_P(RefusedScript, IsLoggedWithItsFileAndLineAndSendsThePlayerBackWithNothing)
{
    Start(GetParam().Script);
    // Thirty seconds leave ample time for anything that might still start after the refusal.
    engine.Run(30);
    EXPECT_TRUE(log.Has(GetParam().Logged)) << testing::PrintToString(log.Errors);
    EXPECT_TRUE(Showing("Error"));
    EXPECT_FALSE(Showing("End"));
    EXPECT_NE(Shown(), "Hello there.");
    EXPECT_FALSE(Showing("Responses"));
    EXPECT_EQ(manager->Result().Boy, GirlName::Unknown);
    // Two of the scripts open with an achievement tag ahead of the fault, so an empty set shows
    // that nothing is paid before the whole script has been read.
    EXPECT_TRUE(manager->Result().Achievements.empty());
}

// The empty first argument leaves the suite without a prefix. What serves as the test's name, so
// it must be unique and free of spaces. The junk script gives its length, since it holds zero
// bytes that would otherwise cut it short.
INSTANTIATE_TEST_SUITE_P(
    , RefusedScript,
    testing::Values(FaultyScript{"Indentation", "k_hello\n- k_yes\n\t\tk_no",
                                 "fixture.txt: Invalid indentation on line 3 while parsing dialogue text"},
                    FaultyScript{"UnclosedTag", "{achievement 267}\nk_hello\n{mood 2\nk_bye",
                                 "fixture.txt: Unclosed tag on line 3"},
                    FaultyScript{"NestedResponses", DeeplyNested(3000),
                                 "fixture.txt: Responses nested deeper than 50 levels on line 53"},
                    FaultyScript{"Missing", "", "fixture.txt: The date has no script fixture.txt"},
                    FaultyScript{"Junk", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\xe0", 20),
                                 "fixture.txt: Unreadable characters on line 1"}),
    [](const testing::TestParamInfo<FaultyScript>& info) { return std::string(info.param.What); });

// With adult content on, the adult script is the one read, and the one named.
TEST_F(DialogueManagerTest, NamesTheAdultScriptWhenThatIsTheOneRefused)
{
    Write("fixture.adult.txt", "k_hello\n{jump nowhere}");
    GameState::NSFW = true;
    Start("k_hello");
    GameState::NSFW = false;
    EXPECT_TRUE(log.Has("fixture.adult.txt: Invalid jump label nowhere on line 2"));
    // The adult file's name doesn't contain this text, so the check would catch an error that
    // blamed the ordinary script.
    EXPECT_FALSE(log.Has("fixture.txt:"));
    EXPECT_TRUE(Showing("Error"));
}

TEST_F(DialogueManagerTest, LogsTagsItCannotUseAndGoesOnWithTheLine)
{
    // With no such table the id wave is unknown, although the fixture's own table has it.
    animations = "no such table.txt";
    Start("{mood 1e20}\n{animation wave}\nk_hello\n{achievement lots}\n{mood 3}\nk_bye\n{transition Nowhere}\nk_yes");
    EXPECT_TRUE(log.Has("fixture.txt: Invalid mood 1e20 on line 1"));
    EXPECT_TRUE(log.Has("Invalid animation ID wave"));
    EXPECT_EQ(Shown(), "Hello there.");
    // An unreadable mood counts as no change. The later {mood 3} belongs to k_bye, so it isn't
    // felt yet.
    EXPECT_EQ(manager->CurrentMood(), 0);
    TapNext();
    EXPECT_TRUE(log.Has("fixture.txt: Invalid achievement lots on line 4"));
    // The line's bad achievement tag doesn't cost it the good mood tag beside it.
    EXPECT_EQ(manager->CurrentMood(), 3);
    TapNext();
    EXPECT_TRUE(log.Has("Invalid transition to Nowhere"));
    EXPECT_EQ(Shown(), "Yes");
}

// A tag that the date doesn't read changes nothing: the lines around it play and pay as they would without it.
TEST_F(DialogueManagerTest, PlaysOnPastATagThatItDoesNotRead)
{
    Start("{achievement 267}\n{frobnicate}\nk_hello\n{wink at the reader}\n{mood 2}\nk_bye");
    EXPECT_EQ(Shown(), "Hello there.");
    TapNext();
    EXPECT_EQ(Shown(), "Goodbye.");
    EXPECT_EQ(manager->CurrentMood(), 2);
    TapNext();
    EXPECT_TRUE(Showing("End"));
    EXPECT_FALSE(Showing("Error"));
    EXPECT_EQ(manager->Result().Boy, GirlName::Revuv);
    EXPECT_EQ(manager->Result().Achievements, (std::set<std::int16_t>{267}));
    // An unknown tag isn't even logged, unlike a known tag with a value that can't be used.
    EXPECT_TRUE(log.Errors.empty()) << testing::PrintToString(log.Errors);
}

TEST_F(DialogueManagerTest, OffersTheResponsesAndFollowsTheChosenOne)
{
    // What follows from a response is indented one tab below it. The responses come up with the
    // line before them, without a tap, and the next button is hidden so that the player has to
    // choose.
    Start("k_hello\n- k_yes\n\t{mood 2}\n\tk_bye\n- k_no\n\tk_no\nk_yes");
    EXPECT_TRUE(Showing("Responses"));
    EXPECT_FALSE(Showing("Next"));
    // An ASSERT, because the lookups by index below need both buttons to exist.
    ASSERT_EQ(date->At("Responses").ChildCount(), 2);
    EXPECT_EQ(date->At<Label>("Responses/[0]/Text").Text(), "Yes");
    EXPECT_EQ(date->At<Label>("Responses/[1]/Text").Text(), "No");
    date->At("Responses/[0]").Get<Button>()->OnClick.Invoke();
    engine.Run(1);
    EXPECT_FALSE(Showing("Responses"));
    EXPECT_TRUE(Showing("Next"));
    EXPECT_EQ(Shown(), "Goodbye.");
    // The mood comes from the first line of the chosen branch; the other branch has no mood tag.
    EXPECT_EQ(manager->CurrentMood(), 2);
}

} // namespace
} // namespace heartwick
