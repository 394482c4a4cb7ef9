#pragma once

#include "Tokens.h"

namespace server
{
// Where relayed telemetry ends: one batch a line, in a file that is rolled over when full. Nothing is passed on.
class TelemetryLog
{
public:
    static constexpr std::uintmax_t MaxFileBytes = 1 << 20;

    explicit TelemetryLog(std::filesystem::path target) : file(std::move(target)) {}

    void Append(PlayerId player, std::string batchJson) const;

private:
    std::filesystem::path file;
};
} // namespace server
