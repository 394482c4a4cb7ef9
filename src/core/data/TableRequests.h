#pragma once

#include "core/data/Table.h"
#include "core/values/Request.h"
#include "engine/storage/Package.h"

namespace heartwick
{

struct UniverseData;

// The rows whose models belong to a feature: the loaders walk these tables in their order and hand each row, or each
// character's block, to the feature that builds the model and stores it. What it throws is reported against the row
// like any other table's fault. The features answer once the game has registered them (romance/TableAnswers.cpp,
// progression/TableAnswers.cpp).
struct TableRequests
{
    // A kind of date, from its row of "Dates", into the universe's dates.
    static inline Request<void(const Row&, UniverseData&)> ReadDate{"TableRequests::ReadDate"};
    // A character, from his block of "Boys" and his dialogue sheet in the package, into the universe's boys.
    static inline Request<void(const Package&, Rows, UniverseData&)> ReadBoy{"TableRequests::ReadBoy"};
    // A phone contact, from its row of "Cellphone" and its sheet in the package, into the universe's contacts.
    static inline Request<void(const Package&, const Row&, UniverseData&)> ReadContact{"TableRequests::ReadContact"};
    // One tier of an achievement, into the achievements of the whole game.
    static inline Request<void(const Row&)> ReadAchievement{"TableRequests::ReadAchievement"};
    // A parallel event's goal, whose requirement names the rows of that event's universe.
    static inline Request<void(const Row&, const UniverseData&)> ReadGoal{"TableRequests::ReadGoal"};
};

} // namespace heartwick
