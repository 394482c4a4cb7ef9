#pragma once

#include "core/Prelude.h"

namespace heartwick
{

struct LoginResponse;

// The starter pack's offer, which runs for three days from the player's first login.
class StarterPack final : public Component
{
public:
    // Inside a parallel event, a player whose boosts are near the cap is warned first, unless the check is skipped.
    void Purchase(bool skipMultiplierCheck);

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void OnLogin(const LoginResponse& login);
    void CountDown(bool validTime);
    void ShowTimeLeft(const std::string& timeLeft);
    void Withdraw();

    // Absent until a login has settled it.
    static inline std::optional<DateTime> endTime;
    float tick = 0;
};

} // namespace heartwick
