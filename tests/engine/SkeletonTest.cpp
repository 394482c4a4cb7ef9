/*
 * Parses one small skeleton and its atlas from text, then checks the parser's messages, its size
 * limits, the poses that animations give and when a drawn skeleton asks for a redraw. The pose
 * tests go through Posed, which runs an AnimationState on, lays it over the setup pose and works
 * out the world transforms. The expected numbers are keys in Body combined with the bones' setup
 * values, so a change to Body shifts them. The last test drives the same data through a
 * SkeletonGraphic in a headless engine, where time comes from the global Clock.
 */
#include "engine/scene/World.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "support/Headless.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

// A page line gives file name, width and height; the part lines after it give name, left, top,
// width and height, and must fit in that page. The arm, for example, spans x 32 to 48 and y 0 to
// 32. The attachment "open" reaches the part "eyes" through its region entry, while "shut",
// "torso" and "arm" have no such entry and match parts of their own names.
constexpr std::string_view Atlas = "page body.png 64 32\n"
                                   "# parts\n"
                                   "torso 0 0 32 32\n"
                                   "arm 32 0 16 32\n"
                                   "eyes 48 0 16 16\n"
                                   "shut 48 16 16 16\n";

// A torso with an arm on a shoulder, and eyes that blink.
constexpr std::string_view Body = R"({
  "bones": [
    {"name": "root"},
    {"name": "torso", "parent": "root", "y": 100},
    {"name": "arm", "parent": "torso", "x": 50, "rotation": 10}
  ],
  "slots": [
    {"name": "torso", "bone": "torso", "attachment": "torso"},
    {"name": "arm", "bone": "arm", "attachment": "arm"},
    {"name": "eyes", "bone": "torso", "attachment": "open"}
  ],
  "attachments": {
    "torso": {"torso": {"width": 64, "height": 64}},
    "arm": {"arm": {"y": -16}},
    "eyes": {"open": {"region": "eyes", "y": 20}, "shut": {"y": 20}}
  },
  "animations": {
    "wave": {"bones": {"arm": {"rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 90, "curve": "inOut"},
                                          {"time": 2, "value": 0}]}}},
    "jump": {"bones": {"torso": {"translate": [{"time": 0, "x": 0, "y": 0, "curve": "stepped"},
                                               {"time": 0.5, "x": 10, "y": 40}]},
                       "arm": {"rotate": [{"time": 0, "value": -30}]}}},
    "grow": {"bones": {"torso": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 2, "y": 1.5}]}}},
    "blink": {"slots": {"eyes": {"attachment": [{"time": 0, "name": "shut"}, {"time": 0.2, "name": "open"}]}}},
    "fade": {"slots": {"eyes": {"color": [{"time": 0, "color": "ffffffff"}, {"time": 1, "color": "ffffff00"}]}}}
  }
})";

// Each call parses afresh, so no two callers share a SkeletonData.
SkeletonDataPtr BodyData()
{
    return SkeletonData::Parse(Body, std::make_shared<TextureAtlas>(TextureAtlas::Parse(Atlas)));
}

// Gives the parser's message, or "no fault" when the text is accepted, so that a missing refusal
// shows up as a readable mismatch. Other exception types pass through and fail the test.
std::string AtlasFault(std::string_view text)
{
    try
    {
        TextureAtlas::Parse(text);
        return "no fault";
    }
    catch (const SkeletonFormatError& error)
    {
        return error.what();
    }
}

// Uses the good atlas, so a message that comes back is about the JSON or about how it refers to
// the atlas.
std::string SkeletonFault(const std::string& json)
{
    try
    {
        SkeletonData::Parse(json, std::make_shared<TextureAtlas>(TextureAtlas::Parse(Atlas)));
        return "no fault";
    }
    catch (const SkeletonFormatError& error)
    {
        return error.what();
    }
}

