#pragma once

#include "core/Prelude.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace heartwick
{

// Shows its node, a still picture, for as long as a skeleton has nothing to draw: while it loads, or for good when
// its package can't be had.
class StillWhileLoading final : public Component
{
public:
    Ref<SkeletonGraphic> Skeleton;

    void Describe(Fields& fields) override { fields("Skeleton", Skeleton); }
    void Start() override { Update(); }
    void Update() override;

private:
    Ref<Node> still;
};

} // namespace heartwick
