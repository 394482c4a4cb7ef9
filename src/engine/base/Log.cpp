/*
 * Sends each line through one logger to the terminal and, once added, a file, and then to the
 * observer. The output is built on first use, so logging needs no setup call.
 */
#include "engine/base/Log.h"

#include <set>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine::Log
{

namespace
{

// With the one older file that AddFile allows, the log takes about 2 MiB.
constexpr std::size_t MaxFileBytes = 1 << 20;
// A player who reports a problem has the log up to a second before it.
constexpr std::chrono::seconds FlushInterval{1};

struct Output
{
    Output()
    {
        Logger->set_pattern("%H:%M:%S %^%l%$: %v");
        // The threshold sits on the terminal alone, so the file still gets the information lines.
        // Warnings and errors are flushed at once.
        Console->set_level(spdlog::level::warn);
        Logger->flush_on(spdlog::level::warn);
        spdlog::register_logger(Logger);
    }

    // Must be declared before the logger, which is built from it.
    spdlog::sink_ptr Console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    std::shared_ptr<spdlog::logger> Logger = std::make_shared<spdlog::logger>("game", Console);
    std::function<void(Level, std::string_view)> Observer;
};

Output& GetOutput()
{
    static Output output;
    return output;
}

spdlog::level::level_enum ToLibraryLevel(Level level)
{
    // In the order of Level, whose value is the index here.
    constexpr std::array levels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return levels.at(static_cast<std::size_t>(level));
}

} // namespace

void Write(Level level, std::string_view text)
{
    Output& output = GetOutput();
    output.Logger->log(ToLibraryLevel(level), text);
    if (output.Observer)
        output.Observer(level, text);
}

void ErrorOnce(const std::string& text)
{
    static std::set<std::string> seen;
    // Insertion succeeds only for a new text, and the set grows with each different one.
    if (seen.insert(text).second)
        Error(text);
}

void SetThreshold(Level level)
{
    GetOutput().Console->set_level(ToLibraryLevel(level));
}

void SetObserver(std::function<void(Level, std::string_view)> observer)
{
    GetOutput().Observer = std::move(observer);
}

void AddFile(const std::string& path)
{
    try
    {
        GetOutput().Logger->sinks().push_back(
            std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, MaxFileBytes, 1));
        // The library's own thread flushes what is registered with it; it starts once the sinks are in place.
        spdlog::flush_every(FlushInterval);
    }
    catch (const spdlog::spdlog_ex& error)
    {
        // A file that can't be opened costs only a warning, and the game goes on.
        Warning("No log file: {}", error.what());
    }
}

} // namespace engine::Log
