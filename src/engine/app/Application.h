#pragma once

#include <filesystem>
#include <string>

// The running process, as the game sees it.
namespace engine::Application
{

// Ends the process after this frame. `OnApplicationQuit` is called first, as when the window is closed.
void Quit();
bool IsQuitting();
// 0 or less means the display's rate.
void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();

// Where saves, caches and screenshots go.
const std::filesystem::path& DataFolder();
// What the build made: "resources", "shipped" and "server".
const std::filesystem::path& ContentFolder();

std::string ClipboardText();
void SetClipboardText(const std::string& text);
bool SaveScreenshot(const std::filesystem::path& png);

} // namespace engine::Application
