/*
 * Checks that a scene built piece by piece over several frames ends up the same as one built in
 * one go, and that it shows itself only when finished and allowed. The fixture writes a small set
 * of scenes, a prefab and a theme to the engine's data folder, and its Tally components record
 * when they wake and start. The tests then compare trees, records and logged errors across the
 * ways of loading.
 */
#include "engine/scene/Registry.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "engine/ui/ThemeStyles.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

// Shared by all tallies in the process, so the fixture clears it before each test, and a test
// clears it again to drop what its own setup recorded.
std::vector<std::string> wokenUp;

// A component with a reference and a number, enough to see whether fields are filled from XML and
// when the callbacks come.
struct Tally : Component
{
    Ref<Node> Target;
    int Amount = 0;

    void Describe(Fields& fields) override
    {
        // These names are the attributes that the scene files below use.
        fields("Target", Target);
        fields("Amount", Amount);
    }
    void Awake() override { wokenUp.push_back(GetNode().Name() + ".Awake"); }
    void Start() override { wokenUp.push_back(GetNode().Name() + ".Start"); }
};

// Everything that building decides about a tree, one line a node.
std::string Outline(const Node& node, int depth = 0)
{
    // The empty text padded to twice the depth is the indent, so trees that differ only in nesting
    // give different outlines.
    std::string text =
        fmt::format("{:{}}{} active={} pos={},{} size={},{}", "", depth * 2, node.Name(), node.ActiveSelf(),
                    node.AnchoredPosition().x, node.AnchoredPosition().y, node.SizeDelta().x, node.SizeDelta().y);
    if (const Ref<Label> label = node.Get<Label>())
        text += fmt::format(" label='{}' size={}", label->Text(), label->Style().Size);
    // The target is told by name, as the two trees compared hold different nodes.
    if (const Ref<Tally> tally = node.Get<Tally>())
        text += fmt::format(" tally={} target={}", tally->Amount, tally->Target ? tally->Target->Name() : "none");
    text += '\n';
    for (const Ref<Node>& child : node.Children())
        text += Outline(*child, depth + 1);
    return text;
}

struct HeldSceneTest : testing::Test
{
    HeldSceneTest()
    {
        // Must come before any scene is built, since the files name the component by this word.
        Registry::Instance().Add<Tally>("Tally");
        wokenUp.clear();
        write("theme.xml", R"(<Theme><Style name="big" size="80"/></Theme>)");
        // Only $text is a parameter; $250 must stay as written. With text="Buy" the label reads
        // "Buy for $250", and the default is not used.
        write("prefabs/tag.xml", R"(<Prefab size="10 20"><Param name="text" default="OK"/>
            <Node name="Text"><Label size="30">$text for $250</Label></Node></Prefab>)");
        write("scenes/parts.xml", R"(<Nodes>
            <Node name="Panel" pos="4 5"><Node name="Tag" prefab="tag" text="Buy"/>
              <Node name="Title"><Label style="big">Hello</Label></Node></Node>
            <Node name="Hidden" active="false"><Tally Amount="7"/></Node></Nodes>)");
        // The target lies in the included part, which comes after the tally that names it, so the
        // reference can be resolved only once that part is built.
        write("scenes/Main.xml", R"(<Scene>
            <Node name="Canvas" size="1080 1920"><Tally Amount="3" Target="Panel/Tag"/><Include file="parts"/></Node>
            <Node name="Asleep" active="false"><Tally/></Node></Scene>)");
        // Includes itself, to check that a build without an end is stopped.
        write("scenes/Loop.xml", R"(<Scene><Node name="Canvas"><Include file="Loop"/></Node></Scene>)");
        // The theme is read from this folder, so the folder is set first.
        Resources::SetFolders({engine.DataFolder()});
        Theme::Load();
    }

    void write(const std::string& name, std::string_view xml) const
    {
        WriteFileAtomically(engine.DataFolder() / name, xml);
    }

    // Members are built before the constructor's body runs, so the data folder can be written to
    // there.
    Headless engine;
    ErrorLog log;
};

