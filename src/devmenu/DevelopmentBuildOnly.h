#pragma once

#include "core/Prelude.h"

namespace heartwick
{
// Marks a node that only a development build keeps: it says which build this is, then removes its node unless told
// to keep it.
class DevelopmentBuildOnly final : public Component
{
public:
    void Describe(Fields& fields) override { fields("shouldDestroy", shouldDestroy); }
    void Awake() override;

private:
    bool shouldDestroy = true;
};
} // namespace heartwick
