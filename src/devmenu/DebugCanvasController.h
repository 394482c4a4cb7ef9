#pragma once

#include "core/Prelude.h"
#include "devmenu/DebugRules.h"

#include <functional>
#include <optional>

namespace engine
{
class GridGroup;
} // namespace engine

namespace heartwick
{
class CheckBox;
struct ScheduledNotification;
enum class MobileNotificationType : std::int32_t;

// The developer menu of test devices: a grid of panels of commands, built at run time from the templates of its
// prefab, with a feedback popup and short-lived popups that other features use on test devices too.
// Its panels are built in the files named after them (DebugSaveLoad.cpp, DebugCheats.cpp, DebugDiagnostics.cpp).
class DebugCanvasController final : public Component
{
public:
    enum class TestType
    {
        A,
        B,
    };

    static constexpr const char* PrefsWidgetEnabled = "DO-NOT-BACKUPDebugWidgetIndex";
    static constexpr const char* PrefsSavePrefix = "hw_save_debug";
    static constexpr const char* ScheduledNotificationsKey = "DO-NOT-BACKUPscheduledNotificationsJson";

    static constexpr Color ColorBrownDarkest{0.4705882f, 0.2039216f, 0.02745098f, 1};
    static constexpr Color ColorBrownDarker{0.757f, 0.459f, 0.263f, 1};
    static constexpr Color ColorBrownDark{0.906f, 0.627f, 0.447f, 1};
    static constexpr Color ColorWidgetButton{1, 1, 1, 0.7f};
    static constexpr Color ColorWidgetPressedButton{0.9f, 0.5f, 0.8f, 0.7f};

    // The store's test variant chosen on this device.
    static inline TestType Type = TestType::A;

    // The live menu, if this is a test device and one is installed.
    static Ref<DebugCanvasController> Current();

    // Do nothing without a menu.
    static void ShowTemporaryPopup(std::string_view title, std::string_view text, float durationInSeconds,
                                   float delay = 0, const Callback<>& callback = {});
    static void UpdateLteData();
    // Replaces the whole save by a save text and restarts the game on it. An unreadable text changes nothing.
    static void LoadDebugSave(std::string_view text);

    void Describe(Fields& fields) override;
    void Awake() override;
    void Update() override;

    void Init();
    void EnablePanel();
    void DisablePanel();
    void ShowFeedbackPopup(std::string_view title, std::string_view text);
    void HideFeedbackPopup();
    void ShowTemporaryFeedbackPopup(std::string_view title, std::string_view text, float durationInSeconds,
                                    float delay = 0, const Callback<>& callback = {});
    void SetCellphoneSkip(bool value) { cellphoneSkipMessage = value; }
    void SetBumpAfection(bool value) { girlsAutoBumpAffection = value; }

    // The builders of every panel.
    Node& CreatePanel(Node& parent, std::string_view title, bool isMainPanel = false);
    engine::GridGroup& AddGridLayout(Node& panel, Vec2 cell, Insets padding, Vec2 spacing);
    void AddVerticalLayout(Node& panel, float spacing);
    Node& MakeDebugButton(Node& parent, std::string_view text, std::function<void()> action, bool isMainPanel = false);
    Node& MakeTitle(Node& parent, std::string_view text, std::optional<Color> color = std::nullopt);
    Node& MakeCheckboxButton(Node& parent, std::string_view text, std::function<void(bool)> action);
    Node& MakeInputField(Node& parent, std::string_view label, std::string_view buttonText,
                         std::function<void(const std::string&)> action);
    Node& MakeInfoEntry(Node& parent, std::string_view key, std::string_view value);
    Node& CreateSpacing(Node& parent, float height);
    Node& MakeHorizontalLayout(Node& parent, std::string_view name, float height, const std::vector<Ref<Node>>& items);

    // Save and Load.
    void UpdateSaveSlots(std::function<void()> then = {});
    void UpdateSaveButtons();
    void BackupSave(int slot, const std::string& text);
    void EraseSave(int slot);
    void EraseLTE();

    // The scheduled-notifications popup (DebugNotifications.cpp).
    void AddScheduledNotification();
    void RemoveScheduledNotification();
    void ScheduleDebugNotifications();
    void ShowNotificationsHelp();
    // The developer's schedule that replaces the server's, if one is stored and readable.
    std::optional<std::vector<ScheduledNotification>> GetScheduledNotificationsBundleData();
    void ShowScheduledNotifications(const std::vector<ScheduledNotification>& notifications,
                                    const std::vector<MobileNotificationType>& toCancel, std::string_view suffix);

    // The text of a save slot, empty for none.
    const std::string& SlotText(int slot) const { return slot == 1 ? saveSlot1 : saveSlot2; }
    int MainPanelButtonCount() const { return mainPanelButtonCount; }

private:
    struct Radio
    {
        Ref<CheckBox> Box;
        std::function<void()> Action;
    };

    Node& Template(std::string_view name) const;
    Node& Content(Node& panel) const;
    void ShowPopupFrom(Node& popupTemplate, std::string title, std::string text, float durationInSeconds, float delay,
                       Callback<> callback);
    AsyncTask RunTemporaryPopup(Ref<Node> popupTemplate, std::string title, std::string text, float durationInSeconds,
                                float delay, Callback<> callback);
    static void FillPopup(Node& popup, std::string_view title, std::string_view text);
    void Automate();

    void CreateSaveLoadPanel(Node& grid);
    void CreateSaveSlot(Node& panel, int slot);
    void CreateLtePanel(Node& grid);
    void CheckLte(const std::string& text);
    void ClaimLte(const std::string& text);
    void CreateMiscPanel(Node& grid);
    void CreateRuntimePanel(Node& grid);
    void MakeRadioButton(Node& parent, std::string_view text, std::function<void()> action);
    void TriggerWidget(int index);
    void ResetWidget();
    void SetWidgetButton(std::string_view path, std::string_view label, std::function<void()> action, bool isToggle);
    void EnableLTEWidget();
    void EnableRuntimeAutomationsWidget();
    void CreateAdWatchPanel(Node& grid);
    void ResetAllAds();
    void CreateNotificationsPanel(Node& grid);
    std::optional<ScheduledNotification> GetScheduledNotification(Node& entry) const;
    void CreateGameDataPanel(Node& grid);
    void LoadGameData(Node& layout);
    void CreateDangerZone(Node& grid);

    Ref<Node> PanelToActivate;
    bool cellphoneSkipMessage = false;
    bool girlsAutoBumpAffection = false;
    std::vector<Radio> radios;
    std::string saveSlot1, saveSlot2;
    Ref<engine::Button> loadSlot1Button, eraseSlot1Button, loadSlot2Button, eraseSlot2Button;
    bool hasInit = false;
    int mainPanelButtonCount = 0;
    DebugRules::PopupStack temporaryPopups;
    std::vector<Ref<Node>> NotificationsList;
};

} // namespace heartwick
