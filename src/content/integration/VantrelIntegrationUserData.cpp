/*
 * Keeps the player's data on the back-end in step with the game: the completed events, a save
 * waiting to be loaded, and a backup. CheckLTE reads the entries and OnUserData stores them, after
 * which LoadedLTE tells that the copy of the events can be merged into. Local copies change only
 * after the back-end has confirmed a write or removal. Both ways of loading a save parse it with
 * ParseSave and end in RestartFrom, which replaces the preferences.
 */
#include "content/backend/GooglePlayWrapper.h"
#include "content/backend/VantrelClient.h"
#include "content/integration/VantrelIntegration.h"
#include "core/economy/EventBits.h"
#include "core/economy/PlayerResources.h"
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"

namespace heartwick::VantrelIntegration
{
namespace
{
constexpr const char* PreregistrationEntry = "prereg";
constexpr const char* EventsEntry = "hw_lte";
constexpr const char* SaveEntry = "hw_save";
constexpr const char* BackupEntry = "hw_backup";

// The save found by CheckLTE, held until the player asks to load it; empty once it has been
// loaded.
std::string queuedSave;
std::string migrationSave;

void Store(const char* entry, std::string value, VantrelClient::Reply<SetUserDataResponse> reply)
{
    SetUserDataRequest request;
    request.Data[entry] = std::move(value);
    VantrelClient::Instance().SetUserData(std::move(request), std::move(reply));
}

void Remove(const char* entry, VantrelClient::Reply<SetUserDataResponse> reply)
{
    SetUserDataRequest request;
    request.KeysToRemove = {entry};
    VantrelClient::Instance().SetUserData(std::move(request), std::move(reply));
}

// False for a reply that tells nothing.
bool ReadCompletedEvents(const GetUserDataResponse& reply)
{
    if (reply.Error || !reply.Data)
        return false;
    // A missing entry leaves the known copy alone, and the reply still counts as read.
    if (reply.Data->contains(EventsEntry))
        CompletedEventsVantrel = reply.Entry(EventsEntry);
    return true;
}

void OnUserData(const GetUserDataResponse& reply)
{
    if (!ReadCompletedEvents(reply))
        return;
    if (reply.Entry(PreregistrationEntry) == "1")
        GameState::HasPreregistration = true;
    if (std::string save = reply.Entry(SaveEntry); !save.empty())
    {
        queuedSave = std::move(save);
        if (GameState::currentState)
            if (const auto button =
                    GameState::currentState->FindChild("Popups/Support Popup/Dialog/Buttons/Load Button"))
                button->SetActive(true);
    }
    // Set after the events are stored, because MarkLTEComplete merges into them directly from then
    // on.
    LoadedLTE.Set(true);
}

void MergeCompletedEvents(const EventBits& completedEvents)
{
    const std::optional<std::string> known = FromBase64(CompletedEventsVantrel);
    // A copy that cannot be decoded is not overwritten, as its events would be lost.
    if (!known)
        return;
    EventBits bits(known->begin(), known->end());
    MergeEventBits(bits, completedEvents);
    const std::string merged = ToBase64(std::string(bits.begin(), bits.end()));
    // Nothing is sent when the merge adds nothing.
    if (merged != CompletedEventsVantrel)
        Store(EventsEntry, merged, {Static, [merged](const SetUserDataResponse& reply) {
                                        // After a failure the old copy stays, so the next merge
                                        // sees the difference and sends it again.
                                        if (!reply.Error)
                                            CompletedEventsVantrel = merged;
                                    }});
}

void ForgetEvents()
{
    ClearItems();
    Promotion.clear();
    StoreBundleData.clear();
    CompletedEventsVantrel.clear();
    PlayerPrefs::DeleteKey("CompletedEvents");
    OnEventsForgotten.Invoke();
    PlayerPrefs::Save();
    PlayerPrefs::QueueSave();
}

void ReportFailedLoad()
{
    OnSaveUnreadable.Invoke();
}

// Nothing, and a word to the player, for a damaged save: importing it would wipe the game.
std::optional<PrefMap> ParseSave(const std::string& text)
{
    // This overload only reads the text into a map; the preferences are not replaced until
    // RestartFrom imports that map.
    PrefMap values = PlayerPrefs::Import(text);
    if (!values.empty())
        return values;
    ReportFailedLoad();
    return std::nullopt;
}

void RestartFrom(PrefMap values)
{
    // The import replaces the preferences, so this device's own sign-in mark is carried over into
    // the new values.
    if (PlayerPrefs::HasKey(GooglePlayWrapper::SignInAttemptedKey, true))
        values[GooglePlayWrapper::SignInAttemptedKey] = 1;

    const auto saved = values.find("GameStateDiamonds");
    // A count that is missing or not an integer is taken as 0.
    const int* diamonds = saved == values.end() ? nullptr : std::get_if<int>(&saved->second);
    // Lowered before the values are replaced, so listeners know that the current universe no
    // longer counts.
    GameState::UniverseReady.Set(false);
    PlayerResources::SetDiamonds(diamonds ? *diamonds : 0);
    PlayerPrefs::Import(values);
}
} // namespace

void CheckLTE()
{
    VantrelClient::Instance().GetUserData({{}, {PreregistrationEntry, EventsEntry, SaveEntry}}, {Static, &OnUserData});
}

void MarkLTEComplete(std::vector<std::uint8_t> completedEvents)
{
    // Without a login there is no copy on the back-end to add to.
    if (!VantrelClient::LoggedIn)
        return;
    if (LoadedLTE.Value())
    {
        MergeCompletedEvents(completedEvents);
        return;
    }

    // Merging into a copy that was never read would erase the events completed on other devices.
    const auto mergeOnceRead = [completedEvents](const GetUserDataResponse& reply) {
        if (ReadCompletedEvents(reply))
            MergeCompletedEvents(completedEvents);
    };
    VantrelClient::Instance().GetUserData({{}, {EventsEntry}}, {Static, mergeOnceRead});
}

void EraseLTE(Callback<bool> callback)
{
    if (VantrelClient::LoggedIn)
        Remove(EventsEntry, {Static, [callback](const SetUserDataResponse& reply) {
                                 // The local events are forgotten only when the back-end has
                                 // dropped its copy, so the two do not drift apart.
                                 if (!reply.Error)
                                     ForgetEvents();
                                 callback(!reply.Error);
                             }});
}

void LoadSaveFromUserData()
{
    // Parsed before the removal is requested, so a damaged save stays on the back-end.
    const std::optional<PrefMap> values = ParseSave(queuedSave);
    if (!values)
        return;

    // The removal must succeed before the save is loaded, or the same save would be offered again.
    // The lambda is mutable because it changes and then gives away its own copy of the values.
    const auto onRemoved = [values = *values](const SetUserDataResponse& reply) mutable {
        if (reply.Error)
            return ReportFailedLoad();
        // A second tap has sent a second request, and the first has loaded the save already.
        if (std::exchange(queuedSave, {}).empty())
            return;
        // The save may come from another device, so the way this one signs in replaces the saved
        // one.
        values[VantrelClient::AuthMethodKey] = PlayerPrefs::GetString(VantrelClient::AuthMethodKey, {}, true);
        RestartFrom(std::move(values));
    };
    Remove(SaveEntry, {Static, onRemoved});
}

void SetMigrationSave(std::string save)
{
    migrationSave = std::move(save);
}

void LoadMigrationSave()
{
    // An empty save means that no migration is waiting, which is no error and is not reported to
    // the player.
    if (migrationSave.empty() || !VantrelClient::LoggedIn)
        return;
    if (std::optional<PrefMap> values = ParseSave(migrationSave))
        RestartFrom(std::move(*values));
}

void BackupNonMigratedSave()
{
    // Goes under an entry of its own, so it does not touch the save that CheckLTE looks for. The
    // reply is not awaited.
    Store(BackupEntry, migrationSave, {});
}
} // namespace heartwick::VantrelIntegration
