#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace heartwick
{

// A program that a test runs. It is killed, at the latest, with this object.
class Process
{
public:
    // Settings are "NAME=value" pairs added to the environment. With a file, the output goes there.
    explicit Process(const std::vector<std::string>& command, const std::vector<std::string>& settings = {},
                     const std::filesystem::path& output = {});
    Process(const Process&) = delete;
    ~Process();

    int Id() const { return id; }
    void Signal(int number) const;
    // The exit code, or 128 plus the signal that ended it.
    int Wait();
    // The same, unless the program is still running after this long.
    std::optional<int> WaitFor(double seconds);
    double CpuSeconds() const;

private:
    int id = 0;
    int status = 0;
};

// One of the programs that were built beside the running one.
std::string BuiltProgram(const std::string& name);
// Polls in real time; false when the time ran out.
bool Eventually(const std::function<bool()>& condition, double seconds = 60);

} // namespace heartwick
