#include "EventRecord.h"

#include "Files.h"

#include <date/date.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace server
{
namespace
{

using RecordJson = nlohmann::ordered_json;

// The record's dated entries may name when they apply, for this server alone: outside those times they are left
// out, so that a sale or its announcement never speaks of dates that don't fit the day.
constexpr const char* ShownFrom = "ShownFrom";
constexpr const char* ShownUntil = "ShownUntil";

std::optional<Time> ParseShownTime(const RecordJson& value)
{
    if (!value.is_string())
        return std::nullopt;
    std::istringstream text(value.get<std::string>());
    text.imbue(std::locale::classic());
    date::sys_time<std::chrono::seconds> time;
    text >> date::parse("%FT%TZ", time);
    return text.fail() ? std::nullopt : std::optional<Time>(time);
}

// Whether the entry applies at `now`, taking its times off it. An unreadable time keeps the entry out.
bool AppliesAt(RecordJson& entry, Time now)
{
    if (!entry.is_object())
        return true;
    bool applies = true;
    if (entry.contains(ShownFrom))
    {
        const std::optional<Time> from = ParseShownTime(entry[ShownFrom]);
        applies = from && now >= *from;
        entry.erase(ShownFrom);
    }
    if (entry.contains(ShownUntil))
    {
        const std::optional<Time> until = ParseShownTime(entry[ShownUntil]);
        applies = applies && until && now < *until;
        entry.erase(ShownUntil);
    }
    return applies;
}

void KeepWhatApplies(RecordJson& record, Time now)
{
    for (const char* list : {"Popups", "Requirements", "Notifications"})
        if (record.contains(list) && record[list].is_array())
        {
            RecordJson& entries = record[list];
            for (auto entry = entries.begin(); entry != entries.end();)
                entry = AppliesAt(*entry, now) ? entry + 1 : entries.erase(entry);
        }
    if (record.contains("SaleData") && !AppliesAt(record["SaleData"], now))
        record.erase("SaleData");
}

} // namespace

std::optional<std::string> EventRecord(const std::filesystem::path& rulesDir, int updatePrompt, bool popups, Time now)
{
    const std::optional<std::string> text = ReadFile(rulesDir / "event-data.json");
    if (!text)
        return std::nullopt;
    RecordJson record = RecordJson::parse(*text, nullptr, false);
    if (!record.is_object())
        return std::nullopt;
    if (!popups)
    {
        record.erase("Popups");
        record.erase("Requirements");
    }
    KeepWhatApplies(record, now);
    if (updatePrompt > 0)
    {
        record["UpdateSetting"] = updatePrompt;
        record["MinUpdateVersion"] = 1;
    }
    return record.dump();
}
} // namespace server
