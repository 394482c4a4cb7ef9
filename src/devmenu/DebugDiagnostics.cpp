/*
 * Builds the "Runtime & Widgets" and "Game Data" submenus and drives the on-screen widget. Check
 * boxes set the automation flags that the controller reads in its frame update. Radios select what
 * the widget offers: TriggerWidget clears the other radios, runs the chosen setup or resets the
 * widget, and stores the choice so that the next build of the menu restores it. Both setups share
 * the same widget buttons, so each begins with ResetWidget and then assigns the ones it needs. The
 * game data rows are rebuilt whenever their panel is opened.
 */
#include "content/packages/AssetBundleManager.h"
#include "conversations/phone/Cellphone.h"
#include "core/format/Text.h"
#include "core/hub/DeviceInfo.h"
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "core/time/ServerClock.h"
#include "devmenu/DebugCanvasController.h"
#include "engine/storage/KeyValueStore.h"
#include "platform/BuildInfo.h"
#include "platform/Device.h"
#include "presentation/widgets/CheckBox.h"
#include "progression/events/TestDay.h"
#include "romance/character/Girl.h"
#include "romance/screen/Girls.h"

namespace heartwick
{
namespace
{

constexpr float WidgetsSpacing = 50;
constexpr const char* ManifestVersionKey = "__abm_manifest_version__";
// Paths below the "Widget" node. A button that SetWidgetButton can switch on has to be listed
// here, or ResetWidget would leave it visible for the next widget.
constexpr std::array WidgetButtons{"Right Button", "Left Button", "Up Button", "Down Button", "UpRight Button"};

std::string_view MemoryClassName(DeviceInfo::DeviceMemoryClass memory)
{
    // With no default label, a compiler that checks switches can report a new enumerator. High
    // leaves the switch and shares the final return, which also covers values outside the
    // enumeration.
    switch (memory)
    {
    case DeviceInfo::DeviceMemoryClass::UltraLow:
        return "UltraLow";
    case DeviceInfo::DeviceMemoryClass::Low:
        return "Low";
    case DeviceInfo::DeviceMemoryClass::High:
        break;
    }
    return "High";
}

std::string_view ManifestSourceName(ManifestOrigin origin)
{
    switch (origin)
    {
    case ManifestOrigin::Resources:
        return "Resources";
    case ManifestOrigin::Vantrel_Override:
        return "Vantrel_Override";
    case ManifestOrigin::LocalCache:
        break;
    }
    return "LocalCache";
}

std::string OrEmpty(const std::string& value, std::string_view fallback)
{
    return value.empty() ? std::string(fallback) : value;
}

// Advances the relationship before accepting on the screen. A missing character or screen skips
// just its own step.
void LevelUpGirl()
{
    if (Girls::CurrentGirl)
        Girls::CurrentGirl->AdvanceRelationship();
    if (const Ref<Girls> screen = Girls::Current())
        screen->OnClickAccept();
}

void PreviousGirl()
{
    // Unknown marks that there is no previous character to go back to.
    if (Girl::PrevGirl == GirlName::Unknown)
        return;
    const Ref<Girls> screen = Girls::Current();
    if (const Ref<Girl> previous = Girl::FindGirl(Girl::PrevGirl); screen && previous)
        screen->SetGirl(*previous);
}

} // namespace

void DebugCanvasController::CreateRuntimePanel(Node& grid)
{
    Node& panel = CreatePanel(*PanelToActivate, "Runtime & Widgets");
    AddVerticalLayout(panel, DebugRules::RowSpacing);
    Node& content = Content(panel);
    MakeTitle(content, "Runtime", ColorBrownDarker);
    MakeCheckboxButton(content, "Auto Bump Affection", [this](bool on) { girlsAutoBumpAffection = on; });
    MakeCheckboxButton(content, "Skip Phone Messages", [this](bool on) { cellphoneSkipMessage = on; });
    CreateSpacing(content, WidgetsSpacing);
    MakeTitle(content, "Widgets", ColorBrownDark);
    // The order of the radios is part of the stored setting: this one has index 0 and is saved as
    // 1, the next has index 1 and is saved as 2. Swapping them would restore the other widget on a
    // device that has a choice stored.
    MakeRadioButton(content, "Skip LTE", [this] { EnableLTEWidget(); });
    MakeRadioButton(content, "Runtime Automations", [this] { EnableRuntimeAutomationsWidget(); });
    MakeDebugButton(
        grid, "Runtime\n&\nWidgets", [panel = Ref<Node>(panel)] { panel->SetActive(true); }, true);
}

void DebugCanvasController::MakeRadioButton(Node& parent, std::string_view text, std::function<void()> action)
{
    // A radio is a check box that selects its widget and clears the others.
    const int index = static_cast<int>(radios.size());
    // The lambda keeps the index, not a reference into radios, because push_back may move the
    // elements.
    Node& row = MakeCheckboxButton(parent, text, [this, index](bool) { TriggerWidget(index); });
    CheckBox& box = *row.GetInChildren<CheckBox>(true);
    // The entry has to be in the list before TriggerWidget runs below, since that looks it up with
    // at(), which throws for an index not yet added.
    radios.push_back({box, std::move(action)});
    if (PlayerPrefs::GetInt(PrefsWidgetEnabled) == index + 1)
    {
        // The box is ticked first because TriggerWidget reads it to decide between setting the
        // widget up and resetting it.
        box.SetChecked(true);
        TriggerWidget(index);
    }
}

// A click has already flipped the box.
void DebugCanvasController::TriggerWidget(int index)
{
    for (int other = 0; other < static_cast<int>(radios.size()); ++other)
        if (other != index && radios[other].Box)
            radios[other].Box->SetChecked(false);
    const Radio& radio = radios.at(index);
    // Clicking a radio that was on unticks it, so no widget may be chosen at all. For index 1, the
    // first click stores 2 and runs its action; a second click stores 0 and resets the widget.
    const bool on = radio.Box && radio.Box->Checked();
    if (on)
        radio.Action();
    else
        ResetWidget();
    PlayerPrefs::SetInt(PrefsWidgetEnabled, on ? index + 1 : 0);
    GameState::QueueSave();
}

// Blanks the texts and hides the buttons with their icons, in their unpressed colour. The widget
// node itself stays as active as it was, and old listeners remain until SetWidgetButton replaces
// them.
void DebugCanvasController::ResetWidget()
{
    Node& widget = At("Widget");
    widget.At<Label>("Label").SetText("");
    widget.At<Label>("Feedback Text").SetText("");
    for (const char* path : WidgetButtons)
    {
        Node& button = widget.At(path);
        button.SetActive(false);
        button.At("Image").SetActive(false);
        button.At<Image>(".").SetColor(ColorWidgetButton);
    }
}

void DebugCanvasController::SetWidgetButton(std::string_view path, std::string_view label, std::function<void()> action,
                                            bool isToggle)
{
    Node& node = At("Widget").At(path);
    Button& button = node.At<Button>(".");
    // Both widgets use the same nodes. Without this, "Up Button" would reset the test day and also
    // bump affection after a switch from one to the other.
    button.OnClick.RemoveAllListeners();
    if (action)
        button.OnClick.AddListener(this, [image = Ref<Image>(node.At<Image>(".")), action, isToggle] {
            action();
            if (!image)
                return;
            // The colour itself holds the pressed state: a toggle goes from normal to pressed and
            // back, while a plain button returns to normal after its action. The comparison works
            // because the colour is set from this same constant.
            const bool pressed = isToggle && image->GetColor() == ColorWidgetButton;
            image->SetColor(pressed ? ColorWidgetPressedButton : ColorWidgetButton);
        });
    // An empty action hides the button, and an empty label hides its icon.
    node.SetActive(static_cast<bool>(action));
    node.At<Label>("Text").SetText(label);
    node.At("Image").SetActive(!label.empty());
}

void DebugCanvasController::EnableLTEWidget()
{
    // Resetting first keeps "Down Button" and "UpRight Button", which this widget doesn't use,
    // hidden.
    ResetWidget();
    Node& widget = At("Widget");
    widget.At<Label>("Label").SetText("LTE Skip");
    widget.At<Label>("Feedback Text").SetText(DebugRules::ShortDate(Utilities::ServerTime()));
    SetWidgetButton("Right Button", "Next", &TestDay::Next, false);
    SetWidgetButton("Left Button", "Previous", &TestDay::Previous, false);
    SetWidgetButton("Up Button", "Reset", &TestDay::Reset, false);
    widget.SetActive(true);
}

void DebugCanvasController::EnableRuntimeAutomationsWidget()
{
    ResetWidget();
    Node& widget = At("Widget");
    widget.At<Label>("Label").SetText("Automations");
    // This and the next button flip the same flags that the check boxes of the panel set. The
    // remaining three act once per press.
    SetWidgetButton(
        "Up Button", "Bump Love", [this] { girlsAutoBumpAffection = !girlsAutoBumpAffection; }, true);
    SetWidgetButton(
        "Left Button", "Auto Skip Msgs", [this] { cellphoneSkipMessage = !cellphoneSkipMessage; }, true);
    SetWidgetButton(
        "Right Button", "Skip Next Msg",
        [] {
            if (const Ref<Cellphone> phone = Cellphone::Current())
                phone->Debug_SkipMessage();
        },
        false);
    SetWidgetButton("UpRight Button", "Level Up Girl", &LevelUpGirl, false);
    SetWidgetButton("Down Button", "Previous Girl", &PreviousGirl, false);
    widget.SetActive(true);
}

void DebugCanvasController::CreateGameDataPanel(Node& grid)
{
    Node& panel = CreatePanel(*PanelToActivate, "Game Data");
    AddVerticalLayout(panel, DebugRules::RowSpacing);
    MakeDebugButton(
        grid, "Game Data",
        [this, panel = Ref<Node>(panel)] {
            // The rows are filled at each opening, before the panel is shown, so they give current
            // values and not those from when the menu was built.
            LoadGameData(Content(*panel));
            panel->SetActive(true);
        },
        true);
}

void DebugCanvasController::LoadGameData(Node& layout)
{
    // Rows from the previous opening are removed, or each opening would add another full set
    // below.
    for (const Ref<Node>& row : layout.Children())
        row->DestroyNow();
    KeyValueStore& store = KeyValueStore::Instance();
    const std::string manifest = store.GetString(ManifestVersionKey);
    MakeInfoEntry(layout, "Manifest Pref Value", OrEmpty(manifest, "Empty"));
    // Before the asset manager exists, the three manifest rows are left out and the others still
    // appear.
    if (const std::shared_ptr<AssetBundleManager>& assets = GameState::AssetManager)
    {
        MakeInfoEntry(layout, "Manifest Override", assets->ManifestOverrideInfo);
        MakeInfoEntry(layout, "Manifest Source", ManifestSourceName(assets->ManifestSource));
        MakeInfoEntry(layout, "Manifest Path", assets->ManifestPath);
    }
    // Shortens the hash to its first six characters, so "a1b2c3d4" shows as "a1b2c3". A shorter
    // hash is shown whole.
    MakeInfoEntry(layout, "Git Hash", platform::BuildHash().substr(0, 6));
    MakeInfoEntry(layout, "Game Version", std::to_string(GameState::CurrentVersion));
    const std::uint64_t memory = platform::Device::MemoryMebibytes();
    MakeInfoEntry(layout, "Memory Class",
                  Format("{0} - ({1})", MemoryClassName(DeviceInfo::MemoryClass(memory)), memory));
    MakeInfoEntry(layout, "Applovin Account", OrEmpty(PlayerPrefs::GetString("ApplovinAccount", "", true), "unknown"));
    MakeInfoEntry(layout, "Ad Units", OrEmpty(PlayerPrefs::GetString("ApplovinAdUnits", "", true), "unknown"));
    // The reset button is offered only when there is a stored version to delete.
    if (manifest.empty())
        return;
    MakeDebugButton(layout, "Manifest: Reset Cache", [this, layout = Ref<Node>(layout)] {
        KeyValueStore& store = KeyValueStore::Instance();
        // The value is logged before the deletion, since afterwards it could no longer be read.
        Log::Info("[DEBUG] Cleared cached manifest pref: {0}", store.GetString(ManifestVersionKey));
        store.DeleteKey(ManifestVersionKey);
        // The key is already deleted at this point, so the reset takes effect even if the panel is
        // gone and just the display is skipped.
        if (!layout)
            return;
        for (const Ref<Node>& row : layout->Children())
            row->DestroyNow();
        MakeInfoEntry(*layout, "Info", "Reload the game to update manifest info");
        // The key is read back from the store, so the row shows what is really there after the
        // deletion.
        MakeInfoEntry(*layout, "Manifest Pref", OrEmpty(store.GetString(ManifestVersionKey), "Empty"));
    });
}

} // namespace heartwick
