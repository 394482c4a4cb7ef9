/*
 * Builds the menu's save and LTE panels and carries out what their buttons ask for. A save is the
 * exported preferences as one text, kept by the back-end under a key for each slot. The menu holds
 * a copy of each slot's text in saveSlot1 and saveSlot2, and those copies decide which buttons can
 * be pressed. Loading fetches the slots again, then resets the game's state and imports the text.
 * The LTE panel moves the test day, and checks, claims or erases events.
 */
#include "content/backend/VantrelClient.h"
#include "content/integration/VantrelIntegration.h"
#include "core/economy/PlayerResources.h"
#include "core/format/Text.h"
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "devmenu/DebugCanvasController.h"
#include "progression/events/TaskManager.h"
#include "progression/events/TestDay.h"
#include "store/offers/Promotions.h"

namespace heartwick
{
namespace
{

constexpr float SlotSpacing = 75;
constexpr float ToolsSpacing = 50;
constexpr float ResultSeconds = 5;
constexpr float ErrorSeconds = 2;

std::string SlotKey(int slot)
{
    // Reading, writing and erasing a slot all build the key here; a changed prefix would cut the
    // menu off from saves already stored.
    return DebugCanvasController::PrefsSavePrefix + std::to_string(slot);
}

int IntegerOr(const PrefMap& values, std::string_view key, int fallback)
{
    const auto found = values.find(key);
    if (found == values.end())
        return fallback;
    // A value stored as another type counts as missing and gives the fallback too.
    if (const int* value = std::get_if<int>(&found->second))
        return *value;
    return fallback;
}

void ShowError()
{
    DebugCanvasController::ShowTemporaryPopup("Error", "Something went wrong!", ErrorSeconds);
}

} // namespace

void DebugCanvasController::CreateSaveLoadPanel(Node& grid)
{
    Node& panel = CreatePanel(*PanelToActivate, "Save and Load");
    AddVerticalLayout(panel, DebugRules::RowSpacing);
    MakeDebugButton(
        grid, "Save\nLoad", [panel = Ref<Node>(panel)] { panel->SetActive(true); }, true);
    CreateSaveSlot(panel, 1);
    CreateSpacing(Content(panel), SlotSpacing);
    CreateSaveSlot(panel, 2);
}

void DebugCanvasController::CreateSaveSlot(Node& panel, int slot)
{
    Node& content = Content(panel);
    MakeTitle(content, Format("Save Slot: {0}", slot), slot == 1 ? ColorBrownDarker : ColorBrownDark);
    // The slot's text is read inside the inner callback, after the reply has been handled, so a
    // load uses what the back-end has just sent and not what was known when the button was made.
    Node& load = MakeDebugButton(content, "Load",
                                 [this, slot] { UpdateSaveSlots([this, slot] { LoadDebugSave(SlotText(slot)); }); });
    Node& erase = MakeDebugButton(content, "Erase", [this, slot] { EraseSave(slot); });
    Node& save = MakeDebugButton(content, "Save", [this, slot] {
        // The preferences are exported at the press, so the save holds the state of that moment.
        const std::string text = PlayerPrefs::Export();
        BackupSave(slot, text);
    });
    (slot == 1 ? loadSlot1Button : loadSlot2Button) = load.Get<Button>();
    (slot == 1 ? eraseSlot1Button : eraseSlot2Button) = erase.Get<Button>();
    // The row shows Save, Load, Erase, whatever order the buttons were made in, and takes its
    // height from the Save button.
    MakeHorizontalLayout(content, Format("Save Layout {0}", slot), save.SizeDelta().y, {save, load, erase});
}

void DebugCanvasController::UpdateSaveSlots(std::function<void()> then)
{
    GetUserDataRequest request;
    request.VantrelId = VantrelClient::VantrelId;
    // Both slots are fetched even if only one is to be loaded, so one reply brings both sets of
    // buttons up to date.
    request.Keys = {SlotKey(1), SlotKey(2)};
    VantrelClient::Instance().GetUserData(std::move(request),
                                          {this, [this, then = std::move(then)](const GetUserDataResponse& reply) {
                                               if (!reply.Error && reply.Data)
                                                   for (const auto& [key, value] : *reply.Data)
                                                   {
                                                       // An empty value is skipped, so the slot keeps the
                                                       // text it had. The same goes for a slot that the
                                                       // reply leaves out.
                                                       if (value.empty())
                                                           continue;
                                                       if (key == SlotKey(1))
                                                           saveSlot1 = value;
                                                       else if (key == SlotKey(2))
                                                           saveSlot2 = value;
                                                   }
                                               UpdateSaveButtons();
                                               // Runs after a failed request as well; a load then
                                               // works from the text the menu already holds.
                                               if (then)
                                                   then();
                                           }});
}

void DebugCanvasController::UpdateSaveButtons()
{
    // One button stands for all four, since CreateSaveLoadPanel makes both slots in one go. A
    // reply that comes before the panel exists changes only the texts.
    if (!loadSlot1Button)
        return;
    loadSlot1Button->SetInteractable(!saveSlot1.empty());
    eraseSlot1Button->SetInteractable(!saveSlot1.empty());
    loadSlot2Button->SetInteractable(!saveSlot2.empty());
    eraseSlot2Button->SetInteractable(!saveSlot2.empty());
}

// The slot shows the save as made only once the back-end has it.
void DebugCanvasController::BackupSave(int slot, const std::string& text)
{
    SetUserDataRequest request;
    request.Data = {{SlotKey(slot), text}};
    // The text is captured by value, because the reply comes after this call has returned.
    VantrelClient::Instance().SetUserData(std::move(request),
                                          {this, [this, slot, text](const SetUserDataResponse& reply) {
                                               if (reply.Error)
                                                   return ShowError();
                                               (slot == 1 ? saveSlot1 : saveSlot2) = text;
                                               UpdateSaveButtons();
                                           }});
}

void DebugCanvasController::EraseSave(int slot)
{
    SetUserDataRequest request;
    request.KeysToRemove = {SlotKey(slot)};
    VantrelClient::Instance().SetUserData(std::move(request), {this, [this, slot](const SetUserDataResponse& reply) {
                                                                   // On an error the slot's text and its buttons stay
                                                                   // as they were.
                                                                   if (reply.Error)
                                                                       return;
                                                                   (slot == 1 ? saveSlot1 : saveSlot2).clear();
                                                                   UpdateSaveButtons();
                                                               }});
}

void DebugCanvasController::LoadDebugSave(std::string_view text)
{
    PrefMap values = PlayerPrefs::Import(text);
    // A text that yields no values ends here, before this method resets any of the game's state.
    if (values.empty())
        return ShowError();

    const int diamonds = IntegerOr(values, "GameStateDiamonds", 0);
    // The game is marked as not ready before its diamonds and preferences are replaced.
    GameState::Initialized = false;
    GameState::UniverseReady.Set(false);
    PlayerResources::SetDiamonds(diamonds);
    // A schedule set on this device wins over the one in the save, so a tester's notifications
    // outlast a load. With none on the device, the save's own entry stays.
    const std::string schedule = PlayerPrefs::GetString(ScheduledNotificationsKey);
    if (!schedule.empty())
        values[ScheduledNotificationsKey] = schedule;
    // try_emplace adds the 1 only when the key is missing; a value that the save brings is kept.
    values.try_emplace("DO-NOT-BACKUPMNM_SEEN_PP", 1);
    values.try_emplace("TermsVersionAccepted", 1);
    Promotions::ResetShownPromo();
    // Comes last, when the map holds the schedule and the two added keys.
    PlayerPrefs::Import(values, true);
}

void DebugCanvasController::CreateLtePanel(Node& grid)
{
    Node& panel = CreatePanel(*PanelToActivate, "LTE");
    AddVerticalLayout(panel, DebugRules::RowSpacing);
    Node& content = Content(panel);
    MakeTitle(content, "LTE Date", Color::Clear());
    UpdateLteData();
    Node& previous = MakeDebugButton(content, "Prev.", &TestDay::Previous);
    Node& next = MakeDebugButton(content, "Next", &TestDay::Next);
    Node& reset = MakeDebugButton(content, "Reset", &TestDay::Reset);
    MakeHorizontalLayout(content, "LTE Layout", previous.SizeDelta().y, {previous, next, reset});
    MakeDebugButton(content, "Erase LTE", [this] { EraseLTE(); });
    CreateSpacing(content, ToolsSpacing);
    MakeTitle(content, "Tools");
    MakeInputField(content, "Check LTE", "Check", [this](const std::string& text) { CheckLte(text); });
    MakeInputField(content, "Claim LTE", "Claim", [this](const std::string& text) { ClaimLte(text); });
    // The date is written again at each opening, because the server's date can have changed since
    // the panel was built.
    MakeDebugButton(
        grid, "LTE",
        [panel = Ref<Node>(panel)] {
            panel->SetActive(true);
            UpdateLteData();
        },
        true);
}

void DebugCanvasController::EraseLTE()
{
    ShowFeedbackPopup("Erasing LTE", "Please wait while we reach Vantrel");
    VantrelIntegration::EraseLTE(
        {this, [this](bool success) {
             ShowFeedbackPopup("Erasing LTE", Format("The operation was a {0}.\n You may dismiss this dialog.",
                                                     success ? "success" : "failure"));
         }});
}

void DebugCanvasController::CheckLte(const std::string& text)
{
    const std::optional<std::int16_t> id = DebugRules::ParseEventId(text);
    // Texts such as "abc", "-3" or "40000" end here with the error popup, and no event is looked
    // up.
    if (!id)
        return ShowError();
    ShowTemporaryPopup("Result",
                       Format("The Event with ID: {0} is {1}", *id,
                              TaskManager::IsCompletedEventSet(*id) ? "Completed" : "Not completed"),
                       ResultSeconds);
}

void DebugCanvasController::ClaimLte(const std::string& text)
{
    const std::optional<std::int16_t> id = DebugRules::ParseEventId(text);
    if (!id)
        return ShowError();
    // An event already completed gets a message and is not claimed again; the panel stays open in
    // that case.
    if (TaskManager::IsCompletedEventSet(*id))
        return ShowTemporaryPopup("Info", Format("The Event with ID: {0} has already been claimed!", *id),
                                  ResultSeconds);
    // Without a task manager nothing is claimed, but the panel closes all the same.
    if (const Ref<TaskManager> tasks = TaskManager::Current())
        tasks->DebugClaim(*id);
    DisablePanel();
}

} // namespace heartwick
