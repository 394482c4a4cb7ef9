/*
 * Takes a snapshot of the player's progress for an analytics event. Collect first makes sure that
 * the game state and the achievements exist, then lets one helper for each area fill its part of
 * the same payload, and adds the universe, volumes and achievement count itself. The lists are
 * positional: characters follow the order of the active girls, while contacts, jobs and hobbies
 * are placed by id. Missing objects leave a default value rather than shortening a list.
 */
#include "services/telemetry/PlayerStateEventPayload.h"

#include "core/data/EventData.h"
#include "core/data/HobbyModel.h"
#include "core/data/JobModel.h"
#include "core/data/OutfitModel.h"
#include "core/data/Universe.h"
#include "core/economy/FreeTime.h"
#include "core/economy/PlayerResources.h"
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "core/save/Settings.h"
#include "progression/achievements/Achievements.h"
#include "progression/events/TaskManager.h"
#include "progression/hobbies/Hobby2.h"
#include "progression/jobs/Job2.h"
#include "romance/album/Album.h"
#include "romance/character/Girl.h"
#include "romance/models/PhoneModel.h"
#include "romance/screen/Girls.h"

namespace heartwick
{
namespace
{
using Payload = PlayerStateEventPayload;

// An outfit's place in this list is its bit.
constexpr std::string_view OutfitNames[] = {"Boxers",          "Birthday Suit",     "Spooky Outfit", "Butler Outfit",
                                            "Kigurumi Outfit", "Masquerade Outfit", "Summer Outfit", "RPG Outfit",
                                            "Fox Form",        "Hybrid Form",       "Animated Pose", "Kimono Outfit",
                                            "Pirate Outfit",   "Drag Outfit"};

int GetOutfitPowerValue(std::string_view name)
{
    const auto* found = std::ranges::find(OutfitNames, name);
    // Boxers stand first and give 1, the Butler Outfit stands fourth and gives 1 << 3 = 8. Moving
    // a name would change the meaning of the bits, so new ones belong at the end. An unknown name
    // adds no bit.
    if (found != std::end(OutfitNames))
        return 1 << (found - OutfitNames);
    Log::Error("Could not find outfit in GetOutfitPowerValue");
    return 0;
}

int OutfitBits(GirlName girl)
{
    int bits = 0;
    // The preference is a comma-separated list of outfit ids. Pieces that are no number or name no
    // known outfit are skipped, and a repeated id changes nothing, as its bit is already set.
    // Boxers with the Butler Outfit give 1 | 8 = 9.
    for (const std::string& id : Split(PlayerPrefs::GetString(fmt::format("Girl{}LifeOutfits", EnumName(girl))), ','))
        if (const auto number = ParseNumber<std::int16_t>(id); number && Universe::Outfits.Contains(*number))
            bits |= GetOutfitPowerValue(Universe::Outfits[*number].Name);
    return bits;
}

void CollectWallet(Payload& state)
{
    state.coin_balance = PlayerResources::Cash();
    state.diamonds_balance = PlayerResources::Diamonds();
    state.time_blocks_date = FreeTime::DateTime();
    state.time_blocks_lte = FreeTime::EventTime();
    state.time_blocks_work = FreeTime::JobTime();
    state.time_blocks_hobby = FreeTime::HobbyTime();
    state.time_blocks_free = FreeTime::Free();
}

void CollectCharacters(Payload& state)
{
    // Each slot adds one entry to all three lists, empty slots too, so that the same index means
    // the same character in each.
    for (const Ref<Girl>& girl : Girl::ActiveGirls)
    {
        const bool unlocked = girl && Girls::IsUnlocked(BoyIdOf(girl->GetGirlName()));
        // Three cases: the love level when unlocked, -1 for a character who is there but locked,
        // and 0 for an empty slot.
        state.girls_level.push_back(unlocked ? girl->Love() : girl ? -1 : 0);
        state.girls_unlocked.push_back(girl && Girls::WasGirlPreviouslyUnlocked(girl->GetGirlName()));
        state.girl_outfits.push_back(unlocked ? OutfitBits(girl->GetGirlName()) : 0);
    }
    // Splits the running number into page and picture. With 4 pictures to a page, number 6 would
    // be page 1, picture 2, both counted from 0.
    for (int pinup = 0; pinup < Album::MaximumPinupCount(); ++pinup)
        state.pinups.push_back(Album::IsPinupUnlocked(pinup / Album::PicturesPerPage, pinup % Album::PicturesPerPage));
}

// Ids count from 1.
void SetById(std::vector<int>& levels, int id, int level)
{
    // An id outside the list is ignored, so a stray one can't write past the end. Id 1 goes to
    // index 0.
    if (id >= 1 && id <= std::ssize(levels))
        levels[id - 1] = level;
}

void CollectLevels(Payload& state)
{
    // Sized from the universe's data and filled with zeros first, so an entry that nothing sets
    // below reads as level 0. The same holds for jobs and hobbies.
    state.texts_level.resize(Universe::CellphoneGirls().Count());
    for (const PhoneModel& contact : Universe::CellphoneGirls())
        SetById(state.texts_level, contact.Id, contact.PathPref.Pref().NumMessages);

    state.jobs_level.resize(Universe::Jobs().Count());
    for (const Ref<Job2>& job : Job2::ActiveJobs)
        if (job && job->Data)
            SetById(state.jobs_level, job->Data->Id, job->Level);

    state.hobbies_level.resize(Universe::Hobbies().Count());
    for (const Ref<Hobby2>& hobby : Hobby2::ActiveHobbies)
        if (hobby && hobby->Data)
            SetById(state.hobbies_level, hobby->Data->Id, hobby->Level.Value());
}

void CollectEvent(Payload& state)
{
    const Ref<TaskManager> tasks = TaskManager::Current();
    // Without a task manager or a current event, both event fields keep their defaults. Otherwise
    // each pairs the event's id with its value, so that the numbers can be told apart by event.
    if (const EventData* event = tasks ? tasks->CurrentEvent() : nullptr)
    {
        state.lte_tokens = {event->EventID, tasks->GetClaimedEventTokens()};
        state.lte_dailies = {event->EventID, tasks->IsDailyTaskCompleted()};
    }
    else
        Log::Info("[AnalyticsManager] CurrentEvent is null, calling CheckEvent...");
}

void CollectBoosts(Payload& state, const GameState& hub)
{
    state.reset_boost = hub.TimeMultiplier.Value();
    state.reset_unclaimed_bonus = hub.PendingPrestige.Value();
    state.ad_boost = GameState::PurchasedAdMultiplier();
    // The two boosts multiply. A product halfway between two whole numbers goes to the even one,
    // so 2.5 becomes 2 and 3.5 becomes 4, and one too large for an int is held at its limit.
    state.speed_boost = SaturateCast<int>(RoundHalfToEven(state.reset_boost * static_cast<float>(state.ad_boost)));
}
} // namespace

PlayerStateEventPayload PlayerStateEventPayload::Collect()
{
    // Both checks come before any collecting, so a caller gets a full payload or an exception.
    // CollectBoosts relies on the first, as it takes the game state by reference.
    if (!GameState::currentState)
        throw std::runtime_error("GameState.CurrentState is null!");
    const Ref<Achievements> achievements = Achievements::Current();
    if (!achievements)
        throw std::runtime_error("GameState.GetAchievements() is null!");

    Payload state;
    CollectWallet(state);
    CollectCharacters(state);
    CollectLevels(state);
    CollectEvent(state);
    CollectBoosts(state, *GameState::currentState);
    state.universe_id = Universe::CurrentUniverse().Id;
    state.music_volume = Settings::MusicVolume();
    state.sfx_volume = Settings::EffectsVolume();
    state.voice_volume = Settings::VoiceVolume();
    state.achievement_count = achievements->AchievementCount();
    return state;
}
} // namespace heartwick
