#pragma once

#include "core/Prelude.h"
#include "engine/ui/Dropdown.h"
#include "presentation/screens/ResolutionRules.h"

namespace heartwick
{

// The graphics dialog. Each choice is applied to the window at once, and Reset goes back to what the dialog opened
// with.
class GraphicSettingsHandler : public Component
{
public:
    // Applies the refresh rate and vertical sync that were chosen in an earlier run.
    static void ApplyStoredChoices();

    void Reset();
    void Cancel();

    void Awake() override;
    void OnEnable() override;

private:
    // The entry that each dropdown shows.
    struct GraphicsSettings
    {
        int ResolutionIndex = 0;
        int RefreshRateIndex = 0;
        int FullScreenModeIndex = 0;
        int VerticalSyncIndex = 0;
        int QualityIndex = 0;
        int DisplayIndex = 0;

        bool operator==(const GraphicsSettings&) const = default;
    };

    Ref<Dropdown> Bind(std::string_view path, void (GraphicSettingsHandler::*onChanged)());
    GraphicsSettings Selection() const;
    Screen::Resolution SelectedResolution() const;

    void ApplySelection();
    void OnRefreshRateChanged();
    void OnFullScreenModeChanged();
    void OnVerticalSyncChanged();
    void OnDisplayChanged();

    void RefreshSoon();
    AsyncTask RefreshAfterScreenChange();
    void ShowScreen();
    void ShowSizesAndRates();
    void ShowDisplays();
    void UpdateResetButtons();

    Ref<Dropdown> resolutionDropdown;
    Ref<Dropdown> refreshRateDropdown;
    Ref<Dropdown> fullScreenModeDropdown;
    Ref<Dropdown> verticalSyncDropdown;
    Ref<Dropdown> qualityDropdown;
    Ref<Dropdown> displayDropdown;
    std::vector<ScreenSize> sizes;
    // The rates that the dropdown lists; none while it reads "N/A".
    std::vector<int> listedRates;
    GraphicsSettings loadedSettings;
    Screen::Resolution loadedResolution;
    int originalDisplayNumber = -1;
    TaskHandle pendingRefresh;
};

// Lets the graphics dialog serve as a popup, or as a launch screen that is shown only on the first start.
class ResolutionDialogController : public Component
{
public:
    enum class ResolutionDialogStyle
    {
        LaunchDialog,
        PopupDialog
    };

    bool IsSceneMode() const { return dialogStyle == ResolutionDialogStyle::LaunchDialog; }
    void OnPlay();
    void OnQuit();

    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    ResolutionDialogStyle dialogStyle = ResolutionDialogStyle::PopupDialog;
};

} // namespace heartwick
