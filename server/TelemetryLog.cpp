/*
 * Appends telemetry batches to a file, each as one JSON line that names its player, and sets a
 * full file aside first.
 */
#include "TelemetryLog.h"

#include <algorithm>
#include <fstream>

namespace server
{
void TelemetryLog::Append(PlayerId player, std::string batchJson) const
{
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(file, missing);
    // A file that isn't there yet skips the move. The move replaces an earlier `.old`, so one
    // older file is kept.
    if (!missing && size + batchJson.size() > MaxFileBytes)
        std::filesystem::rename(file, file.string() + ".old");

    // JSON has raw line breaks only between its tokens.
    std::ranges::replace_if(
        batchJson, [](char letter) { return letter == '\n' || letter == '\r'; }, ' ');
    std::ofstream stream(file, std::ios::app);
    // The flush brings a failed write to light before the test.
    if (!(stream << R"({"player":)" << std::to_string(player) << R"(,"events":)" << batchJson << "}\n" << std::flush))
        throw std::runtime_error("Can't write " + file.string() + ".");
}
} // namespace server
