/*
 * Starts child programs, signals them and collects their exit status. A positive `id` means a
 * child not yet reaped; Wait and WaitFor set it to 0 once it is, and `status` keeps the result for
 * later calls. Eventually is the polling loop behind WaitFor.
 */
#include "support/Process.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace heartwick
{

Process::Process(const std::vector<std::string>& command, const std::vector<std::string>& settings,
                 const std::filesystem::path& output)
{
    // env applies the "NAME=value" words on top of the inherited environment and then replaces
    // itself with the command, so `id` is the command's own process.
    std::vector<std::string> words{"env"};
    words.insert(words.end(), settings.begin(), settings.end());
    words.insert(words.end(), command.begin(), command.end());
    std::vector<char*> arguments;
    // The pointers refer into `words`, which must not change from here until the spawn.
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!output.empty())
    {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Runs after the file is opened as standard output, so errors land in the same file.
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    }
    const int error = posix_spawnp(&id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), command[0]);
}

Process::~Process()
{
    Signal(SIGKILL);
    Wait();
}

void Process::Signal(int number) const
{
    // Once the child is reaped its number may be reused, and kill with 0 would reach this
    // process's whole group.
    if (id > 0)
        kill(id, number);
}

int Process::Wait()
{
    // Reaps at most once; a second call skips this and decodes the stored status again.
    if (id > 0)
        waitpid(std::exchange(id, 0), &status, 0);
    // A child ended by SIGKILL, signal 9, gives 137.
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

std::optional<int> Process::WaitFor(double seconds)
{
    const bool ended = Eventually([this] { return id <= 0 || waitpid(id, &status, WNOHANG) == id; }, seconds);
    if (!ended)
        return std::nullopt;
    // The poll has already reaped the child, so Wait must only decode the status.
    id = 0;
    return Wait();
}

double Process::CpuSeconds() const
{
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(id, &clock) != 0 || clock_gettime(clock, &used) != 0)
        throw std::runtime_error("The process has ended");
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

std::string BuiltProgram(const std::string& name)
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

bool Eventually(const std::function<bool()>& condition, double seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition())
    {
        // Checked after the condition, which is therefore tried at least once, even with zero
        // seconds.
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

} // namespace heartwick
