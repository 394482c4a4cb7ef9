/*
 * Checks the life of nodes, components and tasks by recording what happens in one shared list of
 * names. Probe writes each of its callbacks there and then runs a hook, through which a test can
 * destroy nodes or load a scene from inside the callback. The coroutines write to the same list,
 * as does Heavy from its destructor. Tests build a tree, step the engine frame by frame and
 * compare the list, often emptying it with std::exchange between steps.
 */
#include "app/Game.h"
#include "engine/input/InputRouter.h"
#include "engine/scene/Registry.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "support/Headless.h"

#include <gtest/gtest.h>
#include <thread>

namespace heartwick
{
namespace
{

using Calls = std::vector<std::string>;
// Shared by the probes, the tasks and Heavy; the fixture empties it before each test.
Calls calls;
// Run inside every callback of a probe.
std::function<void(Component&, const std::string&)> hook;

struct Probe : Component
{
    Ref<Node> Target;
    int Amount = 0;

    void Describe(Fields& fields) override
    {
        fields("Target", Target);
        fields("Amount", Amount);
    }
    // Records the call before running the hook, so the entry is there even if the hook destroys
    // this very node.
    void Note(const std::string& call)
    {
        calls.push_back(GetNode().Name() + "." + call);
        if (hook)
            hook(*this, call);
        // Touches this object again, so that the sanitizer sees it if the hook freed it.
        Amount += GetNode().ChildCount() * 0;
    }
    // The action that buttons in the test scenes call as Probe.Add. It is noted as "Click", and
    // the amount is added after the hook has run.
    void Add(int amount)
    {
        Note("Click");
        Amount += amount;
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool) override { Note("OnApplicationPause"); }
};

AsyncTask Inner(double seconds)
{
    co_await Seconds{seconds};
    calls.push_back("inner");
}

// Waits for a task within a task: "outer" may come only after Inner has ended.
AsyncTask Outer()
{
    calls.push_back("first");
    co_await Inner(1);
    calls.push_back("outer");
}

// Its second wait lets a test destroy the node in between; "TaskGoesOn" then must never be
// written.
AsyncTask Noting(Probe* probe)
{
    co_await NextFrame{};
    probe->Note("Task");
    co_await NextFrame{};
    probe->Note("TaskGoesOn");
}

AsyncTask Failing()
{
    co_await NextFrame{};
    throw std::runtime_error("out of hearts");
}

// The exception passes out through the co_await, so the line after it is not reached.
AsyncTask AwaitingFailure()
{
    co_await Failing();
    calls.push_back("after the failure");
}

// Slow to give back, as a scene of many labels and pictures is.
struct Heavy : Component
{
    ~Heavy() override
    {
        std::this_thread::sleep_for(std::chrono::microseconds(100));
        // Reads its node and the node's parent, which must both still be there.
        static_cast<void>(GetNode().Parent());
        calls.push_back(GetNode().Name());
    }
};

struct SceneTest : testing::Test
{
    SceneTest()
    {
        Registry::Instance().Add<Probe>("Probe").Action("Add", &Probe::Add);
        Registry::Instance().Add<Heavy>("Heavy");
        calls.clear();
        // A scene with nothing in it, whose load only takes the one that shows away.
        WriteFileAtomically(engine.DataFolder() / "resources/scenes/Empty.xml", "<Scene/>");
        // The test's own folder goes in front of the usual ones, which stay available.
        std::vector<std::filesystem::path> folders = FindFolders().Resources;
        folders.insert(folders.begin(), engine.DataFolder() / "resources");
        Resources::SetFolders(folders);
    }
    // The hook is global and may refer to a test's local variables. It is emptied here because the
    // engine, a member, is destroyed only after this body.
    ~SceneTest() override { hook = {}; }