TEST(Skeleton, RefusesFaultyFilesNamingWhatIsWrong)
{
    EXPECT_EQ(AtlasFault(""), "The atlas names no page");
    EXPECT_EQ(AtlasFault("head 0 0 10 10"), "Line 1 of the atlas: a part before the first page");
    EXPECT_EQ(AtlasFault("page a.png 10\nhead 0 0 1 1"),
              "Line 1 of the atlas: a page needs a file name, a width and a height");
    EXPECT_EQ(AtlasFault("page a.png 10 10\n\nhead 0 0 4"),
              "Line 3 of the atlas: a part needs a name, left, top, width and height");
    // The part starts at 5 and is 6 wide, so it ends at 11 on a page 10 wide.
    EXPECT_EQ(AtlasFault("page a.png 10 10\nhead 5 5 6 2"), "Line 2 of the atlas: head is not inside its page");
    EXPECT_EQ(AtlasFault("page a.png 10 10\nhead 0 0 2 2\nhead 2 2 2 2"), "Line 3 of the atlas: head is named twice");

    EXPECT_EQ(SkeletonFault("[1, 2]"), "The skeleton is no JSON object");
    EXPECT_EQ(SkeletonFault("{\"bones\": [{\"name\": \"a\", \"parent\": \"b\"}]}"),
              "Bone \"a\" comes before its parent \"b\"");
    EXPECT_EQ(SkeletonFault("{\"bones\": [{\"name\": \"a\"}], \"slots\": [{\"name\": \"s\", \"bone\": \"a\", "
                            "\"attachment\": \"x\"}], \"attachments\": {\"s\": {\"x\": {\"region\": \"leg\"}}}}"),
              "Attachment \"x\" has no part \"leg\" in the atlas");
    // The curve name is refused even though this lone key has no next key to ease towards.
    EXPECT_EQ(SkeletonFault("{\"bones\": [{\"name\": \"a\"}], \"animations\": {\"w\": {\"bones\": {\"a\": "
                            "{\"rotate\": [{\"time\": 0, \"curve\": \"wobbly\"}]}}}}}"),
              "\"wobbly\" is no curve");
    EXPECT_EQ(SkeletonFault("{\"bones\": [{\"name\": \"a\", \"x\": \"far\"}]}"), "\"x\" must be a number");
    EXPECT_EQ(SkeletonFault("{\"bones\": []}"), "The skeleton has no bones");
    EXPECT_EQ(
        SkeletonFault("{\"bones\": [{\"name\": \"a\"}, {\"name\": \"b\", \"parent\": \"a\"}, {\"name\": \"a\"}]}"),
        "Bone \"a\" needs a name of its own");
}

// A chain of bones, each the child of the one before, with a slot on each of the first `slots`.
std::string Chain(std::size_t bones, std::size_t slots)
{
    std::string json = R"({"bones": [{"name": "b0"})";
    // Starts at 1 because b0 is the root, written above without a parent. Parents come before
    // their children, as the parser demands.
    for (std::size_t i = 1; i < bones; ++i)
        json += fmt::format(R"(, {{"name": "b{}", "parent": "b{}", "x": 1}})", i, i - 1);
    json += R"(], "slots": [)";
    // Slot i hangs on bone i, so asking for more slots than bones would name bones that are not in
    // the chain.
    for (std::size_t i = 0; i < slots; ++i)
        json += fmt::format(R"({}{{"name": "s{}", "bone": "b{}"}})", i ? ", " : "", i, i);
    return json + "]}";
}

TEST(Skeleton, ReadsALongChainAndRefusesOnePastTheLimit)
{
    const auto data = SkeletonData::Parse(Chain(SkeletonData::MaxBones, SkeletonData::MaxSlots),
                                          std::make_shared<TextureAtlas>(TextureAtlas::Parse(Atlas)));
    const int last = static_cast<int>(SkeletonData::MaxBones) - 1;
    EXPECT_EQ(data->FindBone(fmt::format("b{}", last)), last);
    EXPECT_EQ(data->Bones().back().Parent, last - 1);
    EXPECT_EQ(data->FindSlot("s700"), 700);
    EXPECT_EQ(data->Slots()[700].Bone, 700);
    // The highest name in the chain is MaxBones - 1, so this holds while MaxBones is at most 1024.
    // The lookups of slot 700 likewise need MaxSlots to be above 700.
    EXPECT_EQ(data->FindBone("b1024"), -1);

    EXPECT_EQ(SkeletonFault(Chain(SkeletonData::MaxBones + 1, 1)),
              fmt::format("The skeleton has {} bones, more than the {} it may have", SkeletonData::MaxBones + 1,
                          SkeletonData::MaxBones));
    EXPECT_EQ(SkeletonFault(Chain(SkeletonData::MaxBones, SkeletonData::MaxSlots + 1)),
              fmt::format("The skeleton has {} slots, more than the {} it may have", SkeletonData::MaxSlots + 1,
                          SkeletonData::MaxSlots));
}

