#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// An arrow that bobs beside what the player should look at.
class TutorialArrow final : public Component
{
public:
    bool Horizontal = false;

    void Describe(Fields& fields) override { fields("Horizontal", Horizontal); }
    void Start() override { position = GetNode().LocalPosition(); }
    void Update() override;

private:
    Vec2 position{0, 0};
    float currentTime = 0;
};

} // namespace heartwick