TEST_F(HeldSceneTest, ABuildInPiecesEndsWithTheTreeThatABuildAtOnceMakesAndStartsNothing)
{
    Node& atOnce = Scene::CreateRoot("At once");
    BuildSceneFile("Main", atOnce);
    // Drops what the build at once recorded, so that the list shows only what the pieces do.
    wokenUp.clear();

    Node& inPieces = Scene::CreateRoot("In pieces");
    HeldSceneBuild build("Main", inPieces);
    int steps = 0;
    // A deadline already past takes one piece a step.
    while (!build.Step(std::chrono::steady_clock::now()))
        ++steps;

    EXPECT_GT(steps, 10);
    EXPECT_TRUE(wokenUp.empty());
    const Node& canvas = inPieces.At("Canvas");
    // The file has this root active; the held build keeps it off and lists it in ActiveRoots to be
    // switched on later.
    EXPECT_FALSE(canvas.ActiveSelf());
    EXPECT_EQ(canvas.At<Label>("Panel/Tag/Text").Text(), "Buy for $250");
    EXPECT_EQ(canvas.At<Label>("Panel/Title").Style().Size, 80);
    EXPECT_EQ(canvas.Get<Tally>()->Target, canvas.Find("Panel/Tag"));
    EXPECT_EQ(canvas.At<Tally>("Hidden").Amount, 7);
    // Asleep is a root too, but the file turns it off, so it is not among those to activate.
    ASSERT_EQ(build.Roots().size(), 2u);
    ASSERT_EQ(build.ActiveRoots().size(), 1u);
    EXPECT_EQ(build.ActiveRoots().front(), &canvas);
    EXPECT_TRUE(log.Errors.empty());

    World::ActivateTogether({build.ActiveRoots().front().Pointer()});
    // Activation wakes the canvas at once, while Start has not yet come. The tallies on Hidden and
    // Asleep stay silent, as their nodes are inactive.
    EXPECT_EQ(wokenUp, (std::vector<std::string>{"Canvas.Awake"}));
    // Compared only after activation, since the outline prints whether a node is active. It goes
    // root by root, because the parents differ in name.
    for (const char* root : {"Canvas", "Asleep"})
        EXPECT_EQ(Outline(inPieces.At(root)), Outline(atOnce.At(root)));
}

TEST_F(HeldSceneTest, AHeldSceneTakesOverOnlyOnceBuiltAndAllowed)
{
    Node& old = engine.Build("<Node name='Old'/>");
    Scene::LoadHeld("Main");
    // Allowed before anything is built: the permission must wait for the build and not cut it
    // short.
    Scene::AllowActivation();
    EXPECT_EQ(Scene::HeldProgress(), 0);
    // The record is checked before each frame, so no tally may wake while the build is under way.
    // Ten frames is a bound that keeps a stuck build from looping for ever.
    for (int frame = 0; frame < 10 && Scene::HeldProgress() < 1; ++frame)
    {
        EXPECT_TRUE(wokenUp.empty());
        engine.Frame();
    }
    ASSERT_EQ(Scene::HeldProgress(), 1);
    // One more frame for the new scene to replace the old one and for its Start to run.
    engine.Frame();

    EXPECT_EQ(Scene::CurrentName(), "Main");
    EXPECT_FALSE(Scene::Find("Old"));
    const Ref<Node> canvas = Scene::Find("Canvas");
    ASSERT_TRUE(canvas);
    EXPECT_TRUE(canvas->ActiveInHierarchy());
    EXPECT_FALSE(Scene::Find("Asleep")->ActiveSelf());
    // Only the active root's own tally runs; the one on the hidden node waits until that is shown.
    EXPECT_EQ(wokenUp, (std::vector<std::string>{"Canvas.Awake", "Canvas.Start"}));
    (void)old;
}

