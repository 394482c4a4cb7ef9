#pragma once

#include <string_view>

namespace heartwick
{
// How much a line of the package manager's or the back-end client's log matters.
enum class ELoggingLevel
{
    Trace = 1,
    Debug,
    Info,
    Warning,
    Error,
    None,
};

std::string_view EnumName(ELoggingLevel level);
void WriteToLog(ELoggingLevel level, std::string_view line);
} // namespace heartwick
