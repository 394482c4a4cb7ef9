/*
 * Measures the built-in server's start, its idle load and the opening of shipped packages. Each
 * measurement first builds a Headless game, outside the timed part. The idle load is processor
 * time of the threads other than the measuring one, read before and after a second of sleep. A
 * failed login or a package that does not open throws, so no figure comes from a broken run.
 */
#include "Budget.h"

#include "app/LocalBackend.h"
#include "content/backend/VantrelClient.h"
#include "content/packages/StreamingAssetsBundleDownloadDecorator.h"
#include "support/Headless.h"

#include <ctime>
#include <thread>

namespace heartwick
{
namespace
{
namespace fs = std::filesystem;

double ServerStart()
{
    const Headless game;
    return MillisecondsOf(LocalBackend::Start);
}

double MillisecondsOfOtherThreads()
{
    const auto read = [](clockid_t clock) {
        timespec spent{};
        clock_gettime(clock, &spent);
        // One second and 500,000,000 nanoseconds give 1,500.
        return static_cast<double>(spent.tv_sec) * 1e3 + static_cast<double>(spent.tv_nsec) / 1e6;
    };
    // The process's clock counts this thread too, so its own share is taken off.
    return read(CLOCK_PROCESS_CPUTIME_ID) - read(CLOCK_THREAD_CPUTIME_ID);
}

// After a login, so that the database is open and a connection has come and gone.
double IdleServerLoad()
{
    Headless game;
    LocalBackend::Start();
    VantrelClient::Instance().SetupVantrel();
    game.Run(1);
    if (!VantrelClient::LoggedIn)
        throw std::runtime_error("The login failed");

    // The server's threads are still closing the last connection.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const double before = MillisecondsOfOtherThreads();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    // The two clocks are read one after the other, so the difference can come out a hair below
    // zero when the other threads did nothing.
    return std::max(0.0, MillisecondsOfOtherThreads() - before);
}

double SlowestPackageOpening()
{
    const Headless game;
    double slowest = 0;
    // Keeps the worst file instead of a mean, so that one slow package can't hide among quick
    // ones. Any regular file in the folder has to open as a package.
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(ShippedFilesFolder()))
        if (file.is_regular_file())
            slowest = std::max(slowest, MillisecondsOf([&] {
                                   if (!Package::Open(file.path()))
                                       throw std::runtime_error(file.path().string() + " did not open");
                               }));
    return slowest;
}

const Budget serverStart{"starting the built-in server", 30, "ms", ServerStart};
const Budget idleServer{"processor time of the idle built-in server, in a second", 1, "ms", IdleServerLoad};
const Budget packageOpening{"opening the slowest shipped package", 5, "ms", SlowestPackageOpening};

} // namespace
} // namespace heartwick
