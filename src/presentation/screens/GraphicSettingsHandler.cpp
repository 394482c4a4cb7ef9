/*
 * Keeps the graphics dialog's dropdowns and the real screen in step, and decides how the dialog
 * serves as a launch screen. A changed dropdown runs its own handler, which applies or stores the
 * choice, and also RefreshSoon, which a frame later reads the screen back into all the dropdowns.
 * The size and rate lists are rebuilt on each such pass, so an index has a meaning only until the
 * next one. OnEnable keeps a snapshot of the selection and resolution, which Reset restores and
 * which decides whether the Reset buttons can be pressed. Refresh rate, vertical sync and display
 * are also kept in the key-value store for later runs.
 */
#include "presentation/screens/GraphicSettingsHandler.h"

#include "core/format/Text.h"
#include "core/hub/SceneLoader.h"
#include "core/save/PlayerPrefs.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/storage/KeyValueStore.h"
#include "presentation/language/Translations.h"

namespace heartwick
{
namespace
{

constexpr const char* RefreshRateKey = "NewResolutionDialog_RefreshRate";
constexpr const char* VSyncCountKey = "NewResolutionDialog_vSyncCount";
constexpr std::string_view SeenKey = "DO-NOT-BACKUPResolutionDialogSceneSeen";

constexpr const char* SceneButtons = "Dialog/Bottom Buttons - Scene";
constexpr const char* PopupButtons = "Dialog/Bottom Buttons - Popup";

KeyValueStore& Store()
{
    return KeyValueStore::Instance();
}

// An index outside the list, such as one for a display that has been unplugged, gives the current
// resolution instead.
Screen::Resolution DisplaySize(int index)
{
    const std::vector<Screen::Resolution> displays = Screen::Displays();
    return index >= 0 && index < std::ssize(displays) ? displays[static_cast<std::size_t>(index)] : Screen::Current();
}

// The display that the game will start on.
int ChosenDisplay()
{
    // The stored number can outlive its display: with 1 stored and a single display left, 1 < 1
    // fails and the current display is taken. The default of -1 fails the same way.
    const int stored = Store().GetInt(Screen::DisplayKey, -1);
    return stored >= 0 && stored < std::ssize(Screen::Displays()) ? stored : Screen::CurrentDisplay();
}

// The dialog's fixed choices, in the order of the entries that the scene gives them.
void ShowChoices(Dropdown& dropdown, std::initializer_list<std::pair<std::string_view, std::string_view>> choices)
{
    std::vector<std::string> texts;
    for (const auto& [key, english] : choices)
        texts.push_back(Translations::GetTranslation(key, english));
    // Texts are replaced only when their number matches the scene's entries. Otherwise the scene's
    // own texts stay, so that no index gains or loses its entry.
    if (texts.size() == dropdown.Options().size())
        dropdown.SetOptions(std::move(texts));
}

void ShowNote(Label& note, bool shown, std::string_view key, std::string_view english)
{
    note.SetText(shown ? Translations::GetTranslation(key, english) : "");
    note.GetNode().SetActive(shown);
}

} // namespace

// A stored rate of 0 counts as no choice. The exchange puts the stored rate into the resolution
// and hands back the old one, so the window is set only if they differ: 144 stored on a 60 Hz
// screen sets it, 60 stored does not.
void GraphicSettingsHandler::ApplyStoredChoices()
{
    Screen::Resolution resolution = Screen::Current();
    const int storedRate = Store().GetInt(RefreshRateKey);
    if (storedRate != 0 && std::exchange(resolution.RefreshRate, storedRate) != storedRate)
        Screen::SetResolution(resolution, Screen::CurrentMode());
    Screen::SetVerticalSyncCount(Store().GetInt(VSyncCountKey, Screen::VerticalSyncCount()));
}

void GraphicSettingsHandler::Awake()
{
    resolutionDropdown = Bind("Dialog/Resolution/Resolution Dropdown", &GraphicSettingsHandler::ApplySelection);
    refreshRateDropdown =
        Bind("Dialog/Resolution/Refresh Rate Dropdown", &GraphicSettingsHandler::OnRefreshRateChanged);
    fullScreenModeDropdown = Bind("Dialog/Fullscreen Mode Dropdown", &GraphicSettingsHandler::OnFullScreenModeChanged);
    verticalSyncDropdown =
        Bind("Dialog/Vertical Sync Parent/Vertical Sync Dropdown", &GraphicSettingsHandler::OnVerticalSyncChanged);
    displayDropdown = Bind("Dialog/Display Dropdown", &GraphicSettingsHandler::OnDisplayChanged);
    // The game has one quality level, so there is nothing to apply.
    qualityDropdown = At<Dropdown>("Dialog/Quality Parent/Quality Dropdown");
    // ShowDisplays compares later choices with this number to decide whether the restart note is
    // needed, so it must be taken before the player can change the display.
    originalDisplayNumber = ChosenDisplay();
    ApplyStoredChoices();
}

// Gives the dropdown two listeners: its own handler, and RefreshSoon for what must happen after
// any change. Since the refresh waits for the next frame, it sees the result of the handler.
Ref<Dropdown> GraphicSettingsHandler::Bind(std::string_view path, void (GraphicSettingsHandler::*onChanged)())
{
    Dropdown& dropdown = At<Dropdown>(path);
    dropdown.OnValueChanged.AddListener(this, onChanged);
    dropdown.OnValueChanged.AddListener(this, &GraphicSettingsHandler::RefreshSoon);
    return dropdown;
}

void GraphicSettingsHandler::OnEnable()
{
    // The dropdowns must show the screen before the snapshot is taken, because Selection reads
    // their entries. The buttons come last: with the selection equal to the fresh snapshot, Reset
    // starts out disabled.
    ShowScreen();
    loadedSettings = Selection();
    loadedResolution = Screen::Current();
    UpdateResetButtons();
}

GraphicSettingsHandler::GraphicsSettings GraphicSettingsHandler::Selection() const
{
    return {resolutionDropdown->Value(),   refreshRateDropdown->Value(), fullScreenModeDropdown->Value(),
            verticalSyncDropdown->Value(), qualityDropdown->Value(),     displayDropdown->Value()};
}

Screen::Resolution GraphicSettingsHandler::SelectedResolution() const
{
    if (sizes.empty())
        return Screen::Current();
    const ScreenSize& size = sizes.at(static_cast<std::size_t>(resolutionDropdown->Value()));
    const int rate = listedRates.empty() ? 0 : listedRates.at(static_cast<std::size_t>(refreshRateDropdown->Value()));
    // The rate list belongs to the size on screen, while the dropdown may already point to another
    // size. With 144 Hz selected, picking a size that offers only 60 gives a rate of 0 rather than
    // a pair that the list doesn't contain.
    return {size.Width, size.Height, std::ranges::count(size.RefreshRates, rate) > 0 ? rate : 0};
}

void GraphicSettingsHandler::ApplySelection()
{
    // The dropdown's index is cast straight to the mode, and the vertical sync index is used as
    // the count, 0 for unlimited and 1 for sync. The entries in ShowScreen must therefore keep
    // their order.
    Screen::SetResolution(SelectedResolution(), static_cast<Screen::Mode>(fullScreenModeDropdown->Value()));
    Screen::SetVerticalSyncCount(verticalSyncDropdown->Value());
}

void GraphicSettingsHandler::OnRefreshRateChanged()
{
    // Stored before it is applied, and as the checked rate from SelectedResolution, so a rate that
    // the size lacks is stored as 0, which ApplyStoredChoices ignores.
    Store().SetInt(RefreshRateKey, SelectedResolution().RefreshRate);
    ApplySelection();
}

void GraphicSettingsHandler::OnFullScreenModeChanged()
{
    const auto mode = static_cast<Screen::Mode>(fullScreenModeDropdown->Value());
    const Screen::Resolution display = DisplaySize(displayDropdown->Value());
    // Three cases. Going to a window with a size that doesn't fit, such as 1920x1080 on a
    // 1920x1080 display, takes the largest one that does. Leaving a window takes the display's
    // full size, not the small window's. Otherwise, as between the two full-screen modes, the
    // selected size is kept.
    if (mode == Screen::Mode::Windowed && !FitsInWindow(SelectedResolution(), display))
        Screen::SetResolution(LargestWindow(Screen::Resolutions(), display), mode);
    else if (mode != Screen::Mode::Windowed && Screen::CurrentMode() == Screen::Mode::Windowed)
        Screen::SetResolution({display.Width, display.Height, 0}, mode);
    else
        ApplySelection();
}

void GraphicSettingsHandler::OnVerticalSyncChanged()
{
    Screen::SetVerticalSyncCount(verticalSyncDropdown->Value());
    Store().SetInt(VSyncCountKey, verticalSyncDropdown->Value());
}

void GraphicSettingsHandler::OnDisplayChanged()
{
    Store().SetInt(Screen::DisplayKey, displayDropdown->Value());
    Store().Save();
}

// The size goes back by its value: its index means another size once the mode has changed the list.
void GraphicSettingsHandler::Reset()
{
    if (Selection() == loadedSettings)
        return;
    Screen::SetResolution(loadedResolution, static_cast<Screen::Mode>(loadedSettings.FullScreenModeIndex));
    // A stored 0 stays 0, so resetting doesn't turn "no choice" into a choice. If the dialog
    // opened at 60 Hz and the player picked 144, the stored 144 becomes 60 again.
    if (Store().GetInt(RefreshRateKey) != 0)
        Store().SetInt(RefreshRateKey, loadedResolution.RefreshRate);
    verticalSyncDropdown->SetValue(loadedSettings.VerticalSyncIndex);
    displayDropdown->SetValue(loadedSettings.DisplayIndex);
    RefreshSoon();
}

void GraphicSettingsHandler::Cancel()
{
    Reset();
    // Only the popup closes. As a launch screen the dialog stays open, since the game goes on from
    // there through OnPlay.
    if (At(PopupButtons).ActiveSelf())
        GetNode().SetActive(false);
}

void GraphicSettingsHandler::RefreshSoon()
{
    // Several changes in one frame each ask for a refresh; stopping the earlier task leaves a
    // single one to run.
    pendingRefresh.Stop();
    pendingRefresh = StartTask(RefreshAfterScreenChange());
}

// The screen reports a new mode or size only after a frame.
AsyncTask GraphicSettingsHandler::RefreshAfterScreenChange()
{
    co_await NextFrame{};
    co_await EndOfFrame{};
    ShowScreen();
    UpdateResetButtons();
}

void GraphicSettingsHandler::ShowScreen()
{
    ShowSizesAndRates();
    ShowDisplays();
    ShowChoices(*fullScreenModeDropdown, {{"ui_window_exclusive", "Exclusive Full Screen"},
                                          {"ui_window_borderless", "Full Screen Window"},
                                          {"ui_window_windowed", "Windowed"}});
    ShowChoices(*verticalSyncDropdown,
                {{"ui_frame_rate_unlimited", "Unlimited"}, {"ui_frame_rate_vsync", "Vertical Sync"}});
    ShowChoices(*qualityDropdown, {{"ui_quality_high", "High"}});
    // What is shown comes from the screen, not from the player's last pick, so a request that the
    // screen turned down is corrected here.
    fullScreenModeDropdown->SetValue(static_cast<int>(Screen::CurrentMode()), false);
    verticalSyncDropdown->SetValue(Screen::VerticalSyncCount(), false);
    ShowNote(At<Label>("Dialog/Vertical Sync Note Text"), Screen::VerticalSyncCount() == 0, "ui_vsync_warning",
             "Unlimited Framerate can cause screen tearing.");
    qualityDropdown->SetInteractable(qualityDropdown->Options().size() > 1);
}

void GraphicSettingsHandler::ShowSizesAndRates()
{
    const Screen::Resolution current = Screen::Current();
    sizes = SizesOnOffer(Screen::Resolutions(), Screen::CurrentMode(), DisplaySize(Screen::CurrentDisplay()));
    listedRates.clear();
    std::vector<std::string> sizeTexts;
    // If the current size isn't on offer, as with a window dragged to an odd size, the last entry
    // is selected. An empty list gives -1, and SelectedResolution then falls back on the current
    // resolution without using the index.
    int selected = static_cast<int>(sizes.size()) - 1;
    for (const ScreenSize& size : sizes)
    {
        if (size.Width == current.Width && size.Height == current.Height)
        {
            // Taken before this size's text is added, so the count of texts so far is this size's
            // index.
            selected = static_cast<int>(sizeTexts.size());
            // Rates can be picked only in exclusive mode and only when there are at least two. In
            // every other case the list stays empty, and the dropdown reads "N/A" and is disabled.
            if (Screen::CurrentMode() == Screen::Mode::Exclusive && size.RefreshRates.size() > 1)
                listedRates = size.RefreshRates;
        }
        sizeTexts.push_back(SizeText(size.Width, size.Height));
    }
    resolutionDropdown->SetOptions(std::move(sizeTexts));
    resolutionDropdown->SetValue(selected, false);

    std::vector<std::string> rateTexts;
    for (const int rate : listedRates)
        rateTexts.push_back(fmt::format("{} Hz", rate));
    refreshRateDropdown->SetOptions(
        rateTexts.empty() ? std::vector<std::string>{Translations::GetTranslation("ui_not_available", "N/A")}
                          : rateTexts);
    // With rates 60 and 144 and a screen at 143, this selects index 1. For an empty list
    // NearestRate gives 0, which is the "N/A" entry.
    refreshRateDropdown->SetValue(NearestRate(listedRates, current.RefreshRate), false);
    refreshRateDropdown->SetInteractable(!listedRates.empty());
}

void GraphicSettingsHandler::ShowDisplays()
{
    std::vector<std::string> names;
    for (const Screen::Resolution& display : Screen::Displays())
        names.push_back(Format(Translations::GetTranslation("ui_display_name", "Display {0} ({1})"), names.size() + 1,
                               SizeText(display.Width, display.Height)));
    // The count must be read before the next line moves the names away.
    displayDropdown->SetInteractable(names.size() > 1);
    displayDropdown->SetOptions(std::move(names));
    displayDropdown->SetValue(ChosenDisplay(), false);
    ShowNote(At<Label>("Dialog/Display Note Text"), ChosenDisplay() != originalDisplayNumber, "ui_display_warning",
             "Display changes will only take effect after restarting Heartwick.");
}

void GraphicSettingsHandler::UpdateResetButtons()
{
    for (const char* row : {SceneButtons, PopupButtons})
        At(row).At<Button>("Reset Button").SetInteractable(Selection() != loadedSettings);
}

void ResolutionDialogController::Describe(Fields& fields)
{
    fields("DialogStyle", dialogStyle, {"launch", "popup"});
}

void ResolutionDialogController::Awake()
{
    if (!IsSceneMode())
        return;
    // On the first start the flag is 0, so it is set and the screen stays open. On later starts
    // the flag is 1, and the screen hides itself and goes straight on to the title.
    if (PlayerPrefs::GetInt(SeenKey) == 0)
    {
        // Written at once: a player who quits here has seen it all the same.
        PlayerPrefs::SetInt(SeenKey, 1);
        PlayerPrefs::Save();
        return;
    }
    GetNode().SetActive(false);
    OnPlay();
}

void ResolutionDialogController::OnEnable()
{
    At(SceneButtons).SetActive(IsSceneMode());
    At(PopupButtons).SetActive(!IsSceneMode());
    At("Background Transparent").SetActive(!IsSceneMode());
}

// A launch screen has no back-key stack of its own: the back key closes an open list first, and otherwise leaves the
// game as Quit does, the way the back key ends at quitting in the main scene and on the title's terms.
void ResolutionDialogController::Update()
{
    if (!IsSceneMode() || !Input::BackPressed())
        return;
    bool closedList = false;
    for (const Ref<Dropdown>& dropdown : GetNode().GetAllInChildren<Dropdown>())
        if (dropdown->IsOpen())
        {
            dropdown->Close();
            closedList = true;
        }
    if (!closedList)
        OnQuit();
}

// A launch screen comes before the title.
void ResolutionDialogController::OnPlay()
{
    Scene::Load(TitleSceneName);
}

void ResolutionDialogController::OnQuit()
{
    Application::Quit();
}

} // namespace heartwick
