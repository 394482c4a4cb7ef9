// The hub's own values in the save store, in one list that storing, loading and both resets walk.

#include "content/backend/VantrelClient.h"
#include "content/integration/VantrelIntegration.h"
#include "core/data/Universe.h"
#include "core/economy/PlayerResources.h"
#include "core/save/PlayerPrefs.h"
#include "core/time/SavedDate.h"
#include "game/Hub.h"
#include "game/HubField.h"
#include "tutorial/IntroScreen.h"

namespace heartwick
{
namespace
{

// LastSaveTime takes a date without a zone mark as local time when the saved version is below 2,
// so this number must not drop under 2.
constexpr int SaveVersion = 2;
// Applied on load to the entries that pass isBoost as true, which are the 2, 4 and 8 boosts.
constexpr double LongestBoostHours = 48;

using enum SavedType;
using enum OnReset;

// The decimal text of a 64-bit number, which LastSaveTime parses back with ParseNumber. Another
// format would read there as no time away.
std::string DateAsText(DateTime date)
{
    return std::to_string(SavedDate::ToBinary(date));
}

// A plain number that lives in a static of the hub's.
template <typename T>
HubField Counter(std::string_view key, SavedType type, T* value, OnReset prestige, OnReset hardReset)
{
    // The lambdas keep the pointer, so it must point to something that outlives the list. T must
    // be the C++ type that belongs to the SavedType: Long with a pointer to int would make
    // std::get throw on load.
    return {.Key = key,
            .Type = type,
            .Prestige = prestige,
            .HardReset = hardReset,
            .Store = [value](const Hub&) { return SavedValue(*value); },
            .Load = [value](Hub&, const SavedValue& saved) { *value = std::get<T>(saved); },
            .Restart = [value](Hub&) { *value = T{}; }};
}

// When a boost or a cooldown ends, as the ticks of a date.
HubField EndTime(std::string_view key, DateTime GameState::*endTime, bool isBoost = false)
{
    // There is no Restart and both resets are left at Keeps, so a running boost or cooldown
    // survives a prestige. After a hard reset the next load finds no key and takes zero.
    return {.Key = key,
            .Type = Long,
            .Store = [endTime](const Hub& hub) { return SavedValue(SavedDate::ToBinary(hub.*endTime)); },
            .Load =
                [endTime, isBoost](Hub& hub, const SavedValue& saved) {
                    hub.*endTime = SavedDate::FromBinary(std::get<std::int64_t>(saved));
                    // An end time 100 hours ahead loads as 48 hours from now, while one 3 hours
                    // ahead stays as it is. Cooldowns are not capped.
                    if (isBoost)
                        hub.*endTime = std::min(hub.*endTime, Clock::UtcNow().AddHours(LongestBoostHours));
                }};
}

// The fallback must hold the alternative that belongs to the type, or std::get throws. LoadFields
// gets it from Default or from Zero, so a new Default has to return the field's own type.
SavedValue Read(std::string_view key, SavedType type, const SavedValue& fallback)
{
    using namespace PlayerPrefs;
    switch (type)
    {
    case Int:
        return GetInt(key, std::get<int>(fallback));
    case Long:
        return GetLong(key, std::get<std::int64_t>(fallback));
    case Float:
        return GetFloat(key, std::get<float>(fallback));
    case Double:
        return GetDouble(key, std::get<double>(fallback));
    case Text:
        return GetString(key, std::get<std::string>(fallback));
    }
    // Each enumerator returns above, so this is reached only by a value outside the enum.
    return fallback;
}

void Write(std::string_view key, const SavedValue& value)
{
    // The setter follows from the alternative held in the value, not from the field's Type. A
    // Store that returned an int for a Long field would write one integer cell, where Read looks
    // for the two of a long.
    std::visit(
        [key]<typename T>(const T& number) {
            using namespace PlayerPrefs;
            if constexpr (std::is_same_v<T, int>)
                SetInt(key, number);
            else if constexpr (std::is_same_v<T, std::int64_t>)
                SetLong(key, number);
            else if constexpr (std::is_same_v<T, float>)
                SetFloat(key, number);
            else if constexpr (std::is_same_v<T, double>)
                SetDouble(key, number);
            else
                SetString(key, number);
        },
        value);
}

SavedValue Zero(SavedType type)
{
    // Indexed by the number of the enumerator, so the order must match SavedType: Double is 3 and
    // picks 0.0. A new type needs its zero at the same position.
    static const SavedValue zeros[]{0, std::int64_t{0}, 0.f, 0.0, std::string()};
    return zeros[static_cast<std::size_t>(type)];
}

} // namespace

std::span<const HubField> Hub::SavedFields()
{
    // Built once, on the first call, and kept for the rest of the run, so the returned span stays
    // valid. The lambdas must therefore read their values when called, and take the hub as a
    // parameter, since a later scene may have another one.
    static const HubField fields[]{
        // Written for whoever reads the save next.
        {.Key = "GameStateVer", .Type = Int, .Store = [](const Hub&) { return SavedValue(SaveVersion); }},
        {.Key = "GameStateBuild", .Type = Text, .Store = [](const Hub&) { return SavedValue(BuildDetails); }},
        // An event runs on the server's clock, which only its frames know. Offline progress reads these.
        {.Key = "GameStateDate",
         .Type = Text,
         .Store = [](const Hub& hub) -> std::optional<SavedValue> {
             // In an event the time is the hub's lastTime, which may still be empty; otherwise it
             // is the device's UTC clock.
             if (const std::optional<DateTime> now = Universe::PES ? hub.lastTime : Clock::UtcNow())
                 return DateAsText(*now);
             // StoreFields writes nothing for an empty result, so the date already in the save
             // stays, and the time away is still counted from it.
             return std::nullopt;
         }},
        {.Key = "GameStateLoginDate",
         .Type = Text,
         .Store = [](const Hub&) { return SavedValue(DateAsText(VantrelClient::LoginTime)); }},

        {.Key = "GameStateDiamonds",
         .Type = Int,
         .HardReset = Restarts,
         .Store = [](const Hub&) { return SavedValue(PlayerResources::Diamonds()); },
         .Load = [](Hub&, const SavedValue& saved) { PlayerResources::SetDiamonds(std::get<int>(saved)); },
         .Restart = [](Hub&) { PlayerResources::SetDiamonds(0); }},
        {.Key = "GameStateMoney",
         .Type = Double,
         .Prestige = Deletes,
         .HardReset = Restarts,
         .Store = [](const Hub&) { return SavedValue(PlayerResources::Cash()); },
         .Load =
             [](Hub&, const SavedValue& saved) {
                 // The saved number goes in first because RepairCash works on the current balance.
                 // An infinite balance becomes 1e100, and one that is not a number becomes 0.
                 PlayerResources::SetCash(std::get<double>(saved));
                 RepairCash();
             },
         .Restart = [](Hub&) { PlayerResources::SetCash(0); }},
        {.Key = "GameStateTotalIncome",
         .Type = Double,
         .Store = [](const Hub&) { return SavedValue(TotalIncome.Value()); },
         .Load = [](Hub&, const SavedValue& saved) { TotalIncome.Set(std::get<double>(saved)); }},
        {.Key = "GameStateHobbies",
         .Type = Int,
         .Prestige = Deletes,
         .HardReset = Restarts,
         .Store = [](const Hub& hub) { return SavedValue(hub.unlockedHobbies); },
         .Load = [](Hub& hub,
                    const SavedValue& saved) { UnlockedHobbies = hub.unlockedHobbies = std::get<int>(saved); },
         .Restart = [](Hub& hub) { UnlockedHobbies = hub.unlockedHobbies = -1; }},
        Counter("GameStateGiftCount", Long, &GiftCount, Keeps, Restarts),
        {.Key = "GameStateHeartCount",
         .Type = Long,
         .HardReset = Restarts,
         .Store = [](const Hub&) { return SavedValue(HeartCount.Value()); },
         // A negative count is one that overflowed.
         .Load =
             [](Hub&, const SavedValue& saved) {
                 const std::int64_t hearts = std::get<std::int64_t>(saved);
                 // A saved -5 loads as the largest 64-bit number, so a player whose count wrapped
                 // round keeps a full one.
                 HeartCount.Set(hearts < 0 ? std::numeric_limits<std::int64_t>::max() : hearts);
             },
         .Restart = [](Hub&) { HeartCount.Set(0); }},
        Counter("GameStateSeconds", Float, &seconds, Keeps, Keeps),
        {.Key = "GameStatePurchasedSpeedBoosts",
         .Type = Int,
         .Store = [](const Hub& hub) { return SavedValue(hub.PurchasedSpeedBoosts); },
         .Load = [](Hub& hub, const SavedValue& saved) { hub.PurchasedSpeedBoosts = std::get<int>(saved); }},
        // The prestige spends it, and deletes the key.
        {.Key = "GameStatePendingMultiplier",
         .Type = Float,
         .Prestige = Deletes,
         .Store = [](const Hub& hub) { return SavedValue(hub.PendingPrestige.Value()); },
         .Load = [](Hub& hub, const SavedValue& saved) { hub.PendingPrestige.Set(std::get<float>(saved)); }},
        {.Key = "GameStateVaruzaPF",
         .Type = Int,
         .Store = [](const Hub&) { return SavedValue(VaruzaPFTrigger ? 1 : 0); },
         .Load = [](Hub&, const SavedValue& saved) { VaruzaPFTrigger = std::get<int>(saved) == 1; }},
        {.Key = "TimeblockTutorialState",
         .Type = Int,
         .HardReset = Restarts,
         .Store = [](const Hub&) { return SavedValue(IntroScreen::TimeblockTutorialState); },
         .Load = [](Hub&, const SavedValue& saved) { IntroScreen::TimeblockTutorialState = std::get<int>(saved); },
         .Default = [] { return SavedValue(IntroScreen::TimeblockTutorialState); },
         .Restart = [](Hub&) { IntroScreen::TimeblockTutorialState = 0; }},
        // Written by the store and by the back-end's grants.
        {.Key = "LatestPromotionPurchase",
         .Type = Text,
         .Load = [](Hub&, const SavedValue& saved) { LatestPromotionPurchase = std::get<std::string>(saved); }},
        {.Key = "VantrelFlingPurchases",
         .Type = Long,
         .Load =
             [](Hub&, const SavedValue& saved) {
                 VantrelIntegration::FlingPurchases = static_cast<PhoneFlingPurchases>(std::get<std::int64_t>(saved));
             }},
        Counter("GameStateDateCount", Int, &DateCount, Keeps, Restarts),
        Counter("GameStateLoverRequirementCount", Int, &LoverRequirementCount, Restarts, Restarts),
        {.Key = "GameStateTotalTime",
         .Type = Int,
         .HardReset = Restarts,
         .Store = [](const Hub&) { return SavedValue(TotalTime); },
         .Load = [](Hub&, const SavedValue& saved) { TotalTime = std::max(std::get<int>(saved), 0); },
         .Restart = [](Hub&) { TotalTime = 0; }},
        Counter("GameStatePurchases", Int, &Purchases, Keeps, Keeps),
        EndTime("GameStateBoost2EndTime", &GameState::Boost2EndTime, true),
        EndTime("GameStateBoost4EndTime", &GameState::Boost4EndTime, true),
        EndTime("GameStateBoost8EndTime", &GameState::Boost8EndTime, true),
        EndTime("GameStateTimeSkip2EndTime", &GameState::TimeSkip2EndTime),
        EndTime("GameStateIncreaseIncome2EndTime", &GameState::IncreaseIncome2EndTime),
        EndTime("GameStateAdBoost2EndTime", &GameState::AdBoost2EndTime),
        EndTime("GameStatePhoneFlingAdCooldownTime", &GameState::PhoneFlingAdCooldownTime),
    };
    return fields;
}

// Fields without a Store are skipped, such as LatestPromotionPurchase. Writing them here could put
// an old value over what their own writers stored.
void StoreFields(const Hub& hub)
{
    for (const HubField& field : Hub::SavedFields())
        if (field.Store)
            if (const std::optional<SavedValue> value = field.Store(hub))
                Write(field.Key, *value);
}

void LoadFields(Hub& hub)
{
    // Default is called at each load, not when the list is built. A missing TimeblockTutorialState
    // therefore keeps the value now in memory, while a missing GameStateMoney loads as 0.0.
    for (const HubField& field : Hub::SavedFields())
        if (field.Load)
            field.Load(hub, Read(field.Key, field.Type, field.Default ? field.Default() : Zero(field.Type)));
}

// Prestige calls this through DeleteRunKeys after it has stored the state, because an earlier
// deletion would be undone by the store. Only Deletes counts: GameStateLoverRequirementCount is
// marked Restarts, so its key stays.
void DeletePrestigeKeys()
{
    for (const HubField& field : Hub::SavedFields())
        if (field.Prestige == Deletes)
            PlayerPrefs::DeleteKey(field.Key);
}

// PrepareReset calls this with hard false for both kinds of reset, and ResetAll calls it again
// with true. The two passes together cover a hard reset, so neither should be dropped.
void RestartFields(Hub& hub, bool hard)
{
    for (const HubField& field : Hub::SavedFields())
    {
        // True for Restarts and Deletes alike. Cash is marked Deletes and starts over in the first
        // pass; diamonds keep their value in a prestige and start over only in the hard pass.
        const bool everyReset = field.Prestige != Keeps;
        // The hard pass leaves out what the first one has restarted. A field without a Restart is
        // passed over even if marked Deletes. GameStatePendingMultiplier relies on this: Prestige
        // reads PendingPrestige after PrepareReset, and a Restart here would lose the multiplier
        // that the player is about to gain.
        if (field.Restart && (hard ? !everyReset && field.HardReset == Restarts : everyReset))
            field.Restart(hub);
    }
}

} // namespace heartwick
