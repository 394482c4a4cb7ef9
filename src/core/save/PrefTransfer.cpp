// The save store's export and import.

#include "core/data/Universe.h"
#include "core/hub/GameState.h"
#include "core/hub/SceneLoader.h"
#include "core/save/PrefCache.h"
#include "core/save/SaveRequests.h"
#include "core/save/SaveText.h"
#include "core/save/StoredValues.h"
#include "core/time/SavedDate.h"
#include "core/time/ServerClock.h"

namespace heartwick::PlayerPrefs
{
namespace
{

constexpr std::string_view EventIdStart = "hw_pes";
constexpr int RememberedEventCount = 10;
constexpr double EventKeptDays = 14;
// An export leaves zeros out, and these would otherwise come back as their defaults.
constexpr const char* AppearanceKeys[] = {"SkillGender", "SkillHat", "SkillHair", "SkillAccesory", "SkillExtra"};

std::vector<std::string> PopulateValidPrefixes()
{
    // The first prefix that fits a name wins. A name that fits none, such as an event's, goes out
    // whole under an empty section.
    std::vector<std::string> prefixes{"Settings", "ACH", "Skill", "GameState", "album", "Completed"};
    // Downwards, so that "Job12" is tried before "Job1".
    for (int id = Universe::Hobbies().Count(); id > 0; --id)
        prefixes.push_back("Hobby" + std::to_string(id));
    for (int id = Universe::Jobs().Count(); id > 0; --id)
        prefixes.push_back("Job" + std::to_string(id));
    for (const auto& [id, name] : SaveRequests::CharacterNames())
        prefixes.push_back("Girl" + name);
    return prefixes;
}

// What is cached, and besides what is on disk and was not touched in this run.
PrefMap AllValues()
{
    // merge moves over only the names that `values` lacks, so a cached change wins over the older
    // value on disk.
    PrefMap values = Cached();
    values.merge(StoredValues::ReadAll());
    return values;
}

std::optional<DateTime> AsDate(const PrefValue& value)
{
    // A date is a long, but after an import it is cached as text, so both are read.
    const auto* text = std::get_if<std::string>(&value);
    const auto* number = std::get_if<std::int64_t>(&value);
    const auto binary = text ? ParseNumber<std::int64_t>(*text) : number ? std::optional(*number) : std::nullopt;
    return binary ? std::optional(SavedDate::FromBinary(*binary)) : std::nullopt;
}

std::vector<std::string> KeptEventPrefixes()
{
    std::vector<std::string> kept{GetPesPrefix()};
    for (int i = 0; i < RememberedEventCount; ++i)
        if (std::string id = GetString("LastPesId" + std::to_string(i), "", true); !id.empty())
            kept.push_back(std::move(id));

    // The disk is searched too, since an event that was not touched in this run has its date only
    // there.
    for (const auto& [name, value] : AllValues())
    {
        if (!name.starts_with(EventIdStart) || !(name.ends_with("GameStateDateUTC") || name.ends_with("GameStateDate")))
            continue;
        // "hw_pes7GameStateDateUTC" gives the prefix "hw_pes7".
        const std::string prefix = name.substr(0, name.find("GameState"));
        const std::optional<DateTime> saved = AsDate(value);
        // The distance counts both ways: a date 3 days ahead of the server keeps its event just
        // like one 3 days back.
        if (saved && std::abs((Utilities::ServerNow() - *saved).TotalDays()) < EventKeptDays &&
            std::ranges::count(kept, prefix) == 0)
        {
            Log::Warning("{} was within the last 14 days, so keeping it", prefix);
            kept.push_back(prefix);
        }
    }
    return kept;
}

} // namespace

std::string Export()
{
    // Built at the first export and then reused, so CharacterNames must have its answer by then.
    // The text carries its own prefixes, so reading it back does not depend on this list.
    static const std::vector<std::string> validPrefixes = PopulateValidPrefixes();
    return SaveText::Pack(SaveText::Write(AllValues(), validPrefixes));
}

// Damaged text ends as an empty map, which the other Import refuses, so it cannot wipe the current
// save.
PrefMap Import(std::string_view base64)
{
    if (const std::optional<std::string> plain = SaveText::Unpack(base64))
        return SaveText::Parse(*plain);
    Log::Warning("PlayerPrefs.Import: the text is not a saved game.");
    return {};
}

bool Import(const PrefMap& values, bool loadScene0)
{
    if (values.empty())
        return false;

    // The running game is taken down first, so that nothing it writes on the way mixes into the new one.
    if (loadScene0)
        SaveRequests::TakeDownGame();
    DeleteAll();
    // These names are already whole, so they go straight to Put, which adds no event prefix.
    for (const auto& [name, value] : values)
        Put(name, value);
    for (const char* key : AppearanceKeys)
        if (!values.contains(key))
            Put(key, 0);
    // Runs after the values are in, since it judges by the new save's ids and dates, and before
    // Save, so that stale names are not written.
    CleanUpActivePes();
    Save();

    if (loadScene0)
    {
        GameState::Initialized = false;
        Scene::Load(TitleSceneName);
    }
    return true;
}

void CleanUpActivePes()
{
    const std::vector<std::string> kept = KeptEventPrefixes();
    // Collected first, because DeleteKey erases from the very map that the loop below walks.
    std::vector<std::string> stale;
    for (const std::string& name : Cached() | std::views::keys)
        if (name.starts_with(EventIdStart) && !name.ends_with("Goals") &&
            std::ranges::none_of(kept, [&](const std::string& prefix) { return name.starts_with(prefix); }))
            stale.push_back(name);
    for (const std::string& name : stale)
        DeleteKey(name, false, true);
}

} // namespace heartwick::PlayerPrefs
