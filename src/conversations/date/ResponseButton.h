#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// One choice of the player's, made from a prefab and used again for the next choices.
class ResponseButton final : public Component
{
public:
    float MinHeight = 120;
    float Padding = 40;
    Ref<Label> Text;

    bool Selected() const { return selected; }
    AsyncTask Init(std::string text);
    void OnClick() { selected = true; }

    void Describe(Fields& fields) override;

private:
    bool selected = false;
};

} // namespace heartwick
