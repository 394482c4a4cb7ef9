#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// Shows a number on its node's label, with the scale names of the selected language.
class LocalizedNumber : public Component
{
public:
    void SetNumber(double val);

    void Describe(Fields& fields) override;
    void Awake() override;

private:
    double number = 0;
    bool shortHand = false;
    bool addShortSpace = false;
};

} // namespace heartwick
