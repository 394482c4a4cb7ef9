/*
 * Gives tests a game engine without a window, along with temporary folders and log capture. A
 * Headless points the global configuration at its own folder, fixes the clock and the random seed,
 * and only then creates the one game that this file holds. Its frames go through RunTestFrame,
 * which lets loopback requests finish first.
 */
#include "support/Headless.h"

#include "app/Game.h"
#include "driver/Driver.h"
#include "engine/net/Http.h"
#include "engine/scene/SceneBuilder.h"
#include "platform/Config.h"

#include <cstdlib>

namespace heartwick
{

namespace
{

// Long enough for a busy machine; only a server that stalls on purpose makes a frame wait it out.
constexpr double LoopbackPatienceSeconds = 10;

std::vector<ErrorLog*> errorLogs;
std::optional<Game> headlessGame;

} // namespace

TemporaryFolder::TemporaryFolder()
{
    std::string name = std::filesystem::temp_directory_path() / "heartwick-XXXXXX";
    // mkdtemp overwrites the six X's in place, so `name` holds the real path afterwards.
    if (!mkdtemp(name.data()))
        throw std::runtime_error("No temporary folder could be made");
    path = name;
}

TemporaryFolder::~TemporaryFolder()
{
    // With an error code, remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

ErrorLog::ErrorLog(bool everyLine) : keepEveryLine(everyLine)
{
    errorLogs.push_back(this);
    // The observer captures nothing and walks the shared list, so logs that overlap in time each
    // get the line, and setting it again changes nothing.
    Log::SetObserver([](Log::Level level, std::string_view text) {
        for (ErrorLog* log : errorLogs)
        {
            if (log->keepEveryLine)
                log->Lines.emplace_back(text);
            if (level == Log::Level::Error)
                log->Errors.emplace_back(text);
        }
    });
}

ErrorLog::~ErrorLog()
{
    std::erase(errorLogs, this);
    if (errorLogs.empty())
        Log::SetObserver({});
}

bool ErrorLog::Has(std::string_view piece) const
{
    return std::ranges::any_of(Errors, [piece](const std::string& error) { return Contains(error, piece); });
}

void RunTestFrame(Runtime& runtime, double seconds, Renderer* renderer)
{
    Http::WaitForLoopback(LoopbackPatienceSeconds);
    runtime.Frame(seconds, renderer);
}

Headless::Headless()
{
    platform::GetConfig().DataDir = folder.Path();
    platform::GetConfig().NotificationBus = "none";
    platform::GetConfig().NotificationScheduler.clear();
    Clock::UseVirtual(Driver::DefaultStart());
    Random::Seed(1);
    headlessGame.emplace();
}

Headless::~Headless()
{
    // The game goes before the body ends, while its data folder still exists: `folder` is removed
    // only after this body.
    headlessGame.reset();
    platform::GetConfig().DataDir.clear();
}

Runtime& Headless::Engine()
{
    return headlessGame->Engine();
}

Node& Headless::Build(const std::string& xml)
{
    return BuildNode(xml, Scene::Top());
}

void Headless::Frame(double seconds)
{
    RunTestFrame(Engine(), seconds);
}

void Headless::Run(double seconds)
{
    // Rounded to whole frames of 1/30 second: 0.5 gives 15 frames, 0.01 gives none.
    for (long frames = std::lround(seconds * 30); frames > 0; --frames)
        Frame();
}

} // namespace heartwick
