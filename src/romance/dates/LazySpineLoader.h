#pragma once

#include "core/Prelude.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/storage/Package.h"

namespace heartwick
{

// Shows an animated picture from a package of its own, with a spinner until it is there. The package holds one
// skeleton, its atlas and the atlas's picture.
class LazySpineLoader final : public Component
{
public:
    std::string AssetBundle;
    std::string AnimationName = "animation";

    // Builds the picture from the package; false, logged, when one of the three files is missing.
    bool Build(const Package& package);

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Update() override;

private:
    AsyncTask Load();

    Ref<Node> spinner;
    Ref<SkeletonGraphic> spine;
    bool built = false;
};

} // namespace heartwick
