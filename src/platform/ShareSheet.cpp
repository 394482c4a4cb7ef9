/*
 * Copies a shared file into the data folder under the first free numbered name.
 */
#include "platform/ShareSheet.h"

#include "engine/app/Application.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>

namespace platform
{

std::filesystem::path ShareCacheFolder()
{
    const std::filesystem::path folder = engine::Application::DataFolder() / "temp";
    std::error_code ignored;
    // A failure here goes unreported; the path is returned regardless.
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

std::optional<std::filesystem::path> Share(const std::filesystem::path& file, std::string_view subject)
{
    std::filesystem::path kept;
    std::error_code ignored;
    // The empty path forces a first pass: "Score 1.png", then "Score 2.png" if the first exists.
    for (int number = 1; kept.empty() || std::filesystem::exists(kept, ignored); ++number)
        kept = engine::Application::DataFolder() / "shared" /
               fmt::format("{} {}{}", subject, number, file.extension().string());

    const std::optional<std::string> bytes = engine::ReadFile(file);
    // A failed read or write gives nullopt.
    if (!bytes || !engine::WriteFileAtomically(kept, *bytes))
        return std::nullopt;
    return kept;
}

} // namespace platform
