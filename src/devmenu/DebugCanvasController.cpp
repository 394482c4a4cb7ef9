/*
 * Builds the developer menu from templates found under this component's own node and runs its
 * per-frame automations. Awake publishes the instance, clones the main panel and lets the creator
 * methods fill its grid. The builders follow one pattern: clone a template, name it, fill in texts
 * and listeners, and switch the clone on at the end. Listeners are registered with this component
 * as owner and hold Ref handles to nodes, which several of them test before use.
 * mainPanelButtonCount ties the creators together, since the danger zone, built last, is spaced by
 * it.
 */
#include "devmenu/DebugCanvasController.h"
#include "conversations/phone/Cellphone.h"
#include "core/format/Text.h"
#include "core/save/PlayerPrefs.h"

#include "core/hub/GameState.h"
#include "core/time/ServerClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextField.h"
#include "presentation/navigation/BackButtonView.h"
#include "presentation/widgets/CheckBox.h"
#include "romance/screen/Girls.h"

namespace heartwick
{
namespace
{

constexpr Vec2 MainGridCell{460, 460};
constexpr float MainButtonFontSize = 100;
constexpr float PanelSpacing = 5;
constexpr float PanelTopPadding = 50;
constexpr int AutomationFrames = 3;

// Empty until an instance has run Awake, so callers of Current() have to test the result. A later
// instance that wakes replaces the earlier one here.
Ref<DebugCanvasController> live;

} // namespace

Ref<DebugCanvasController> DebugCanvasController::Current()
{
    return live;
}

void DebugCanvasController::Describe(Fields& fields)
{
    fields("PanelToActivate", PanelToActivate);
}

void DebugCanvasController::Awake()
{
    // The creators run in the order in which their buttons join the grid. CreateDangerZone has to
    // stay last: it reads the number of main buttons made so far, and a creator moved after it
    // would not be counted.
    live = this;
    Node& main = CreatePanel(*PanelToActivate, "Debug", true);
    AddGridLayout(main, MainGridCell, {7, 0, 0, 0}, {0, 0});
    Node& grid = Content(main);
    CreateSaveLoadPanel(grid);
    CreateLtePanel(grid);
    CreateRuntimePanel(grid);
    CreateMiscPanel(grid);
    CreateAdWatchPanel(grid);
    CreateNotificationsPanel(grid);
    CreateGameDataPanel(grid);
    CreateDangerZone(grid);
    HideFeedbackPopup();
}

void DebugCanvasController::Init()
{
    // exchange sets the flag and returns its old value, so the first call goes on and later ones
    // return. The flag is up before the work starts, so a nested call returns too.
    if (std::exchange(hasInit, true))
        return;
    UpdateSaveSlots();
    Utilities::ForceCheckCachedServerTime();
}

void DebugCanvasController::Update()
{
    Automate();
}

// Both act on every third frame only.
void DebugCanvasController::Automate()
{
    // With 3, frames 0, 3 and 6 go on to the two checks, while 1, 2, 4 and 5 leave here.
    if (Clock::FrameCount() % AutomationFrames != 0)
        return;
    if (cellphoneSkipMessage)
        if (const Ref<Cellphone> phone = Cellphone::Current())
            phone->Debug_SkipMessage();
    if (girlsAutoBumpAffection)
        if (const Ref<Girls> screen = Girls::Current())
            screen->BumpAffection();
}

void DebugCanvasController::EnablePanel()
{
    // The save buttons are refreshed on every opening, so their state need not be kept up while
    // the menu is closed.
    PanelToActivate->SetActive(true);
    UpdateSaveButtons();
}

void DebugCanvasController::DisablePanel()
{
    PanelToActivate->SetActive(false);
}

Node& DebugCanvasController::Template(std::string_view name) const
{
    // Names are paths below this component's node, so renaming a template in the prefab breaks the
    // builder that asks for it.
    return At(name);
}

Node& DebugCanvasController::Content(Node& panel) const
{
    // Rows and layout groups belong on this inner node, not on the panel, whose own children
    // include the title bar.
    return panel.At("Scroll View/Viewport/Content");
}

Node& DebugCanvasController::CreatePanel(Node& parent, std::string_view title, bool isMainPanel)
{
    Node& panel = Template("Debug Panels/Panel Template").Clone(parent);
    panel.SetName(std::string(title) + " Panel");
    panel.At<Label>("Title Parent/Title").SetText(title);
    panel.At<Image>("Title Parent").SetColor(isMainPanel ? ColorBrownDarker : ColorBrownDarkest);
    Button& back = panel.At<Button>("Title Parent/Back Button");
    // The main panel's back button closes the menu through its root, PanelToActivate, and the
    // panel itself starts visible. Any other panel starts hidden, and its back button hides just
    // that panel.
    if (isMainPanel)
    {
        back.OnClick.AddListener(this, [this] { DisablePanel(); });
        if (const Ref<BackButtonView> view = panel.Get<BackButtonView>())
            view->SetEnabled(false);
        panel.SetActive(true);
    }
    else
    {
        // The handle is tested at click time because the listener belongs to this component, not
        // to the panel, and may outlast it.
        back.OnClick.AddListener(this, [panel = Ref<Node>(panel)] {
            if (panel)
                panel->SetActive(false);
        });
        panel.SetActive(false);
    }
    return panel;
}

GridGroup& DebugCanvasController::AddGridLayout(Node& panel, Vec2 cell, Insets padding, Vec2 spacing)
{
    GridGroup& grid = Content(panel).Add<GridGroup>();
    grid.SetCell(cell);
    grid.SetSpacing(spacing);
    grid.SetPadding(padding);
    return grid;
}

void DebugCanvasController::AddVerticalLayout(Node& panel, float spacing)
{
    VerticalGroup& column = Content(panel).Add<VerticalGroup>();
    column.SetSpacing(spacing);
    column.SetPadding({0, PanelTopPadding, 0, 0});
}

Node& DebugCanvasController::MakeDebugButton(Node& parent, std::string_view text, std::function<void()> action,
                                             bool isMainPanel)
{
    Node& button = Template("Template Button").Clone(parent);
    button.SetName(std::string(text) + " Button");
    Label& label = *button.GetInChildren<Label>(true);
    label.SetText(text);
    // The action must not be empty: calling an empty std::function throws std::bad_function_call
    // at the click.
    button.Get<Button>()->OnClick.AddListener(this, [action = std::move(action)] { action(); });
    if (isMainPanel)
    {
        label.SetFontSize(MainButtonFontSize);
        // Spacers and buttons inside submenus are not counted, so this is the number of command
        // buttons on the main grid.
        mainPanelButtonCount += 1;
    }
    button.SetActive(true);
    return button;
}

Node& DebugCanvasController::MakeTitle(Node& parent, std::string_view text, std::optional<Color> color)
{
    Node& title = Template("Title Template").Clone(parent);
    title.SetName(std::string(text) + " Title");
    title.GetInChildren<Label>(true)->SetText(text);
    if (color)
        title.Get<Image>()->SetColor(*color);
    title.SetActive(true);
    return title;
}

Node& DebugCanvasController::MakeCheckboxButton(Node& parent, std::string_view text, std::function<void(bool)> action)
{
    Node& row = Template("Checkbox Template").Clone(parent);
    row.SetName(std::string(text) + " Button");
    row.At<Label>("Text").SetText(text);
    CheckBox& box = *row.GetInChildren<CheckBox>(true);
    box.SetChecked(false);
    // The action receives the state of the box at the click, not a toggle request. It is not
    // called while the row is being built, so the caller's own value must already match an
    // unticked box.
    row.Get<Button>()->OnClick.AddListener(this, [box = Ref<CheckBox>(box), action = std::move(action)] {
        if (box)
            action(box->Checked());
    });
    row.SetActive(true);
    return row;
}

Node& DebugCanvasController::MakeInputField(Node& parent, std::string_view label, std::string_view buttonText,
                                            std::function<void(const std::string&)> action)
{
    Node& row = Template("Input Field Template").Clone(parent);
    row.SetName(std::string(label) + " Input Field");
    row.At<Label>("Label Text").SetText(label);
    row.At<Label>("Button/Text").SetText(buttonText);
    // The handle is kept rather than the text, so the action gets what the field holds when the
    // button is pressed.
    Ref<TextField> field = row.GetInChildren<TextField>(true);
    row.At<Button>("Button").OnClick.AddListener(this, [field, action = std::move(action)] {
        if (field)
            action(field->Text());
    });
    row.SetActive(true);
    return row;
}

Node& DebugCanvasController::MakeInfoEntry(Node& parent, std::string_view key, std::string_view value)
{
    Node& entry = Template("Info Template").Clone(parent);
    entry.SetName("Info_" + std::string(key));
    entry.At<Label>("Header/Header Text").SetText(key);
    entry.At<Label>("Info/Info Text").SetText(value);
    entry.SetActive(true);
    return entry;
}

Node& DebugCanvasController::CreateSpacing(Node& parent, float height)
{
    Node& spacer = Template("Spacing Template").Clone(parent);
    spacer.SetName(Format("Spacing: {0}", height));
    spacer.SetSizeDelta({spacer.SizeDelta().x, height});
    spacer.SetActive(true);
    return spacer;
}

Node& DebugCanvasController::MakeHorizontalLayout(Node& parent, std::string_view name, float height,
                                                  const std::vector<Ref<Node>>& items)
{
    Node& row = parent.CreateChild(std::string(name));
    row.SetSizeDelta({DebugRules::RowWidth, height});
    HorizontalGroup& group = row.Add<HorizontalGroup>();
    group.SetSpacing(DebugRules::RowSpacing);
    // The width is worked out from the size of the list, so an empty handle in it still takes a
    // share: two nodes and one empty handle get the width meant for three.
    const float width = DebugRules::RowItemWidth(static_cast<int>(items.size()));
    for (const Ref<Node>& item : items)
        if (item)
        {
            // The items are moved here from the parent they were built under, and they keep their
            // own height.
            item->SetParent(row, false);
            item->SetSizeDelta({width, item->SizeDelta().y});
        }
    return row;
}

void DebugCanvasController::CreateDangerZone(Node& grid)
{
    // The fillers separate the two drastic commands from the ordinary ones, and their number
    // follows the main buttons counted so far.
    for (int spacer = DebugRules::DangerZoneSpacers(mainPanelButtonCount); spacer > 0; spacer--)
        CreateSpacing(grid, 1);
    // The present preferences are exported and handed straight to LoadDebugSave, so this restarts
    // on the same progress rather than wiping it.
    MakeDebugButton(
        grid, "Reset\nGame", [] { LoadDebugSave(PlayerPrefs::Export()); }, true);
    MakeDebugButton(
        grid, "Destroy\nDebug", [this] { GetNode().Destroy(); }, true);
}

} // namespace heartwick
