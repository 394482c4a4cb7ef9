#include "engine/app/Runtime.h"

#include "engine/app/Application.h"
#include "engine/app/BuiltInComponents.h"
#include "engine/app/Screen.h"
#include "engine/audio/Mixer.h"
#include "engine/input/InputRouter.h"
#include "engine/net/Http.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Resources.h"
#include "engine/time/Clock.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ThemeStyles.h"

#include <SDL.h>
#include <csignal>
#include <sys/file.h>

namespace engine
{

namespace
{

constexpr double LastUploadSeconds = 1;

struct ProcessState
{
    Runtime::Folders Folders;
    bool Quitting = false;
    bool Focused = true;
    int TargetFrameRate = 0;
    // Stands in for the desktop's when there is no window.
    std::string Clipboard;
};

ProcessState process;

} // namespace

Runtime::Runtime(const Folders& folders) : lock(nullptr, std::fclose)
{
    std::error_code ignored;
    std::filesystem::create_directories(folders.Data, ignored);
    // The system drops the lock when the process ends, however it ends.
    lock.reset(std::fopen((folders.Data / "lock").c_str(), "ae"));
    if (!lock)
        throw std::runtime_error(fmt::format("The folder {} can't be written to.", folders.Data.string()));
    if (flock(fileno(lock.get()), LOCK_EX | LOCK_NB) != 0)
        throw AlreadyRunning(fmt::format("The game is already running on the save in {}.", folders.Data.string()),
                             folders.Data);

    // A peer that hangs up, or a file-size limit, must be an error to handle and not the end of the process.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    process = {folders};
    KeyValueStore::Instance().Open(folders.Data / "prefs.db");
    Resources::SetFolders(folders.Resources);
    RegisterBuiltIns(Registry::Instance());
    Theme::Load();
}

Runtime::~Runtime()
{
    World::Instance().Clear();
    KeyValueStore::Instance().Close();
}

void Runtime::Frame(double seconds, Renderer* renderer)
{
    Clock::BeginFrame(seconds);
    Http::Pump();
    InputRouter::Instance().Dispatch();
    World::Instance().Update();
    if (renderer)
        renderer->DrawIfRequested();
    World::Instance().EndFrame();
}

void Runtime::SetPaused(bool value)
{
    if (std::exchange(paused, value) == value)
        return;
    if (paused)
        InputRouter::Instance().CancelPress();
    Mixer::Suspend(value);
    World::Instance().Broadcast("OnApplicationPause", [value](Component& c) { c.OnApplicationPause(value); });
}

void Runtime::SetFocused(bool value)
{
    if (std::exchange(process.Focused, value) != value)
        World::Instance().Broadcast("OnApplicationFocus", [value](Component& c) { c.OnApplicationFocus(value); });
}

void Runtime::NotifyQuit()
{
    // A minimised game first catches up on its time away, or the last save would pass over it.
    SetPaused(false);
    process.Quitting = true;
    World::Instance().Broadcast("OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); });
    // What the game itself did not save, such as the window's size on the title, goes out on any ordinary end.
    KeyValueStore::Instance().Save();
    Http::WaitForLoopback(LastUploadSeconds);
}

void Application::Quit()
{
    process.Quitting = true;
}

bool Application::IsQuitting()
{
    return process.Quitting;
}

void Application::SetTargetFrameRate(int framesPerSecond)
{
    process.TargetFrameRate = framesPerSecond;
}

int Application::TargetFrameRate()
{
    return process.TargetFrameRate;
}

const std::filesystem::path& Application::DataFolder()
{
    return process.Folders.Data;
}

const std::filesystem::path& Application::ContentFolder()
{
    return process.Folders.Content;
}

std::string Application::ClipboardText()
{
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return process.Clipboard;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Application::SetClipboardText(const std::string& text)
{
    process.Clipboard = text;
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_SetClipboardText(text.c_str());
}

bool Application::SaveScreenshot(const std::filesystem::path& png)
{
    const int height = Screen::Current().Height;
    Renderer renderer(static_cast<int>(static_cast<float>(height) * CanvasWidth / CanvasHeight), height);
    Layout::Flush();
    // The first drawing lets everything settle on the scale at which it is sharp.
    renderer.Draw();
    renderer.Draw();
    return renderer.SavePng(png);
}

} // namespace engine
