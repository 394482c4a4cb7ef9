#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// The prestige page: the boost in force, what the next reset would add, and the offer to have it without a reset.
class ResetPage final : public Component
{
public:
    void UpdateSpeedBoost();

    void Awake() override;
    void OnEnable() override { UpdateSpeedBoost(); }

private:
    void OnPrestigeChanged(float value);
};

} // namespace heartwick
