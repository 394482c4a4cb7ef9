/*
 * Plays a skeleton's animations in the scene and paints its slots. Initialize builds the skeleton
 * and its animation state from the data set before; from then on Update advances and poses them,
 * and Draw paints the last pose. A flag marks that a caller may have changed something, so a still
 * skeleton is neither posed nor redrawn. Hidden slots are kept by name, and by index for quick
 * lookup while drawing.
 */
#include "engine/skeleton/SkeletonGraphic.h"

#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"
#include "engine/time/Clock.h"

namespace engine
{

namespace
{

// From a part's pixels in its page, y down, to the attachment's space, y up and centred.
Affine PartToAttachment(const AttachmentData& attachment, const Rect& pixels)
{
    // The part's top left pixel lands on (-Width / 2, Height / 2). For pixels 10 to 30 across and
    // a Width of 40, each pixel counts 2 and the offset is -40, so 10 lands on -20 and 30 on 20.
    const Vec2 size = pixels.Size();
    const Vec2 perPixel{attachment.Width / size.x, attachment.Height / size.y};
    const Affine centred{
        {perPixel.x, 0},
        {0, -perPixel.y},
        {-attachment.Width / 2 - pixels.Min.x * perPixel.x, attachment.Height / 2 + pixels.Min.y * perPixel.y}};
    return Affine::From({attachment.X, attachment.Y}, attachment.Rotation, {1, 1}) * centred;
}

} // namespace

void SkeletonGraphic::SetSkeletonData(SkeletonDataPtr skeletonData)
{
    // What is shown does not change until Initialize runs.
    data = std::move(skeletonData);
}

void SkeletonGraphic::Initialize()
{
    if (!data)
        return Clear();
    // Replaces the old skeleton and state, so pointers handed out earlier no longer hold.
    skeleton.emplace(data);
    animations.emplace(data);
    // Indices belong to one set of data, so they are looked up again from the names, which outlast
    // it.
    hiddenSlots.clear();
    for (const auto& name : hiddenSlotNames)
        if (const int slot = data->FindSlot(name); slot >= 0)
            hiddenSlots.insert(slot);
    if (!StartingAnimation.empty())
        animations->SetAnimation(0, StartingAnimation, StartingLoop);
    changed = true;
    Pose();
    Redraw();
}

void SkeletonGraphic::Clear()
{
    data.reset();
    skeleton.reset();
    animations.reset();
    Redraw();
}

AnimationState* SkeletonGraphic::State()
{
    // The caller can change the state through the pointer, so the next Update has to pose even if
    // nothing is moving.
    changed = true;
    return animations ? &*animations : nullptr;
}

Skeleton* SkeletonGraphic::GetSkeleton()
{
    changed = true;
    return skeleton ? &*skeleton : nullptr;
}

void SkeletonGraphic::SetSlotHidden(std::string_view slot, bool hidden)
{
    if (hidden == hiddenSlotNames.contains(slot))
        return;
    if (hidden)
        hiddenSlotNames.emplace(slot);
    else
        hiddenSlotNames.erase(hiddenSlotNames.find(slot));
    // A name the data lacks is still remembered and takes effect if later data has it.
    if (const int index = data ? data->FindSlot(slot) : -1; index >= 0)
    {
        if (hidden)
            hiddenSlots.insert(index);
        else
            hiddenSlots.erase(index);
    }
    Redraw();
}

void SkeletonGraphic::Describe(Fields& fields)
{
    fields("StartingAnimation", StartingAnimation);
    fields("Loop", StartingLoop);
    fields("TimeScale", TimeScale);
    fields("Color", Tint);
}

void SkeletonGraphic::Update()
{
    if (!animations)
        return;
    const float seconds = Clock::DeltaTime() * TimeScale;
    if (!(seconds > 0 && animations->IsMoving()) && !changed)
        return;
    // Time never runs backwards: a negative TimeScale counts as 0, and a pending change is still
    // posed.
    animations->Update(seconds > 0 ? seconds : 0);
    Pose();
    Redraw();
}

// Needs both the skeleton and the animations. The setup pose comes first because Apply blends from
// it, and the world transforms last because they are built from the blended values.
void SkeletonGraphic::Pose()
{
    changed = false;
    skeleton->SetToSetupPose();
    animations->Apply(*skeleton);
    skeleton->UpdateWorldTransforms();
}

void SkeletonGraphic::Draw(Painter& painter, const DrawState& state)
{
    if (!skeleton)
        return;
    const TextureAtlas& atlas = skeleton->Data().Atlas();
    const auto& slots = skeleton->Slots();
    for (std::size_t i = 0; i < slots.size(); ++i)
    {
        const Skeleton::Slot& slot = slots[i];
        if (!slot.Attachment || hiddenSlots.contains(static_cast<int>(i)))
            continue;
        const TextureAtlas::Region& region = *slot.Attachment->Region;
        const TextureAtlas::Page& page = atlas.Pages()[region.Page];
        if (!page.Texture)
            continue;
        // A page's picture may be smaller or larger than the atlas says; the parts keep their share of it.
        const Vec2 factor = page.Texture->Size() / page.Size;
        // For a page listed as 1024 wide with a picture of 512, pixels 100 to 200 become 50 to
        // 100. The part keeps its size on screen, as PartToAttachment divides the attachment's
        // size by these pixels.
        const Rect pixels{region.Pixels.Min * factor, region.Pixels.Max * factor};
        const Affine& bone = skeleton->Bones()[static_cast<std::size_t>(skeleton->Data().Slots()[i].Bone)].World;
        painter.DrawPart(state, *page.Texture, pixels, bone * PartToAttachment(*slot.Attachment, pixels),
                         slot.Tint * Tint);
    }
}

} // namespace engine
