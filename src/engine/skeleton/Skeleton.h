#pragma once

#include "engine/skeleton/SkeletonData.h"

namespace engine
{

// One posed copy of a skeleton: where its bones are and what its slots show.
class Skeleton
{
public:
    struct Bone
    {
        float X = 0, Y = 0, Rotation = 0, ScaleX = 1, ScaleY = 1;
        // From the bone's space to the skeleton's.
        Affine World;
    };

    struct Slot
    {
        const AttachmentData* Attachment = nullptr;
        Color Tint = Color::White();
    };

    explicit Skeleton(SkeletonDataPtr skeletonData);

    const SkeletonData& Data() const { return *data; }
    const SkeletonDataPtr& SharedData() const { return data; }
    std::vector<Bone>& Bones() { return bones; }
    const std::vector<Bone>& Bones() const { return bones; }
    std::vector<Slot>& Slots() { return slots; }
    const std::vector<Slot>& Slots() const { return slots; }

    void SetToSetupPose();
    void UpdateWorldTransforms();
    // An empty name shows nothing. Returns false, changing nothing, when the slot has no such attachment.
    bool SetAttachment(int slot, std::string_view name);

private:
    SkeletonDataPtr data;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
};

} // namespace engine
