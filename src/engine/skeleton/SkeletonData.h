#pragma once

#include "engine/base/Color.h"
#include "engine/skeleton/TextureAtlas.h"

#include <array>
#include <map>
#include <memory>

namespace engine
{

// How a value moves from one key to the next.
enum class Ease
{
    Linear,
    // Holds until the next key.
    Stepped,
    In,
    Out,
    InOut,
};

float ApplyEase(Ease ease, float share);

struct BoneData
{
    std::string Name;
    // Earlier in the list than the bone; none for a root.
    int Parent = -1;
    float X = 0, Y = 0, Rotation = 0, ScaleX = 1, ScaleY = 1;
};

// A part of the atlas as a bone carries it: centred on (X, Y) in the bone's space, turned and sized.
struct AttachmentData
{
    std::string Name;
    const TextureAtlas::Region* Region = nullptr;
    float X = 0, Y = 0, Rotation = 0, Width = 0, Height = 0;
};

struct SlotData
{
    std::string Name;
    int Bone = 0;
    // Shown in the setup pose; empty for none.
    std::string Attachment;
    Color Tint = Color::White();
    std::map<std::string, AttachmentData, std::less<>> Attachments;

    const AttachmentData* FindAttachment(std::string_view name) const;
};

struct Key
{
    float Time = 0;
    std::array<float, 4> Values{};
    Ease Curve = Ease::Linear;
};

// Keyed values between two keys, eased by the first.
std::array<float, 4> Sample(const std::vector<Key>& keys, float time);

struct BoneTimeline
{
    enum class Property
    {
        // Degrees anticlockwise, added to the setup pose.
        Rotate,
        // Added to the setup pose.
        Translate,
        // Multiplies the setup pose.
        Scale,
    };
    int Bone = 0;
    Property What = Property::Rotate;
    std::vector<Key> Keys;
};

struct AttachmentTimeline
{
    int Slot = 0;
    // An empty name hides the slot.
    std::vector<std::pair<float, std::string>> Keys;
};

struct ColorTimeline
{
    int Slot = 0;
    std::vector<Key> Keys;
};

struct Animation
{
    std::string Name;
    float Duration = 0;
    std::vector<BoneTimeline> Bones;
    std::vector<AttachmentTimeline> Attachments;
    std::vector<ColorTimeline> Colors;
};

// A skeleton as an artist made it: its bones, its slots in drawing order, their attachments and the animations.
// docs/skeleton.md describes the file.
class SkeletonData
{
public:
    // Throws a SkeletonFormatError naming what is wrong. `scale` multiplies every length, in canvas units per unit of
    // the file.
    static std::shared_ptr<const SkeletonData> Parse(std::string_view json, std::shared_ptr<TextureAtlas> atlas,
                                                     float scale = 1);

    const std::vector<BoneData>& Bones() const { return bones; }
    const std::vector<SlotData>& Slots() const { return slots; }
    const std::vector<Animation>& Animations() const { return animations; }
    const TextureAtlas& Atlas() const { return *atlas; }
    // The atlas's pages, to give new pictures to a skeleton that is already built.
    TextureAtlas& MutableAtlas() const { return *atlas; }

    // Far more than any skeleton we ship has, so that a damaged or hostile file is refused before it is read.
    static constexpr std::size_t MaxBones = 1024;
    static constexpr std::size_t MaxSlots = 1024;

    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;

private:
    static std::shared_ptr<const SkeletonData> Read(std::string_view json, std::shared_ptr<TextureAtlas> atlas,
                                                    float scale);

    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<Animation> animations;
    std::shared_ptr<TextureAtlas> atlas;
    std::map<std::string, int, std::less<>> boneIndex;
    std::map<std::string, int, std::less<>> slotIndex;
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

} // namespace engine
