#pragma once

#include "Settings.h"

#include <filesystem>
#include <optional>
#include <string>

namespace server
{
// The event record that games fetch: the popups, sale, reminders and parallel events of "event-data.json". With an
// update prompt of 1 (optional) or 2 (mandatory), every client version is asked to update; without popups, the
// record lists none. A popup, a reminder or the sale that gives "ShownFrom" or "ShownUntil" (UTC, as
// "2027-01-31T16:00:00Z") is listed only from and until then.
std::optional<std::string> EventRecord(const std::filesystem::path& rulesDir, int updatePrompt, bool popups, Time now);
} // namespace server
