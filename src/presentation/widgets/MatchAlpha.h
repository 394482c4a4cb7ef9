#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// Keeps its node's label or image as opaque as another graphic, so that a caption dims with its icon.
class MatchAlpha : public Component
{
public:
    void Describe(Fields& fields) override { fields("Source", source); }
    void LateUpdate() override { Get<Graphic>()->SetAlpha(source->Alpha()); }

private:
    Ref<Graphic> source;
};

} // namespace heartwick
