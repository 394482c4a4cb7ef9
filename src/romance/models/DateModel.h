#pragma once

#include "core/data/LocalizedModel.h"
#include "core/data/Table.h"
#include "romance/requirements/Requirement.h"

#include <cstdint>
#include <optional>
#include <string>

namespace heartwick
{

// One kind of date, from the "Dates" table. A rejected row leaves Id 0.
struct DateModel : LocalizedModel
{
    // What the date costs and pays in one growth stage.
    struct DateTransformation
    {
        int TimeBlocks = 0;
        double Price = 0;
        int DiamondCost = 0;
        std::int64_t Hearts = 0;
        double Time = 0;
    };

    DateModel() = default;
    explicit DateModel(const Row& row);

    // The terms at a love level. A stage that the date lacks falls back to the next; null when none is left.
    const DateTransformation* StageAt(int love) const;

    short Id = 0;
    std::string Name;
    std::string SpriteKey;
    Requirement::DateType DateType{};
    std::optional<DateTransformation> Animal;
    std::optional<DateTransformation> Hybrid;
    std::optional<DateTransformation> Human;
};

inline constexpr int DateKindCount = 5;

// The flag of the date with this table id; no flag for an id that is not one of the kinds.
constexpr Requirement::DateType DateTypeOfId(int id)
{
    return static_cast<Requirement::DateType>(id >= 1 && id <= DateKindCount ? 1 << (id - 1) : 0);
}

// The reverse; 0 for anything but one of the flags.
constexpr short IdOfDateType(Requirement::DateType type)
{
    for (short id = 1; id <= DateKindCount; ++id)
        if (DateTypeOfId(id) == type)
            return id;
    return 0;
}

} // namespace heartwick
