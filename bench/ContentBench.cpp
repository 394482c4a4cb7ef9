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

// After a login, so that the database is open and a connection has come and gone.
double IdleServerLoad()
{
    Headless game;
    LocalBackend::Start();
    VantrelClient::Instance().SetupVantrel();
    game.Run(1);
    if (!VantrelClient::LoggedIn)
        throw std::runtime_error("The login failed");

    const std::clock_t before = std::clock();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    return 1000.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
}

double SlowestPackageOpening()
{
    const Headless game;
    double slowest = 0;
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
