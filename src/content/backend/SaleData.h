#pragma once

#include "content/backend/WireRecord.h"
#include "core/Prelude.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace heartwick
{

// The sale that the event record announces, and until when it runs.
struct SaleData
{
    // The promotion marker of the sale, such as "NovemberSale2024.".
    std::optional<std::string> SaleString;
    // A saved date; 0 is none.
    std::int64_t EndOfSale = 0;
    WIRE_FIELDS(WireRecord, SaleString, EndOfSale)

    // What the author types; these never travel.
    static constexpr std::array<const char*, 4> DateFormats{"MM/dd/yyyy", "M/dd/yyyy", "M/d/yyyy", "MM/d/yyyy"};
    std::string DateString = "MM/dd/yyyy";
    int Hour = 16;
    int Minute = 0;

    DateTime GetEndOfSale() const;
    void Reset() { EndOfSale = 0; }
    // The date plus the hour and minute, by the first pattern that takes it. A date that none takes changes nothing.
    bool TrySetDate(std::string_view dateString, int hour, int minute);
};

} // namespace heartwick
