/*
 * Checks which entries of a dated event record are served on a given day. The record is written
 * once to a temporary rules folder, then EventRecord is asked for it at several times and the
 * parsed replies are compared with a table.
 */
#include "server/EventRecord.h"
#include "support/Headless.h"

#include <date/date.h>
#include <fstream>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

using nlohmann::json;

// Midnight UTC at the start of the day; hours are added by the caller.
server::Time At(int year, unsigned month, unsigned day)
{
    return date::sys_days(date::year(year) / month / day);
}

// A sale of January and its announcement, a reminder of February, and a popup that is always shown.
constexpr const char* DatedRecord = R"({
  "Requirements": [
    {"BundleWithHash": "events/winter_sale", "ShownFrom": "2026-12-01T00:00:00Z", "ShownUntil": "2027-01-31T16:00:00Z"},
    {"BundleWithHash": "events/always"},
    {"BundleWithHash": "events/misdated", "ShownUntil": "the end of January"}
  ],
  "Notifications": [{"Title": "The regatta sets sail", "ShownUntil": "2027-02-01T12:00:00Z"}],
  "SaleData": {"SaleString": "WinterSale2027.", "EndOfSale": 5, "ShownFrom": "2026-12-01T00:00:00Z",
               "ShownUntil": "2027-01-31T16:00:00Z"}
})";

// The built-in back-end's record says only what fits the day, whatever the day, and keeps its times to itself.
TEST(ServedEventRecord, ListsOnlyTheDatedEntriesThatApplyToday)
{
    const TemporaryFolder rules;
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the first read.
    std::ofstream(rules.Path() / "event-data.json") << DatedRecord;
    const auto served = [&](server::Time now) { return json::parse(*server::EventRecord(rules.Path(), 0, true, now)); };
    const auto popups = [](const json& record) {
        std::vector<std::string> names;
        for (const json& entry : record["Requirements"])
            names.push_back(entry["BundleWithHash"]);
        return names;
    };

    struct Day
    {
        server::Time Now;
        std::vector<std::string> Popups;
        bool Sale, Reminder;
    };
    // The third time is exactly the sale's ShownUntil and the sale is already gone: the end is
    // exclusive. The reminder has no ShownFrom, so it shows in November too. The popup whose date
    // can't be read is expected on none of these days.
    const Day days[]{
        {At(2026, 11, 30), {"events/always"}, false, true},
        {At(2026, 12, 29), {"events/winter_sale", "events/always"}, true, true},
        {At(2027, 1, 31) + std::chrono::hours(16), {"events/always"}, false, true},
        {At(2027, 6, 1), {"events/always"}, false, false},
    };
    for (const Day& day : days)
    {
        const json record = served(day.Now);
        EXPECT_EQ(popups(record), day.Popups) << date::format("%F", day.Now);
        EXPECT_EQ(record.contains("SaleData"), day.Sale) << date::format("%F", day.Now);
        EXPECT_EQ(record["Notifications"].size(), day.Reminder ? 1u : 0u) << date::format("%F", day.Now);
    }

    const json inJanuary = served(At(2027, 1, 4));
    // Comparing the whole object also proves that both dates were removed, while EndOfSale stays.
    EXPECT_EQ(inJanuary["SaleData"], json::parse(R"({"SaleString": "WinterSale2027.", "EndOfSale": 5})"));
    for (const json& entry : inJanuary["Requirements"])
        EXPECT_FALSE(entry.contains("ShownFrom") || entry.contains("ShownUntil")) << entry;
}

} // namespace
} // namespace heartwick