// A skeleton and an animation state built on the same data, so that the state's animations fit the
// skeleton's bones and slots.
struct Posed
{
    explicit Posed(SkeletonDataPtr data = BodyData()) : skeleton(data), state(data) {}

    // Runs the state on by some seconds and poses the skeleton.
    void At(float seconds)
    {
        // The seconds add up over calls: At(0.4f) followed by At(0.2f) poses at 0.6. The setup
        // pose has to be restored before applying, or values left by a cleared track would stay,
        // and the world transforms come last because they are derived from the local values that
        // Apply sets.
        state.Update(seconds);
        skeleton.SetToSetupPose();
        state.Apply(skeleton);
        skeleton.UpdateWorldTransforms();
    }
    // The name must exist: FindBone gives -1 for an unknown one, which the cast would turn into a
    // huge index.
    const Skeleton::Bone& Bone(std::string_view name) const
    {
        return skeleton.Bones()[static_cast<std::size_t>(skeleton.Data().FindBone(name))];
    }
    // Slot 2 is "eyes", by its place in Body's slot list. A slot without an attachment gives an
    // empty name.
    std::string Eyes() const { return skeleton.Slots()[2].Attachment ? skeleton.Slots()[2].Attachment->Name : ""; }

    Skeleton skeleton;
    AnimationState state;
};

// Rotation keys are added to the arm's setup rotation of 10. A key's curve shapes the step that
// starts at it, so "inOut" on the key at 1 eases the way from 90 back to 0. A quarter into that
// step the easing gives 4 * 0.25^3 = 0.0625, so the arm stands at 10 + 90 - 5.625 = 94.375.
// Looped, 2.5 seconds in an animation 2 long comes round to 0.5.
TEST(Skeleton, PosesTheBonesAtTheKeyedTimes)
{
    const struct
    {
        const char* What;
        bool Loop;
        float Seconds;
        float ArmRotation;
    } cases[] = {
        {"the first key", false, 0, 10},
        {"halfway along a linear step", false, 0.5f, 10 + 45},
        {"at the key", false, 1, 100},
        {"a quarter of an eased step", false, 1.25f, 10 + 90 - 90 * 4 * 0.25f * 0.25f * 0.25f},
        {"halfway along an eased step", false, 1.5f, 55},
        {"held at the end", false, 7, 10},
        {"round again", true, 2.5f, 10 + 45},
    };
    for (const auto& each : cases)
    {
        Posed posed;
        posed.state.SetAnimation(0, "wave", each.Loop);
        posed.At(each.Seconds);
        EXPECT_NEAR(posed.Bone("arm").Rotation, each.ArmRotation, 1e-3) << each.What;
    }
}

TEST(Skeleton, ChainsTheBonesAndScalesAndMovesThem)
{
    Posed posed;
    posed.At(0);
    // The arm's origin is the shoulder, 50 to the right of the torso at 100.
    EXPECT_NEAR(posed.Bone("arm").World.Origin.x, 50, 1e-4);
    EXPECT_NEAR(posed.Bone("arm").World.Origin.y, 100, 1e-4);

    posed.state.SetAnimation(0, "grow", false);
    posed.At(1);
    // The torso's x scale of 2 doubles the arm's offset of 50. The offset has no y part, so the y
    // scale is checked on the torso itself.
    EXPECT_NEAR(posed.Bone("arm").World.Origin.x, 100, 1e-4);
    EXPECT_NEAR(posed.Bone("torso").ScaleY, 1.5f, 1e-4);

    Posed jumping;
    jumping.state.SetAnimation(0, "jump", false);
    jumping.At(0.4f);
    EXPECT_NEAR(jumping.Bone("torso").Y, 100, 1e-4) << "a stepped key holds";
    // The time is now 0.6, past the key at 0.5, so the torso jumps by the full 10 and 40 at once
    // and carries the arm along.
    jumping.At(0.2f);
    EXPECT_NEAR(jumping.Bone("torso").Y, 140, 1e-4);
    EXPECT_NEAR(jumping.Bone("arm").World.Origin.x, 60, 1e-4);
}

