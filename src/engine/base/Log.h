#pragma once

#include <exception>
#include <fmt/core.h>
#include <functional>
#include <string>
#include <string_view>

// The log. With arguments the text is a format string; alone it is written as it stands.
// A logged error fails a playthrough unless the script allows it.
namespace engine::Log
{

enum class Level
{
    Info,
    Warning,
    Error
};

void Write(Level level, std::string_view text);
inline void Info(std::string_view text)
{
    Write(Level::Info, text);
}
inline void Warning(std::string_view text)
{
    Write(Level::Warning, text);
}
inline void Error(std::string_view text)
{
    Write(Level::Error, text);
}

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
{
    Write(Level::Info, fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
{
    Write(Level::Warning, fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
{
    Write(Level::Error, fmt::format(format, first, rest...));
}

// Logs an error the first time that this text is seen.
void ErrorOnce(const std::string& text);

// Lines below this level are not printed; the observer sees them all the same.
void SetThreshold(Level level);
void SetObserver(std::function<void(Level, std::string_view)> observer);
// Also writes to a file of bounded size.
void AddFile(const std::string& path);

// Runs game code: an exception ends that code and is logged, and the frame goes on.
template <class F>
void Guard(std::string_view where, F&& code)
{
    try
    {
        code();
    }
    catch (const std::exception& error)
    {
        Error("{}: {}", where, error.what());
    }
}

} // namespace engine::Log
