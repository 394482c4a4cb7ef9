#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// The popup that says how many time blocks are missing, and leads to the store.
class TimePurchase : public Component
{
public:
    // Opens the main scene's popup, with the sound of a shortfall.
    static void Offer(int requiredTimeBlocks);

    void Init(int requiredTimeBlocks);
    void OnClickDiamonds();
    void OnClickClose();

    void Describe(Fields& fields) override { fields("Text", Text); }

    Ref<Label> Text;
};

} // namespace heartwick
