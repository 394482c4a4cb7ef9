/*
 * Writes the warning for a skipped inventory item, giving its id and the reason.
 */
#include "content/backend/SkippedItem.h"

#include "core/Prelude.h"

namespace heartwick
{
void LogSkippedItem(std::string_view itemId, std::string_view why)
{
    Log::Warning("Skipped the inventory item {}: {}", itemId, why);
}
} // namespace heartwick
