#pragma once

#include "core/data/LocalizationContext.h"

namespace heartwick
{

// The base of every content model that shows a name to the player.
struct LocalizedModel
{
    LocalizedModel() = default;
    LocalizedModel(LocalizationContext singular, LocalizationContext plural)
        : Singular(std::move(singular)), Plural(std::move(plural))
    {
    }

    // The English name for this many, untranslated.
    const std::string& GetLocalizedToken(int quantity) const { return (quantity == 1 ? Singular : Plural).English(); }

    LocalizationContext Singular;
    LocalizationContext Plural;
};

} // namespace heartwick
