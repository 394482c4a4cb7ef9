#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// The four time skips of an event's finish pack, used one at a time: two of an hour, one of four and one of twelve.
// Bit i of the saved "StrongFinish" says that skip i is still there. Until the pack is held the panel shows its offer
// ("Dialog", whose buy button the store page wires) in place of the skips.
class StrongFinish : public Component
{
public:
    static constexpr int SkipCount = 4;
    static constexpr float SkipSeconds[SkipCount] = {3600, 3600, 14400, 43200};

    void Init();
    void UpdateState();
    // Throws std::out_of_range for a skip that does not exist.
    void UseSkip(int i);

    void Start() override;
    void OnEnable() override { UpdateState(); }

    // For the scene's buttons.
    void UseSkip0() { UseSkip(0); }
    void UseSkip1() { UseSkip(1); }
    void UseSkip2() { UseSkip(2); }
    void UseSkip3() { UseSkip(3); }

private:
    Ref<Node> buttonBackground, button, timeSkipInventory, dialog;
    std::vector<Ref<Button>> skips;
    bool initialized = false;
};

} // namespace heartwick
