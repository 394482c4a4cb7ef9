/*
 * Copies the game's preferences to one slot on the back-end and loads them back at the player's
 * request. An export forces a save, sends the exported text and reports the reply. An import takes
 * the slot from the cache or the back-end, and InitLoad turns its text into values for the preview
 * built by CompareSavedGame. The running game is replaced only when the preview's load button is
 * pressed. Both directions share userDataCache, which a successful export updates.
 */
#include "game/LoadSave.h"

#include "content/backend/VantrelClient.h"
#include "core/data/Translations.h"
#include "core/economy/PlayerResources.h"
#include "core/format/NumberFormatter.h"
#include "core/format/Text.h"
#include "core/hub/GameState.h"
#include "core/save/SavePreview.h"
#include "presentation/toasts/Notifications.h"

namespace heartwick::LoadSave
{
namespace
{

using Translations::GetTranslation;
using UserData = std::map<std::string, std::string>;

constexpr const char* SlotKey = "hw_save";
constexpr double CacheSeconds = 30;

// Repeated taps on Load are answered from here.
std::optional<UserData> userDataCache;
DateTime lastCache;

void Tell(std::string_view text, std::string_view translationId, std::string_view detail = {})
{
    Notifications::AddNotification(Notifications::NotificationType::Message, text, translationId, detail);
}

void OnSlotFetched(const GetUserDataResponse& reply)
{
    if (reply.Error)
    {
        Log::Warning("Failed to load user data: {}", ToString(reply.Error->ErrorType));
        return Tell("Your cloud slot can't be reached right now.", "ui_cloud_unreachable");
    }
    Log::Info("Loaded user save from vantrel");
    // A reply without data is cached as an empty map, and InitLoad then reports an empty slot. A
    // failed fetch returns earlier and leaves the old cache untouched.
    userDataCache = reply.Data.value_or(UserData{});
    lastCache = Clock::UtcNow();
    InitLoad(*userDataCache);
}

void ShowPreview(const Node& dialog, const SavePreview& save)
{
    const auto show = [&dialog](std::string_view path, const std::string& pattern, int count) {
        dialog.At<Label>(path).SetText(Format(pattern, count));
    };
    dialog.At<Label>("Text").SetText(GetTranslation("uielement_381", "Cloud Save"));
    dialog.At<Label>("Money/Text").SetText(NumberFormatter::ToPrefixedNumber(save.Money));
    // A count of 1 takes a text of its own, "1 Diamond", while 5 fills the placeholder and gives
    // "5 Diamonds".
    show("Diamonds/Text",
         save.Diamonds == 1 ? GetTranslation("uielement_557", "1 Diamond")
                            : GetTranslation("uielement_502", "{0} Diamonds"),
         save.Diamonds);
    show("Achievements/Text", GetTranslation("uielement_431", "{0} Achievements Completed"), save.Achievements);
    show("Girls/Text", GetTranslation("uielement_501", "{0} Guys Unlocked"), save.Girls);
    show("Hobbies/Text", GetTranslation("uielement_420", "{0} Hobbies Unlocked"), save.Hobbies);
    show("TimeBlocks/Text", GetTranslation("uielement_440", "{0} Timeblocks Unlocked"), save.TimeBlocks);
    show("Jobs/Text", GetTranslation("uielement_503", "{0} Jobs Unlocked"), save.Jobs);
}

} // namespace

void AnnounceSaved()
{
    Tell("Game saved successfully!", "uielement_558");
}

void VantrelExportToSlot(bool notify, Callback<> onSuccess)
{
    // Comes before the export, so that the text holds the game as it is now.
    GameState::currentState->ForceSave();
    const std::string text = PlayerPrefs::Export();
    const auto onReply = [notify, onSuccess, text](const SetUserDataResponse& reply) {
        if (reply.Error)
            return Tell("There was an error saving your game.  Error: {0}", "uielement_816",
                        ToString(reply.Error->ErrorType));
        if (notify)
            AnnounceSaved();
        // Only an existing cache is updated, and its time is not renewed. After a fetch 20 seconds
        // ago, Load shows the new text for 10 more seconds and then fetches again.
        if (userDataCache)
            (*userDataCache)[SlotKey] = text;
        onSuccess();
    };
    SetUserDataRequest request;
    request.Data[SlotKey] = text;
    VantrelClient::Instance().SetUserData(std::move(request), {Static, onReply});
}

void Import()
{
    // The absolute value matters when the device clock is set back: a cache dated 5 minutes ahead
    // differs by 300 seconds and is fetched again, where a negative difference would pass as
    // fresh.
    if (userDataCache && std::abs((Clock::UtcNow() - lastCache).TotalSeconds()) < CacheSeconds)
    {
        Log::Info("Loaded user saves from cache");
        return InitLoad(*userDataCache);
    }
    GetUserDataRequest request;
    request.Keys = {SlotKey};
    VantrelClient::Instance().GetUserData(std::move(request), {GameState::currentState.Pointer(), &OnSlotFetched});
}

void InitLoad(const UserData& data)
{
    const auto slot = data.find(SlotKey);
    if (slot == data.end())
        return Tell("There is no save in your cloud slot yet.", "ui_cloud_slot_empty");
    if (const PrefMap values = PlayerPrefs::Import(slot->second); !values.empty())
        CompareSavedGame(values);
    else
        Tell("The save in your cloud slot is damaged, so it was not loaded.", "ui_cloud_save_damaged");
}

void CompareSavedGame(const PrefMap& compare)
{
    Node& dialog = GameState::currentState->At("Popups/View Saved Game/Dialog Box");
    const SavePreview preview(compare);
    ShowPreview(dialog, preview);
    dialog.Parent()->SetActive(true);

    Trigger& onLoad = dialog.At<Button>("Load Button").OnClick;
    // The dialog is reused, so the handler of an earlier preview must go, or one press would load
    // that save as well.
    onLoad.RemoveAllListeners();
    // The values are captured by copy because the press comes long after this call has returned.
    onLoad.AddListener(&dialog, [compare, diamonds = preview.Diamonds] {
        if (PlayerPrefs::Import(compare))
            PlayerResources::SetDiamonds(diamonds);
    });
}

} // namespace heartwick::LoadSave
