/*
 * Runs one session of the game in a forked process and gets the time on its clock back through a
 * pipe. The child does its work in Play, and the parent counts it as a success if the report is
 * complete and the exit status 0.
 */
#include "driver/ChildRun.h"

#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

namespace heartwick
{

namespace
{

int Play(DateTime now, std::uint64_t seed, const std::function<Ending(Driver&)>& play, int report)
{
    try
    {
        Driver driver(now, seed);
        const Ending ending = play(driver);
        if (ending == Ending::Close)
            driver.Close();
        const DateTime end = Clock::UtcNow();
        const int status = write(report, &end, sizeof end) == sizeof end ? EXIT_SUCCESS : EXIT_FAILURE;
        if (ending == Ending::Crash)
        {
            // _exit skips destructors and exit handlers, and with them the flushing of output,
            // which is therefore done here.
            std::fflush(nullptr);
            _exit(status);
        }
        return status;
    }
    catch (const std::exception& error)
    {
        std::fflush(stdout);
        fmt::print(stderr, "FAILED {}\n", error.what());
        return EXIT_FAILURE;
    }
}

} // namespace

std::optional<DateTime> RunInChild(DateTime now, std::uint64_t seed, const std::function<Ending(Driver&)>& play)
{
    std::array<int, 2> ends{};
    // Output still buffered would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = pipe(ends.data()) == 0 ? fork() : -1;
    if (child < 0)
        throw std::runtime_error("No process could be started");
    if (child == 0)
        std::exit(Play(now, seed, play, ends[1]));

    // While the parent held this end open, read would never return if the child died without
    // reporting.
    close(ends[1]);
    DateTime end;
    const bool reported = read(ends[0], &end, sizeof end) == sizeof end;
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status))
        fmt::print(stderr, "FAILED: the game died: {}\n", strsignal(WTERMSIG(status)));
    return reported && status == 0 ? std::optional(end) : std::nullopt;
}

} // namespace heartwick
