#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// Points the CountdownBehaviour beside it at the end of the sale, and takes the sale down when it gets there.
class SaleCountdown final : public Component
{
public:
    void OnEnable() override;
    void OnCompleted();

private:
    void OnServerTime(bool valid);
};

} // namespace heartwick
