/*
 * Turns log levels into names and passes lines on to the engine's log, where Trace and Debug lines
 * come out as Info and None drops the line.
 */
#include "content/ELoggingLevel.h"

#include "core/Prelude.h"

namespace heartwick
{
std::string_view EnumName(ELoggingLevel level)
{
    constexpr std::string_view Names[] = {"Trace", "Debug", "Info", "Warning", "Error", "None"};
    // Trace is 1, so Warning, which is 4, takes index 3. The level must be a declared one.
    return Names[static_cast<int>(level) - static_cast<int>(ELoggingLevel::Trace)];
}

void WriteToLog(ELoggingLevel level, std::string_view line)
{
    if (level == ELoggingLevel::Error)
        Log::Error(line);
    else if (level == ELoggingLevel::Warning)
        Log::Warning(line);
    else if (level != ELoggingLevel::None)
        Log::Info(line);
}
} // namespace heartwick
