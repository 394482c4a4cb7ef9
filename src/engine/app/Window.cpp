/*
 * Opens the window, the renderer and the sound, then serves them from one loop. Run gives the
 * runtime a frame with the time since the last one, and HandleEventsUntil sleeps out the rest of
 * the interval and empties the event queue. Handle passes events on to the window, key and pointer
 * handlers, which speak to the runtime, the renderer and the input router. A second start of the
 * game also arrives as an event in that queue, so it is answered between frames like the rest.
 */
#include "engine/app/Window.h"

#include "engine/app/Application.h"
#include "engine/app/Runtime.h"
#include "engine/app/ScreenWindow.h"
#include "engine/app/ShowRequests.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"
#include "engine/input/InputRouter.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Resources.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/TextField.h"

#include <SDL.h>
#include <SDL_image.h>
#include <alsa/asoundlib.h>
#include <chrono>
#include <cstdarg>
#include <thread>

namespace engine
{

namespace
{

// While minimised the loop sleeps until an event comes. A signal that another thread took is noticed after this long.
constexpr int PausedWaitMilliseconds = 2000;

// Seconds on a clock that ignores changes of the system time. Only differences between two
// readings mean anything.
double Now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SetIcon(SDL_Window* window, const std::string& spriteName)
{
    const SpritePtr sprite = Resources::FindSprite(spriteName);
    const Picture* picture = sprite ? std::get_if<Picture>(&sprite->GetSource()) : nullptr;
    if (!picture)
        return;
    // The final 1 has the library close the memory stream itself. The window keeps its own copy of
    // the icon, so the surface can go right after it is set.
    SDL_Surface* icon = IMG_Load_RW(SDL_RWFromConstMem(picture->Png.data(), static_cast<int>(picture->Png.size())), 1);
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

// Without a sound card the sound library prints its search for one to the terminal, a dozen lines at every start. The
// first goes to the log instead, beside the mixer's own word that the game plays without sound.
void LogSoundLibraryError(const char* file, int line, const char* function, int, const char* format, ...)
{
    static bool logged = false;
    if (std::exchange(logged, true))
        return;
    // A longer message is cut at 511 characters and still ends in a zero.
    std::array<char, 512> text{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    Log::Info("Sound library, {}:{} ({}): {}", file, line, function, text.data());
}

} // namespace

Window::Window(Runtime& engine, const std::string& title, const std::string& iconSprite, const std::string& windowClass)
    : runtime(engine)
{
    // The library reads these two from the environment alone; the player's own choice stands.
    setenv("SDL_VIDEO_X11_WMCLASS", windowClass.c_str(), 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", windowClass.c_str(), 0);
    StartLoadingFonts();
    // Hints are read while the library, the window and the renderer are set up, so they come
    // first. This one lets the click that focuses the window reach the game as well.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("No window can be opened: {}", SDL_GetError()));
    // The library falls back to drawing nowhere, which would look like a hang.
    if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw std::runtime_error("No window can be opened: there is no display.");

    window = Screen::OpenWindow(title);
    SetIcon(window.get(), iconSprite);
    renderer = std::make_unique<Renderer>(window.get());
    // Set before the mixer opens, since opening the device is what starts the search and its
    // messages.
    snd_lib_error_set_handler(&LogSoundLibraryError);
    Mixer::Open();

    // The result is all ones when no event numbers are left. The game then runs without answering
    // a second start.
    showEvent = SDL_RegisterEvents(1);
    if (showEvent != static_cast<std::uint32_t>(-1))
        showRequests = std::make_unique<ShowRequests>(windowClass, Application::DataFolder(), [type = showEvent] {
            SDL_Event event{};
            event.type = type;
            SDL_PushEvent(&event);
        });
}

Window::~Window()
{
    // The requests go first, because their callback pushes into the library's event queue. The
    // renderer goes before the window that it draws to, and the library shuts down last.
    showRequests.reset();
    Mixer::Close();
    renderer.reset();
    window.reset();
    SDL_Quit();
}

void Window::ShowError(const std::string& title, const std::string& message)
{
    // Without a parent window this works even when the constructor has thrown.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

void Window::Run()
{
    // The first frame is given no elapsed time, so nothing moves on by however long the start
    // took.
    runtime.Frame(0, renderer.get());
    Log::Info("The window is open");

    // Empty at first, which differs from any count, so the first unpaused pass always applies the
    // setting.
    std::optional<int> verticalSync;
    for (double lastFrame = Now(); !Application::IsQuitting();)
    {
        if (runtime.IsPaused())
        {
            if (SDL_Event event; SDL_WaitEventTimeout(&event, PausedWaitMilliseconds))
                Handle(event);
            // Keeps the time spent paused out of the next frame's step.
            lastFrame = Now();
            continue;
        }
        if (std::exchange(verticalSync, Screen::VerticalSyncCount()) != Screen::VerticalSyncCount())
            renderer->SetVerticalSync(*verticalSync > 0);

        const double start = Now();
        // The step runs from start to start: with starts at 10.000 and 10.016 the frame gets 0.016
        // seconds. The deadline also counts from the start, so time spent drawing shortens the
        // sleep.
        runtime.Frame(start - std::exchange(lastFrame, start), renderer.get());
        HandleEventsUntil(start + FrameInterval());
    }
    Screen::RememberWindow();
    runtime.NotifyQuit();
}

double Window::FrameInterval() const
{
    // Syncing to every second refresh of a 144 Hz display allows 72 frames a second. A target of
    // 60 then gives 1/60 of a second, while a target of 0 or of 120 gives 1/72. The lower bounds
    // of 1 avoid a division by zero.
    const int display = Screen::Current().RefreshRate / std::max(1, Screen::VerticalSyncCount());
    const int target = Application::TargetFrameRate();
    return 1.0 / std::max(1, target > 0 ? std::min(target, display) : display);
}

void Window::HandleEventsUntil(double deadline)
{
    // A deadline already past makes this return at once, and the queue is still emptied, so slow
    // frames don't hold up input.
    std::this_thread::sleep_for(std::chrono::duration<double>(deadline - Now()));
    // Only the last of a run of moves counts, since each costs a hit test.
    SDL_Event event, next;
    // Looks at the next event without removing it. Of move, move, click, the first move is
    // dropped, and the second is handled before the click.
    while (SDL_PollEvent(&event))
        if (event.type != SDL_MOUSEMOTION ||
            SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) < 1 || next.type != SDL_MOUSEMOTION)
            Handle(event);

    // An input method must not pop up, or swallow keys, unless there is somewhere to type.
    if (const bool typing = static_cast<bool>(TextField::Focused()); typing != (SDL_IsTextInputActive() == SDL_TRUE))
        typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Window::ComeToTheFront()
{
    SDL_ShowWindow(window.get());
    // Restoring would also undo a maximised window, so it is done only to a minimised one.
    if (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED)
        SDL_RestoreWindow(window.get());
    SDL_RaiseWindow(window.get());
    Log::Info("The game was started again, and brought its window to the front");
}

void Window::Handle(const SDL_Event& event)
{
    // The number is handed out at run time and so can't be a case label below. Zero means that
    // none was asked for.
    if (showEvent && event.type == showEvent)
        return ComeToTheFront();
    InputRouter& input = InputRouter::Instance();
    switch (event.type)
    {
    case SDL_QUIT: // The library turns SIGINT and SIGTERM into this too.
        return Application::Quit();
    case SDL_WINDOWEVENT:
        return HandleWindowEvent(event);
    case SDL_RENDER_DEVICE_RESET:
        return renderer->Invalidate(true);
    case SDL_MOUSEMOTION:
        return MovePointer(event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            return;
        // The click carries its own position, which must reach the router before the press or
        // release so that it lands on the right spot.
        MovePointer(event.button.x, event.button.y);
        return event.type == SDL_MOUSEBUTTONDOWN ? input.Press() : input.Release();
    case SDL_MOUSEWHEEL:
        return input.Wheel(event.wheel.preciseY);
    case SDL_TEXTINPUT:
        return input.Type(event.text.text);
    case SDL_KEYDOWN:
        return HandleKey(event);
    }
}

void Window::HandleWindowEvent(const SDL_Event& event)
{
    switch (event.window.event)
    {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        return runtime.SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        // Run leaves its waiting branch after this. The picture is then redrawn, as it is for an
        // exposed or resized window.
        runtime.SetPaused(false);
        [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        return renderer->Invalidate();
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return runtime.SetFocused(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
    case SDL_WINDOWEVENT_LEAVE:
        return InputRouter::Instance().Leave();
    }
}

void Window::HandleKey(const SDL_Event& event)
{
    InputRouter& input = InputRouter::Instance();
    const SDL_Keycode key = event.key.keysym.sym;
    const bool isEnter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
    // Alt with Enter must be tested before Enter alone. Full screen and Escape ignore key repeat,
    // so that holding the key doesn't switch back and forth, while Backspace repeats.
    if ((key == SDLK_F11 || (isEnter && (event.key.keysym.mod & KMOD_ALT))) && !event.key.repeat)
        Screen::ToggleFullScreen();
    else if (key == SDLK_q && (event.key.keysym.mod & KMOD_CTRL))
        Application::Quit();
    else if (key == SDLK_ESCAPE && !event.key.repeat)
        input.Back();
    else if (key == SDLK_BACKSPACE)
        input.Backspace();
    else if (isEnter)
        input.Enter();
    else if (key == SDLK_v && (event.key.keysym.mod & KMOD_CTRL))
        input.Type(Application::ClipboardText());
}

void Window::MovePointer(int x, int y)
{
    // On a dense display the pointer counts in larger units than the renderer.
    const Screen::Resolution size = Screen::Current();
    // A window of 1280 by 720 with an output of 2560 by 1440 has a density of 2, so the pointer at
    // (100, 50) is pixel (200, 100). A size of zero counts as 1.
    const Vec2 density = renderer->OutputSize() / Vec2(std::max(1, size.Width), std::max(1, size.Height));
    InputRouter::Instance().MovePointer(renderer->PixelToWorld(Vec2(x, y) * density));
}

} // namespace engine
