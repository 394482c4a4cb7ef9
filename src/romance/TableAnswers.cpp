/*
 * Registers builders that turn table rows into dates, boys and phone contacts. Each one writes to
 * the UniverseData it is handed and captures nothing, so the same registration serves whichever
 * universe is being loaded.
 */
#include "romance/TableAnswers.h"

#include "core/data/TableLoaders.h"
#include "core/data/TableRequests.h"
#include "romance/models/BoyModel.h"
#include "romance/models/DateModel.h"
#include "romance/models/PhoneModel.h"

namespace heartwick
{

void AnswerCharacterTables()
{
    TableRequests::ReadDate.Answer(
        [](const Row& row, UniverseData& universe) { TableLoaders::Build(universe.Dates, row); });
    TableRequests::ReadBoy.Answer([](const Package& package, Rows rows, UniverseData& universe) {
        TableLoaders::Build(universe.Boys, package, universe, rows);
    });
    TableRequests::ReadContact.Answer([](const Package& package, const Row& row, UniverseData& universe) {
        TableLoaders::Build(universe.CellphoneGirls, package, row, universe);
    });
}

} // namespace heartwick