// Tracks apply from low to high, and a higher one replaces the values it keys, here the arm's
// rotation. The torso's height is keyed by the jump alone, so it falls back to the setup value of
// 100 when track 3 is cleared.
TEST(Skeleton, LaysTracksOverEachOtherWithTheirOwnSpeeds)
{
    Posed posed;
    posed.state.SetAnimation(2, "wave", true);
    posed.state.SetAnimation(3, "jump", false)->TimeScale = 2;
    posed.At(0.25f);
    EXPECT_NEAR(posed.Bone("arm").Rotation, 10 - 30, 1e-4) << "the higher track wins";
    EXPECT_NEAR(posed.Bone("torso").Y, 140, 1e-4) << "at twice the speed the jump is at 0.5";

    posed.state.ClearTrack(3);
    posed.At(0.25f);
    EXPECT_NEAR(posed.Bone("arm").Rotation, 10 + 45, 1e-3) << "the lower track shows again";
    EXPECT_NEAR(posed.Bone("torso").Y, 100, 1e-4);

    // The last argument is a mix of one second. Half a second on, the wave has reached 1.0 and
    // puts the arm at 100, the jump wants -20, and half of each gives 40.
    posed.state.SetAnimation(3, "jump", false, 1);
    posed.At(0.5f);
    EXPECT_NEAR(posed.Bone("arm").Rotation, 100 + (-20 - 100) * 0.5f, 1e-3) << "halfway through the mix";
}

TEST(Skeleton, AQueuedEmptyAnimationClearsItsTrackWhenTheOneBeforeHasPlayed)
{
    Posed posed;
    // At twice the speed the blink's 0.2 seconds last 0.1. The first step reaches 0.1 in the
    // animation, still shut; the second reaches 0.22, past the end, so the queued empty animation
    // takes over and then leaves the track without a current entry.
    posed.state.SetAnimation(5, "blink", false)->TimeScale = 2;
    posed.state.AddEmptyAnimation(5, 0, 0);
    posed.At(0.05f);
    EXPECT_EQ(posed.Eyes(), "shut");
    EXPECT_TRUE(posed.state.IsMoving());
    EXPECT_NE(posed.state.GetCurrent(5), nullptr);
    posed.At(0.06f);
    EXPECT_EQ(posed.Eyes(), "open");
    EXPECT_EQ(posed.state.GetCurrent(5), nullptr);
    EXPECT_FALSE(posed.state.IsMoving());

    posed.state.SetAnimation(1, "fade", false);
    posed.At(0.25f);
    EXPECT_NEAR(posed.skeleton.Slots()[2].Tint.A, 0.75f, 1e-4);
}

TEST(Skeleton, SkipsAnUnknownAnimation)
{
    Posed posed;
    posed.state.SetAnimation(0, "wave", true);
    // The refusal must leave the running wave alone, not stop it.
    EXPECT_EQ(posed.state.SetAnimation(0, "dance", true), nullptr);
    EXPECT_EQ(posed.state.GetCurrent(0)->Name, "wave");
}

TEST(Skeleton, DrawsOnlyWhileItMoves)
{
    Headless engine;
    Node& node = engine.Build("<Node name=\"Body\"><SkeletonGraphic/></Node>");
    auto graphic = node.Get<SkeletonGraphic>();
    graphic->SetSkeletonData(BodyData());
    graphic->Initialize();
    graphic->State()->SetAnimation(0, "wave", true);
    engine.Frame();
    // Taking the request also clears it, so the check below sees what the next frame asks for and
    // not what the set-up left behind.
    World::Instance().TakeRedrawRequest();
    engine.Frame();
    EXPECT_TRUE(World::Instance().TakeRedrawRequest()) << "a looping wave moves";

    Clock::SetTimeScale(0);
    engine.Frame();
    EXPECT_FALSE(World::Instance().TakeRedrawRequest()) << "stopped time costs no frame";
    // The time scale is global; left at 0, the jump below would never reach its end.
    Clock::SetTimeScale(1);

    graphic->State()->SetAnimation(0, "jump", false);
    engine.Frame();
    engine.Frame();
    World::Instance().TakeRedrawRequest();
    // The jump's last key is at 0.5, so this runs past its end. Requests made on the way are then
    // dropped before the frame that is checked.
    engine.Run(1);
    World::Instance().TakeRedrawRequest();
    engine.Frame();
    EXPECT_FALSE(World::Instance().TakeRedrawRequest()) << "a finished jump holds still";
}

} // namespace
} // namespace heartwick
