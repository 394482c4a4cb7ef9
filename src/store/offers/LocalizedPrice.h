#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// Makes its label show the price of a catalogue item, in the player's currency.
class LocalizedPrice final : public Component
{
public:
    // The end of the item's id.
    const std::string& ItemId() const { return itemId; }
    void SetItemId(std::string value);

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLocaleChanged(int language);

    std::string itemId;
    // An optional text around the price, which goes at {0}.
    std::string format;
    std::string formatKey;
};

} // namespace heartwick
