#include "EventRecord.h"

#include "Files.h"

#include <nlohmann/json.hpp>

namespace server
{
std::optional<std::string> EventRecord(const std::filesystem::path& rulesDir, int updatePrompt, bool popups)
{
    const std::optional<std::string> text = ReadFile(rulesDir / "event-data.json");
    if (!text)
        return std::nullopt;
    nlohmann::ordered_json record = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (!record.is_object())
        return std::nullopt;
    if (!popups)
    {
        record.erase("Popups");
        record.erase("Requirements");
    }
    if (updatePrompt > 0)
    {
        record["UpdateSetting"] = updatePrompt;
        record["MinUpdateVersion"] = 1;
    }
    return record.dump();
}
} // namespace server