    Headless engine;
    ErrorLog log;
};

TEST_F(SceneTest, CallbacksComeInOrderAndOnlyWhileActive)
{
    Node& root = engine.Build(R"(<Node name="A"><Probe/><Node name="B" active="false"><Probe/></Node></Node>)");
    engine.Frame();
    EXPECT_EQ(std::exchange(calls, {}),
              (Calls{"A.Awake", "A.OnEnable", "A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"}));

    // B wakes as soon as it is switched on, but its parent is switched off before the next frame,
    // so it never gets Start or an update.
    root.At("B").SetActive(true);
    root.SetActive(false);
    EXPECT_TRUE(root.At("B").ActiveSelf());
    EXPECT_FALSE(root.At("B").ActiveInHierarchy());
    engine.Frame();
    EXPECT_EQ(std::exchange(calls, {}), (Calls{"B.Awake", "B.OnEnable", "A.OnDisable", "B.OnDisable"}));

    const Ref<Probe> probe = root.Find<Probe>("B");
    // Destroy only marks the tree; the reference holds until the frame has run. Both probes are
    // already disabled, so no second OnDisable comes.
    root.Destroy();
    EXPECT_TRUE(probe);
    engine.Frame();
    EXPECT_FALSE(probe);
    EXPECT_EQ(calls, (Calls{"A.OnDestroy", "B.OnDestroy"}));
}

// A large tree that was destroyed is gone at once for everyone, and its memory is given back over the frames that
// follow, each node's components before its children and the children before the node, as its destructor would.
TEST_F(SceneTest, ADestroyedTreeIsGivenBackOverTheNextFramesPartsBeforeTheirParent)
{
    constexpr int Rows = 100;
    std::string xml = R"(<Node name="Scene">)";
    Calls everyPart;
    for (int row = 0; row < Rows; ++row)
    {
        xml += fmt::format(R"(<Node name="Row {0}"><Heavy/><Node name="Icon {0}"><Heavy/></Node></Node>)", row);
        // A node's component comes before its child's, so "Row 0" precedes "Icon 0".
        everyPart.insert(everyPart.end(), {fmt::format("Row {}", row), fmt::format("Icon {}", row)});
    }
    const Ref<Node> scene = engine.Build(xml + "</Node>");
    const Ref<Heavy> last = scene->Find<Heavy>(fmt::format("Row {}/Icon {}", Rows - 1, Rows - 1));
    scene->Destroy();
    engine.Frame();
    EXPECT_FALSE(scene);
    EXPECT_FALSE(last);
    // 200 parts that sleep at least 100 microseconds each need 20 milliseconds or more. One frame
    // must give back some of them, but not the whole tree.
    EXPECT_GT(calls.size(), 0U);
    EXPECT_LT(calls.size(), everyPart.size());

    // The limit of 400 frames, two for each part, ends the loop if nothing is given back any more.
    for (int frame = 0; frame < 2 * Rows * 2 && calls.size() < everyPart.size(); ++frame)
        engine.Frame();
    EXPECT_EQ(calls, everyPart);
}

TEST_F(SceneTest, ANodeMayDestroyItselfItsParentOrTheSceneInAnyCallback)
{
    // 11 moments with 4 victims each make 44 rounds, each with a new tree.
    for (const std::string callback : {"Awake", "OnEnable", "Start", "Click", "FixedUpdate", "Update", "Task",
                                       "LateUpdate", "OnApplicationPause", "OnDisable", "OnDestroy"})
        for (const std::string victim : {".", "..", "/", "the scene"})
        {
            SCOPED_TRACE(callback + " destroys " + victim);
            // The parent starts inactive, so no callback runs before the hook is set. The raw
            // string needs its own delimiter because the text contains a bracket followed by a
            // quote.
            Node& root = engine.Build(R"xml(<Node name="Root"><Node name="Parent" active="false"><Probe/>
                <Node name="Child" size="100 100"><Probe/><Image/><Button onClick="Probe.Add(1)"/></Node>
                <Node name="Sibling"><Probe/></Node></Node></Node>)xml");
            const Ref<Node> parent = root.Find("Parent");
            const bool loads = victim == "the scene";
            const Ref<Node> doomed = loads ? Ref(root) : root.At("Parent/Child").Find(victim);
            const Ref<Probe> probe = root.Find<Probe>("Parent/Child");
            calls.clear();
            hook = [&](Component& caller, const std::string& call) {
                // Acts only for the child's probe at the chosen moment, and only while the victim
                // exists, so the callbacks caused by the destruction do not destroy it again.
                if (probe != static_cast<Probe*>(&caller) || call != callback || !doomed)
                    return;
                if (loads)
                    Scene::LoadNow("Empty");
                else
                    doomed->DestroyNow();
            };

            // From here the steps lead through every callback in the list: waking, the task, a
            // click, a frame, a pause and the end. The child may be gone after any of them, hence
            // the checks of probe.
            parent->SetActive(true);
            if (probe)
                probe->StartTask(Noting(probe.Pointer()));
            InputRouter::Instance().MovePointer({0, 0});
            InputRouter::Instance().Press();
            InputRouter::Instance().Release();
            engine.Frame();
            engine.Engine().SetPaused(true);
            engine.Engine().SetPaused(false);
            // Brings on OnDisable and OnDestroy in the rounds where the child has survived until
            // now.
            if (probe)
                probe->GetNode().DestroyNow();
            engine.Frame();

            EXPECT_FALSE(doomed);
            // However the child went, it is told so exactly once, and its task does not go on.
            EXPECT_EQ(std::ranges::count(calls, "Child.OnDestroy"), 1);
            EXPECT_EQ(std::ranges::count(calls, "Child.TaskGoesOn"), 0);
            // The hook refers to variables of this round, which end here.
            hook = {};
        }
    EXPECT_EQ(log.Errors, Calls{});
}

TEST_F(SceneTest, ALoadFromInsideACallbackKeepsOnlyKeptNodes)
{
    const Ref<Node> kept = engine.Build(R"(<Node name="Kept"/>)");
    const Ref<Node> dropped = engine.Build(R"(<Node name="Dropped"><Probe/></Node>)");
    Scene::KeepAcrossLoads(*kept);
    hook = [](Component&, const std::string& call) {
        if (call == "Update")
            Scene::LoadNow("Empty");
    };
    engine.Frame();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
    // The dropped node gets no LateUpdate after the load in its Update; its OnDestroy is the last
    // call.
    EXPECT_EQ(calls.back(), "Dropped.OnDestroy");
    EXPECT_EQ(Scene::CurrentName(), "Empty");
}

TEST_F(SceneTest, ATaskStartsAtOnceAndEndsWithItsNode)
{
    Node& node = engine.Build(R"(<Node name="A"><Mask/></Node>)");
    // Any component can own tasks; the mask is merely a simple one.
    Component& owner = *node.OwnedComponents()[0];
    const TaskHandle task = owner.StartTask(Outer());
    engine.Run(0.9);
    // The task runs up to its first wait inside StartTask. Its wait of 1 second is not over at 0.9
    // but is at 1.1.
    EXPECT_EQ(calls, Calls{"first"});
    engine.Run(0.2);
    EXPECT_EQ(std::exchange(calls, {}), (Calls{"first", "inner", "outer"}));
    EXPECT_FALSE(task.IsRunning());

    owner.StartTask(Outer());
    // Switching the node off ends the task for good. Only its "first" is recorded, though the 2
    // seconds that follow would be enough for the rest.
    node.SetActive(false);
    node.SetActive(true);
    owner.StartTask(AwaitingFailure());
    engine.Run(2);
    EXPECT_EQ(calls, Calls{"first"});
    EXPECT_TRUE(log.Has("out of hearts"));
}

TEST_F(SceneTest, ACloneRefersToItsOwnNodesAndKeepsOnlySceneBindings)
{
    Node& root = engine.Build(R"xml(<Node name="Root"><Node name="Row"><Probe Target="Part" Amount="1"/>
        <Node name="Part"><Probe Target="/"/><Button onClick="Probe.Add(5)@.."/></Node></Node></Node>)xml");
    int heard = 0;
    root.At<Button>("Row/Part").OnClick.AddListener(Static, [&] { ++heard; });

    Node& copy = root.At("Row").Clone(root);
    // A target inside the copied part leads to the copy's own node, while one outside it, here the
    // root, stays the same.
    EXPECT_EQ(copy.Get<Probe>()->Target, copy.Find("Part"));
    EXPECT_EQ(copy.At<Probe>("Part").Target, &root);
    // Removes listeners added in code but leaves the binding from the scene file. That one calls
    // the copy's parent: 1 + 5 = 6, and the original keeps its 1.
    copy.At<Button>("Part").OnClick.RemoveAllListeners();
    copy.At<Button>("Part").OnClick.Invoke();
    EXPECT_EQ(copy.Get<Probe>()->Amount, 6);
    EXPECT_EQ(root.At<Probe>("Row").Amount, 1);
    EXPECT_EQ(heard, 0);
}

TEST_F(SceneTest, EachSlipInASceneFileIsNamedWithItsLine)
{
    Node& root = engine.Build("<Node name='A'>\n"
                              "<Wobble/>\n"
                              "<Image sprite='no such picture'/>\n"
                              "<Button onClick='Probe.Nothing'/>\n"
                              "<Probe Amount='many' Colour='red' Target='Lost'/>\n"
                              "<Node name='B' prefab='missing' style='absent' anchor='up'/>\n"
                              "</Node>");
    for (const char* message :
         {"text:2: there is no component \"Wobble\"", "text:3: Image sprite", "text:4: Button onClick",
          "text:5: Probe Amount", "text:5: Probe has no attribute \"Colour\"", "text:5: Probe Target",
          "text:6: there is no prefab", "text:6: there is no style", "text:6: \"up\" is no anchor"})
        EXPECT_TRUE(log.Has(message)) << message;
    // A slip costs only the thing it concerns; the node with the missing prefab is still built.
    EXPECT_TRUE(root.Find("B"));

    // Broken XML, unlike a wrong name or value, leaves no tree to build, so it throws as well as
    // being logged.
    EXPECT_THROW(engine.Build("<Node>\n\n<Label></Node>"), std::invalid_argument);
    EXPECT_TRUE(log.Has("text:3: Start-end tags mismatch"));
}

} // namespace
} // namespace heartwick
