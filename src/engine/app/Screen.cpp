/*
 * Opens the game's window through SDL, restores and remembers its size and mode, and reports
 * displays and resolutions. OpenWindow gives ownership to its caller and keeps only a weak pointer
 * here; functions that need the window lock it and fall back to pretend values once it is gone.
 * SetResolution notes the windowed size before it leaves windowed mode, and ToggleFullScreen and
 * RememberWindow rely on that note. RememberWindow has to run while the window lives, or it stores
 * the pretend size and mode.
 */
#include "engine/app/ScreenWindow.h"
#include "engine/storage/KeyValueStore.h"

#include <SDL.h>

namespace engine::Screen
{

namespace
{

constexpr const char* WidthKey = "Screen.Width";
constexpr const char* HeightKey = "Screen.Height";
constexpr const char* ModeKey = "Screen.Mode";
// The display mode of an exclusive full screen; the two above keep the window's size whatever the mode.
constexpr const char* FullScreenWidthKey = "Screen.FullScreenWidth";
constexpr const char* FullScreenHeightKey = "Screen.FullScreenHeight";

constexpr int CommonRefreshRate = 60;
constexpr Resolution DefaultWindow{540, 960, CommonRefreshRate};
constexpr Resolution SmallestWindow{270, 480};
constexpr Resolution PretendDisplay{1920, 1080, CommonRefreshRate};
constexpr std::array UprightHeights{640, 800, 960, 1280, 1600, 1920};
// Room for the title bar.
constexpr int FrameHeight = 48;

std::weak_ptr<SDL_Window> openWindow;
// The size to go back to from a full screen.
Resolution lastWindow = DefaultWindow;
Resolution pretendResolution = DefaultWindow;
Mode pretendMode = Mode::Windowed;
int verticalSyncCount = 1;

Resolution FromSdl(const SDL_DisplayMode& mode)
{
    // SDL gives a refresh rate of 0 when it is unspecified, and 60 then takes its place.
    return {mode.w, mode.h, mode.refresh_rate > 0 ? mode.refresh_rate : CommonRefreshRate};
}

Resolution Upright(int height, int refreshRate)
{
    // Multiplying before dividing keeps the 9:16 shape in whole numbers: a height of 1280 gives
    // 1280 * 540 / 960 = 720.
    return {height * DefaultWindow.Width / DefaultWindow.Height, height, refreshRate};
}

// The remembered size, or the default one, as far as the display has room for it.
Resolution StartingSize(int display)
{
    const KeyValueStore& store = KeyValueStore::Instance();
    Resolution size{store.GetInt(WidthKey), store.GetInt(HeightKey)};
    if (size.Width < SmallestWindow.Width || size.Height < SmallestWindow.Height)
        size = DefaultWindow;
    SDL_Rect room;
    // With 1366 x 728 usable, the default 540 x 960 is too tall, so the height becomes 728 - 48 =
    // 680 and the width 382. The height never goes below 480, and if SDL can't tell the bounds the
    // size stays as it is.
    if (SDL_GetDisplayUsableBounds(display, &room) == 0 && (size.Height > room.h || size.Width > room.w))
        size = Upright(std::max(SmallestWindow.Height, room.h - FrameHeight), 0);
    return size;
}

} // namespace

std::shared_ptr<SDL_Window> OpenWindow(const std::string& title)
{
    const KeyValueStore& store = KeyValueStore::Instance();
    const int stored = store.GetInt(DisplayKey);
    // A display that is no longer connected leaves an index out of range, and the first display is
    // used instead.
    const int display = stored >= 0 && stored < SDL_GetNumVideoDisplays() ? stored : 0;
    const Resolution size = StartingSize(display);
    const int centered = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    SDL_Window* created = SDL_CreateWindow(title.c_str(), centered, centered, size.Width, size.Height,
                                           SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!created)
        throw std::runtime_error(fmt::format("No window can be opened: {}", SDL_GetError()));
    std::shared_ptr<SDL_Window> window(created, SDL_DestroyWindow);
    // This comes before the calls to SetResolution below, which would otherwise find no window and
    // change only the pretend values.
    openWindow = window;
    SDL_SetWindowMinimumSize(created, SmallestWindow.Width, SmallestWindow.Height);

    const auto mode = static_cast<Mode>(store.GetInt(ModeKey, static_cast<int>(Mode::Windowed)));
    // Saves from before the window's size was kept apart hold the display mode in the window's keys.
    if (mode == Mode::Exclusive)
        SetResolution({store.GetInt(FullScreenWidthKey, store.GetInt(WidthKey)),
                       store.GetInt(FullScreenHeightKey, store.GetInt(HeightKey))},
                      mode);
    else if (mode == Mode::FullScreenWindow)
        SetResolution(Displays().at(static_cast<std::size_t>(CurrentDisplay())), mode);
    // SetResolution may have put the size it measured here, so the chosen starting size is written
    // last.
    lastWindow = size;
    return window;
}

void RememberWindow()
{
    KeyValueStore& store = KeyValueStore::Instance();
    const Mode mode = CurrentMode();
    // In a full screen Current() gives the full-screen size, so the size noted on leaving windowed
    // mode is stored instead.
    const Resolution window = mode == Mode::Windowed ? Current() : lastWindow;
    store.SetInt(WidthKey, window.Width);
    store.SetInt(HeightKey, window.Height);
    store.SetInt(ModeKey, static_cast<int>(mode));
    if (mode == Mode::Exclusive)
    {
        store.SetInt(FullScreenWidthKey, Current().Width);
        store.SetInt(FullScreenHeightKey, Current().Height);
    }
}

const std::vector<std::string>& PreferenceKeys()
{
    static const std::vector<std::string> keys{DisplayKey, WidthKey,           HeightKey,
                                               ModeKey,    FullScreenWidthKey, FullScreenHeightKey};
    return keys;
}

Resolution Current()
{
    const auto window = openWindow.lock();
    if (!window)
        return pretendResolution;
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(CurrentDisplay(), &mode);
    // Overwrites the display's width and height with the window's, so that only the refresh rate
    // remains from the display mode.
    SDL_GetWindowSize(window.get(), &mode.w, &mode.h);
    return FromSdl(mode);
}

Mode CurrentMode()
{
    const auto window = openWindow.lock();
    if (!window)
        return pretendMode;
    // The desktop flag contains the plain full-screen bit and one more, so this mask tells all
    // three modes apart.
    const Uint32 flags = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    return flags == 0 ? Mode::Windowed : flags == SDL_WINDOW_FULLSCREEN ? Mode::Exclusive : Mode::FullScreenWindow;
}

void SetResolution(Resolution resolution, Mode mode)
{
    // Has to happen before the mode changes. Going from one kind of full screen to the other keeps
    // the earlier windowed size.
    if (CurrentMode() == Mode::Windowed && mode != Mode::Windowed)
        lastWindow = Current();
    const auto window = openWindow.lock();
    if (!window)
    {
        pretendResolution = {resolution.Width, resolution.Height, CommonRefreshRate};
        pretendMode = mode;
        return;
    }
    const SDL_DisplayMode wanted{0, resolution.Width, resolution.Height, resolution.RefreshRate, nullptr};
    if (SDL_DisplayMode closest;
        mode == Mode::Exclusive && SDL_GetClosestDisplayMode(CurrentDisplay(), &wanted, &closest))
        SDL_SetWindowDisplayMode(window.get(), &closest);

    // Indexed by the value of Mode, so the order must match its enumerators; a value beyond them
    // makes at() throw.
    constexpr std::array<Uint32, 3> flags{SDL_WINDOW_FULLSCREEN, SDL_WINDOW_FULLSCREEN_DESKTOP, 0};
    SDL_SetWindowFullscreen(window.get(), flags.at(static_cast<std::size_t>(mode)));
    // Only after full screen is left does a new size apply to the window itself.
    if (mode == Mode::Windowed)
        SDL_SetWindowSize(window.get(), resolution.Width, resolution.Height);
}

void ToggleFullScreen()
{
    if (CurrentMode() != Mode::Windowed)
        return SetResolution(lastWindow, Mode::Windowed);
    const Resolution display = Displays().at(static_cast<std::size_t>(CurrentDisplay()));
    SetResolution({display.Width, display.Height, 0}, Mode::FullScreenWindow);
}

std::vector<Resolution> Resolutions()
{
    const Resolution desktop = Displays().at(CurrentDisplay());
    std::vector<Resolution> sizes{desktop};
    // A desktop 1080 high gets 360 x 640, 450 x 800 and 540 x 960; the taller ones are left out.
    for (const int height : UprightHeights)
        if (height <= desktop.Height)
            sizes.push_back(Upright(height, desktop.RefreshRate));
    for (int i = 0; !openWindow.expired() && i < SDL_GetNumDisplayModes(CurrentDisplay()); ++i)
        if (SDL_DisplayMode mode; SDL_GetDisplayMode(CurrentDisplay(), i, &mode) == 0)
            sizes.push_back(FromSdl(mode));

    std::ranges::sort(sizes, {}, [](const Resolution& r) { return std::tuple(r.Width, r.Height, r.RefreshRate); });
    // std::unique drops only neighbours that are equal, so it depends on the sort above. The
    // desktop's size can turn up again among the display's modes.
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    return sizes;
}

std::vector<Resolution> Displays()
{
    if (openWindow.expired())
        return {PretendDisplay};
    std::vector<Resolution> displays;
    // Counting at least one display keeps the list from being empty, so callers can index it with
    // display 0 even when SDL reports none.
    for (int i = 0; i < std::max(1, SDL_GetNumVideoDisplays()); ++i)
    {
        SDL_DisplayMode mode{};
        SDL_GetDesktopDisplayMode(i, &mode);
        displays.push_back(FromSdl(mode));
    }
    return displays;
}

int CurrentDisplay()
{
    const auto window = openWindow.lock();
    // SDL returns a negative index on failure, which becomes display 0 so that it can be used as
    // an index.
    return window ? std::max(0, SDL_GetWindowDisplayIndex(window.get())) : 0;
}

int VerticalSyncCount()
{
    return verticalSyncCount;
}

void SetVerticalSyncCount(int count)
{
    verticalSyncCount = std::max(0, count);
}

} // namespace engine::Screen
