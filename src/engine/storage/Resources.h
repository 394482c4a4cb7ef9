#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

#include <filesystem>
#include <optional>
#include <vector>

// What is built into the application. A missing sprite or sound is logged once, and is empty.
namespace engine::Resources
{

// The folders to search, in order.
void SetFolders(std::vector<std::filesystem::path> folders);

// By its path with the extension: "android_manifest.json".
std::optional<std::string> LoadText(const std::string& path);
// One of the theme's sprites, an icon written "glyph:f004", or "sprites/<name>.png".
SpritePtr LoadSprite(const std::string& name);
// "sounds/<name>.wav"
AudioClipPtr LoadAudio(const std::string& name);

// As the two above, but silent when there is none.
SpritePtr FindSprite(const std::string& name);
AudioClipPtr FindAudio(const std::string& name);

} // namespace engine::Resources
