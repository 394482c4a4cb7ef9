#pragma once

#include "engine/render/Visual.h"
#include "engine/skeleton/AnimationState.h"

#include <optional>
#include <set>

namespace engine
{

// Draws an animated skeleton on its node, with the skeleton's origin at the node's pivot and its units in the
// node's. It moves in scaled frame time: with time stopped, or with nothing left to play, it costs nothing.
class SkeletonGraphic final : public Visual
{
public:
    std::string StartingAnimation;
    bool StartingLoop = true;
    // Multiplies the speed of every track.
    float TimeScale = 1;
    // Multiplies the colour of every part.
    Color Tint = Color::White();

    bool HasData() const { return skeleton.has_value(); }
    const SkeletonDataPtr& Data() const { return data; }
    // Takes new skeleton data; `Initialize` then builds the skeleton from it.
    void SetSkeletonData(SkeletonDataPtr skeletonData);
    // Builds the skeleton anew from its data, starting the starting animation, for example after the atlas's pictures
    // were replaced.
    void Initialize();
    void Clear();

    // Both give none before the skeleton is built. Changing the animations through them is shown in the next frame,
    // even while time stands still.
    AnimationState* State();
    Skeleton* GetSkeleton();
    // Leaves a slot out of the drawing, whatever its animations show.
    void SetSlotHidden(std::string_view slot, bool hidden);

    void Describe(Fields& fields) override;
    void Update() override;
    void Draw(Painter& painter, const DrawState& state) override;

private:
    void Pose();

    SkeletonDataPtr data;
    std::optional<Skeleton> skeleton;
    std::optional<AnimationState> animations;
    std::set<int> hiddenSlots;
    std::set<std::string, std::less<>> hiddenSlotNames;
    bool changed = false;
};

} // namespace engine
