#pragma once

#include <cstdint>
#include <memory>
#include <string>

union SDL_Event;
struct SDL_Window;

namespace engine
{

class Renderer;
class Runtime;
class ShowRequests;

// The game's window and sound device, and the main loop that serves them.
class Window
{
public:
    // Throws when there is no display. The desktop matches the window to the game's menu entry by its class.
    Window(Runtime& engine, const std::string& title, const std::string& iconSprite, const std::string& windowClass);
    ~Window();

    // Runs frames until the window is closed, a signal asks for the end, or the game quits.
    void Run();

    // For what keeps the game from starting.
    static void ShowError(const std::string& title, const std::string& message);

private:
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void MovePointer(int x, int y);
    void HandleEventsUntil(double deadline);
    double FrameInterval() const;
    void ComeToTheFront();

    Runtime& runtime;
    std::shared_ptr<SDL_Window> window;
    std::unique_ptr<Renderer> renderer;
    // A second start of the game asks through this for the window.
    std::uint32_t showEvent = 0;
    std::unique_ptr<ShowRequests> showRequests;
};

} // namespace engine
