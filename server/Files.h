#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace server
{
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// The regular file that a name from a request stands for, unless dots or links lead it out of the folder.
std::optional<std::filesystem::path> FindInside(const std::filesystem::path& folder, const std::string& name);

// Replaces the file in one step with one that only its owner can read. Throws std::runtime_error.
void WriteSecretFile(const std::filesystem::path& file, const std::string& bytes);
} // namespace server
