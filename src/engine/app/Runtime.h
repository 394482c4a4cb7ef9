#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

namespace engine
{

class Renderer;

// The running engine, from its start to its end, with or without a window. There is one at a time.
class Runtime
{
public:
    struct Folders
    {
        std::filesystem::path Data;
        std::filesystem::path Content;
        // Searched in order for scenes, the theme and what else is built in.
        std::vector<std::filesystem::path> Resources;
    };

    // What the constructor throws when another copy of the game is using the data folder.
    struct AlreadyRunning : std::runtime_error
    {
        AlreadyRunning(const std::string& message, std::filesystem::path folder)
            : std::runtime_error(message), Folder(std::move(folder))
        {
        }
        std::filesystem::path Folder;
    };

    // Throws, with a message for the player, when the data folder can't be used or another copy is using it.
    explicit Runtime(const Folders& folders);
    Runtime(const Runtime&) = delete;
    ~Runtime();

    // Input, network replies, callbacks, tasks and layout; then drawing, when there is a renderer.
    void Frame(double seconds, Renderer* renderer = nullptr);
    // No frames should run while paused.
    void SetPaused(bool value);
    bool IsPaused() const { return paused; }
    void SetFocused(bool value);
    // Gives the components their last chance to save.
    void NotifyQuit();

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> lock;
    bool paused = false;
};

} // namespace engine
