#pragma once

#include "driver/Driver.h"
#include "support/Process.h"

#include <gtest/gtest.h>

namespace heartwick
{

// Whether the running test, which starts a game of its own, is to play in this process. Where a game has run here
// before, the test runs again alone in a new process of this program, its failures count here, and this process
// plays nothing.
inline bool PlaysInThisProcess()
{
    if (!Driver::GameRanInThisProcess())
        return true;
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = fmt::format("{}.{}", test.test_suite_name(), test.name());
    Process run({std::filesystem::read_symlink("/proc/self/exe").string(), "--gtest_filter=" + name});
    EXPECT_EQ(run.Wait(), 0) << name << " failed when it ran alone, as printed above";
    return false;
}

} // namespace heartwick