TEST_F(HeldSceneTest, ALoadDuringAHeldBuildDropsItAndAnEndlessIncludeEndsIt)
{
    Scene::LoadHeld("Main");
    engine.Frame();
    Scene::LoadNow("Main");
    engine.Run(1);
    // With the held build dropped, nothing is left to wait for, and progress reads as complete.
    EXPECT_EQ(Scene::HeldProgress(), 1);
    int canvases = 0;
    // A second canvas would mean that the dropped build had still put its nodes in the scene.
    for (const Ref<Node>& root : Scene::Top().Children())
        canvases += root->Name() == "Canvas";
    EXPECT_EQ(canvases, 1);

    Scene::LoadHeld("Loop");
    Scene::AllowActivation();
    engine.Run(1);
    // The cycle is logged and not thrown, and the scene takes over with what was built before it.
    EXPECT_TRUE(log.Has("a prefab, style or include contains itself"));
    EXPECT_EQ(Scene::CurrentName(), "Loop");
    EXPECT_TRUE(Scene::Find("Canvas"));
}

// A scene whose file, or a file that it includes, is missing or not whole is refused by the file's name, however it is
// loaded, and the scene that shows stays as it was.
TEST_F(HeldSceneTest, ASceneThatCantBeReadIsRefusedByNameAndTheOneThatShowsStays)
{
    const std::string main = ReadFile(engine.DataFolder() / "scenes/Main.xml").value_or("");
    // Half of a good file ends in the middle of its XML.
    write("scenes/Cut.xml", main.substr(0, main.size() / 2));
    write("scenes/Noise.xml", "\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR");
    write("scenes/Blank.xml", "");
    // This file is whole itself, so the refusal must name the included file that is missing.
    // Frayed does the same with a broken include deeper in the tree.
    write("scenes/Holed.xml", R"(<Scene><Node name="Canvas"><Include file="gone"/></Node></Scene>)");
    write("scenes/Frayed.xml",
          R"(<Scene><Node name="Canvas"><Node name="Deep"><Include file="Cut"/></Node></Node></Scene>)");
    const std::vector<std::pair<std::string, std::string>> scenes{
        {"Gone", R"("scenes/Gone.xml" is missing)"},      {"Cut", R"("scenes/Cut.xml" can't be read: line 2:)"},
        {"Noise", R"("scenes/Noise.xml" can't be read)"}, {"Blank", R"("scenes/Blank.xml" can't be read)"},
        {"Holed", R"("scenes/gone.xml" is missing)"},     {"Frayed", R"("scenes/Cut.xml" can't be read)"},
    };
    const std::vector<std::pair<std::string, std::function<void(const std::string&)>>> loads{
        {"at once", [](const std::string& name) { Scene::LoadNow(name); }},
        {"at the frame's end",
         [&](const std::string& name) {
             // Load only asks for the scene; the exception is expected to come by the end of the
             // frame.
             Scene::Load(name);
             engine.Frame();
         }},
        {"held",
         [&](const std::string& name) {
             Scene::LoadHeld(name);
             Scene::AllowActivation();
             engine.Run(1);
         }},
    };
    for (const auto& [name, refusal] : scenes)
        for (const auto& [way, load] : loads)
        {
            SCOPED_TRACE(name + " " + way);
            // Each pair of scene and way starts from a freshly loaded Main, so one case can't
            // affect the next.
            Scene::LoadNow("Main");
            engine.Frame();
            try
            {
                load(name);
                // Reached only if nothing was thrown. It records the failure without ending the
                // test, so the remaining pairs still run.
                ADD_FAILURE() << "it loaded";
            }
            catch (const UnreadableScene& error)
            {
                EXPECT_TRUE(Contains(error.what(), refusal)) << error.what();
            }
            EXPECT_EQ(Scene::CurrentName(), "Main");
            // This node comes from an include and a prefab, so finding it active shows that the
            // old tree is still there in depth, not just in name.
            const Ref<Node> tag = Scene::Find("Canvas/Panel/Tag");
            ASSERT_TRUE(tag);
            EXPECT_TRUE(tag->ActiveInHierarchy());
        }
}

} // namespace
} // namespace heartwick
