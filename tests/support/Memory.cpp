/*
 * Reads and resets the kernel's peak of this process's resident memory through /proc.
 */
#include "support/Memory.h"

#include <fstream>
#include <string>

namespace heartwick
{
std::size_t PeakBytes()
{
    constexpr std::size_t KibiByte = 1024;
    std::ifstream status("/proc/self/status");
    // "VmHWM: 2048 kB" gives 2048 * 1024 = 2097152 bytes; stoull skips blanks and stops at the
    // unit.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stoull(line.substr(line.find(':') + 1)) * KibiByte;
    return 0;
}

void ResetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}
} // namespace heartwick
