#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{

std::optional<std::string> ReadFile(const std::filesystem::path& path);

enum class FileAccess
{
    Normal,
    OwnerOnly
};

// Writes a temporary file and renames it, making the folders on the way: the file is whole or as it was before.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         FileAccess access = FileAccess::Normal);

// Whether a name from outside stays below the folder that it is joined to.
bool IsSafeRelativePath(std::string_view name);

} // namespace engine
