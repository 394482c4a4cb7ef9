#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform
{

// Where files wait to be shared. The folder is made when it is missing.
std::filesystem::path ShareCacheFolder();

// A desktop has no share sheet, so the file is kept in the data folder, named after the subject, for the player to pass
// on. Returns where it went, or nothing when it could not be kept.
std::optional<std::filesystem::path> Share(const std::filesystem::path& file, std::string_view subject);

} // namespace platform
