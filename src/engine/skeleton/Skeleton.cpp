/*
 * Holds a pose as local bone values and shown attachments, and derives World from them only in
 * UpdateWorldTransforms, which must therefore run after the last bone change and before World is
 * read.
 */
#include "engine/skeleton/Skeleton.h"

namespace engine
{

Skeleton::Skeleton(SkeletonDataPtr skeletonData) : data(std::move(skeletonData))
{
    bones.resize(data->Bones().size());
    slots.resize(data->Slots().size());
    SetToSetupPose();
    UpdateWorldTransforms();
}

void Skeleton::SetToSetupPose()
{
    for (std::size_t i = 0; i < bones.size(); ++i)
    {
        const BoneData& setup = data->Bones()[i];
        // World is handed back unchanged, so it is stale until the next UpdateWorldTransforms.
        bones[i] = {setup.X, setup.Y, setup.Rotation, setup.ScaleX, setup.ScaleY, bones[i].World};
    }
    for (std::size_t i = 0; i < slots.size(); ++i)
    {
        const SlotData& setup = data->Slots()[i];
        // The attachment pointer is into the shared data, which this skeleton keeps alive.
        slots[i] = {setup.FindAttachment(setup.Attachment), setup.Tint};
    }
}

void Skeleton::UpdateWorldTransforms()
{
    for (std::size_t i = 0; i < bones.size(); ++i)
    {
        Bone& bone = bones[i];
        const Affine local = Affine::From({bone.X, bone.Y}, bone.Rotation, {bone.ScaleX, bone.ScaleY});
        const int parent = data->Bones()[i].Parent;
        // A parent always comes earlier in the list, so its World already belongs to this pass.
        bone.World = parent < 0 ? local : bones[static_cast<std::size_t>(parent)].World * local;
    }
}

bool Skeleton::SetAttachment(int slot, std::string_view name)
{
    if (slot < 0 || static_cast<std::size_t>(slot) >= slots.size())
        return false;
    const AttachmentData* attachment = data->Slots()[static_cast<std::size_t>(slot)].FindAttachment(name);
    if (!attachment && !name.empty())
        return false;
    slots[static_cast<std::size_t>(slot)].Attachment = attachment;
    return true;
}

} // namespace engine
