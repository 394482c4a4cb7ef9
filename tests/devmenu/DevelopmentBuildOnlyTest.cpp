#include "support/Headless.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

// The terminal shows warnings and errors only, so the line that names the build goes to the log file alone.
TEST(DevelopmentBuildOnly, NamesTheBuildBelowWhatTheTerminalShows)
{
    Headless engine;
    std::vector<std::pair<Log::Level, std::string>> lines;
    Log::SetObserver([&lines](Log::Level level, std::string_view text) { lines.emplace_back(level, text); });
    engine.Build(R"(<Node name="Mark"><DevelopmentBuildOnly shouldDestroy="false"/></Node>)");
    Log::SetObserver({});

    const auto platform =
        std::ranges::find_if(lines, [](const auto& line) { return line.second.starts_with("Platform: "); });
    ASSERT_NE(platform, lines.end());
    EXPECT_EQ(platform->first, Log::Level::Info);
    EXPECT_TRUE(platform->second == "Platform: Linux  True" || platform->second == "Platform: Linux  False")
        << platform->second;
}

} // namespace
} // namespace heartwick
