/*
 * Saves and restores a character's progress in PlayerPrefs, under keys built from the character's
 * name and a field. StoreState writes the full record and StoreStateFast just the hearts.
 * LoadState reads it all back, limits love and hearts, converts old counters and rebuilds the
 * album from the result. It must run before the first store, because it also prepares the key that
 * the hearts are written under.
 */
#include "romance/character/Girl.h"

#include "core/data/Universe.h"
#include "core/format/DisplayNames.h"
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "romance/album/Album.h"
#include "romance/character/Milestones.h"
#include "romance/screen/Girls.h"

namespace heartwick
{
namespace
{

constexpr std::size_t SlotCount = std::tuple_size_v<Girl::Counts>;

std::string SlotKey(const std::string& countKey, std::size_t slot)
{
    // Keys count from 1: slot 0 of "GiftCount" is stored as "GiftCount1".
    return countKey + std::to_string(slot + 1);
}

void StoreCounts(const std::string& key, const Girl::Counts& counts)
{
    for (std::size_t slot = 0; slot < SlotCount; ++slot)
        PlayerPrefs::SetInt(SlotKey(key, slot), counts[slot]);
}

void DeleteCounts(const std::string& key)
{
    for (std::size_t slot = 0; slot < SlotCount; ++slot)
        PlayerPrefs::DeleteKey(SlotKey(key, slot));
    // The key without a number is the old single count. If it stayed, LoadCounts would prefer it
    // to the numbered slots.
    PlayerPrefs::DeleteKey(key);
}

} // namespace

std::string Girl::Key(std::string_view field) const
{
    return fmt::format("Girl{}{}", Utilities::ToFriendlyString(GetGirlName()), field);
}

void Girl::StoreState() const
{
    PlayerPrefs::SetInt(Key("Love"), Love());
    StoreStateFast();
    StoreCounts(Key("GiftCount"), GiftCount);
    StoreCounts(Key("DateCount"), DateCount);
    PlayerPrefs::SetInt(Key("Dates"), ReceivedDates);
    // 0 is written when nothing is worn.
    PlayerPrefs::SetInt(Key("Clothing"), Clothing ? Clothing->Id : 0);
    PlayerPrefs::SetInt(Key("LifeDates"), LifetimeDates);
    StoreOutfits();
}

void Girl::StoreStateFast() const
{
    // Uses the key prepared by LoadState, so no string is built for each write.
    PlayerPrefs::SetLong(girlHeartString, hearts);
}

void Girl::StoreOutfits() const
{
    std::vector<std::string> ids;
    for (const short id : availableOutfits)
        ids.push_back(std::to_string(id));
    PlayerPrefs::SetString(Key("LifeOutfits"), Join(ids, ","));
}

void Girl::LoadState()
{
    DisplayFollowUp = false;
    girlHeartString = Key("Hearts");
    // Love is set before LoadClothing and RestoreAlbum, which both depend on it.
    love = std::min(MaxLevel(), PlayerPrefs::GetInt(Key("Love")));
    // Keeps hearts between 0 and the requirement: with a requirement of 100, a stored 250 becomes
    // 100 and a stored -5 becomes 0.
    hearts = std::max<std::int64_t>(0, std::min(HeartRequirement(), PlayerPrefs::GetLong(girlHeartString)));
    LoadClothing();
    const bool hadSingleGiftCount = LoadCounts("GiftCount", GiftCount);
    const bool hadSingleDateCount = LoadCounts("DateCount", DateCount);
    ReceivedDates = PlayerPrefs::GetInt(Key("Dates"));
    LifetimeDates = PlayerPrefs::GetInt(Key("LifeDates"));
    LoadOutfits();
    RestoreAlbum();

    // The count only grows here: at 4, a character in position 7 raises it to 7 and one in
    // position 2 leaves it.
    if (love > 0)
        Girls::UnlockedGirlCount = std::max(Girls::UnlockedGirlCount, RosterPosition(GetGirlName()));
    // LoadCounts has deleted the old key, so the converted counts must be written back or they
    // would be lost. This waits until all fields are loaded, as StoreState writes every one of
    // them.
    if (hadSingleGiftCount || hadSingleDateCount)
    {
        StoreState();
        GameState::QueueSave();
    }
}

// Old saves hold one count for all requirements; the result says whether this was such a save.
bool Girl::LoadCounts(std::string_view field, Counts& counts) const
{
    const std::string key = Key(field);
    if (PlayerPrefs::HasKey(key))
    {
        // Each slot gets the full old count: a stored 5 becomes 5 in all of them.
        counts.fill(PlayerPrefs::GetInt(key));
        PlayerPrefs::DeleteKey(key);
        return true;
    }
    for (std::size_t slot = 0; slot < SlotCount; ++slot)
        counts[slot] = PlayerPrefs::GetInt(SlotKey(key, slot));
    return false;
}

void Girl::LoadClothing()
{
    if (!Universe::Rules().KeepsClothing || Love() < LoveLevel::MaxLover)
        return;
    const OutfitModel* outfit = Universe::Outfits.Find(static_cast<short>(PlayerPrefs::GetInt(Key("Clothing"))));
    // An outfit that is unknown or belongs to someone else is ignored, and Clothing stays as it
    // was.
    if (outfit && outfit->BoyId == Data->Id)
        Clothing = outfit;
}

void Girl::LoadOutfits()
{
    availableOutfits.clear();
    const std::string stored = PlayerPrefs::GetString(Key("LifeOutfits"));
    if (stored.empty())
        return;
    for (const std::string& piece : Split(stored, ','))
    {
        const auto id = ParseNumber<short>(piece);
        if (!id)
        {
            Log::Error("Failed to parse available outfits.  {}", stored);
            // Ids read before the bad piece are kept and those after it dropped: "3,x,5" leaves
            // just 3.
            return;
        }
        // Repeated ids are taken once, so "3,3,5" gives 3 and 5.
        if (std::ranges::count(availableOutfits, *id) == 0)
            availableOutfits.push_back(*id);
    }
}

// The album is not saved: it follows from how far each character has come.
void Girl::RestoreAlbum()
{
    using enum Requirement::DateType;
    for (const Requirement::DateType kind : {BoatRide, Dinner, Carnival, Coaster})
        if (LifetimeDates & static_cast<int>(kind))
            Album::Add(kind, *this);

    // Date pictures above do not depend on this; the story pictures below do.
    if (!IsMet())
        return;
    Album::Add(Album::StoryPictureId(GetGirlName(), Album::Met));
    // Adds the picture of each milestone reached so far, not just the latest.
    for (const Milestone& milestone : Milestones)
        if (love >= milestone.Love)
            Album::Add(Album::StoryPictureId(GetGirlName(), milestone.Picture));
}

// Erases the saved keys only; the values in memory stay as they are, and a later StoreState would
// write them again.
void Girl::ClearState(bool keepClothing) const
{
    PlayerPrefs::DeleteKey(Key("Hearts"), true);
    DeleteCounts(Key("GiftCount"));
    DeleteCounts(Key("DateCount"));
    for (const std::string_view field : {"Love", "Dates", "Clothing", "LifeDates", "LifeGifts"})
        PlayerPrefs::DeleteKey(Key(field));
    if (!keepClothing)
        PlayerPrefs::DeleteKey(Key("LifeOutfits"));
}

} // namespace heartwick
