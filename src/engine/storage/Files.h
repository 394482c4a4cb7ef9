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

// The SHA-256 of the file's bytes followed by `trailer`, in lower-case hexadecimal, read a piece at a time; nothing
// when the file can't be read.
std::optional<std::string> Sha256OfFile(const std::filesystem::path& path, std::string_view trailer = {});

// Whether a name from outside stays below the folder that it is joined to.
bool IsSafeRelativePath(std::string_view name);

} // namespace engine
