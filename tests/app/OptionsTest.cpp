/*
 * Runs the game's option parsing inside the test process and looks at three results: the exit
 * code, what was printed, and the global configuration. Each call of Parse clears that
 * configuration first, so a test must read the settings of one call before it makes the next.
 * Files are written to temporary folders, and reach the parser either through --config or as the
 * default file.
 */
#include "app/Options.h"
#include "engine/storage/Files.h"
#include "platform/Config.h"
#include "support/Headless.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

// Parses as the game does; the exit code when it would end at once, and what it said.
std::pair<std::optional<int>, std::string> Parse(std::vector<const char*> arguments,
                                                 const std::filesystem::path& defaultConfig = {})
{
    // The configuration is global, so settings left by an earlier call would otherwise show up in
    // this one.
    platform::GetConfig() = {};
    CLI::App app("Heartwick");
    AddGameOptions(app, defaultConfig);
    // The parser takes the first argument to be the program's name, as in main.
    arguments.insert(arguments.begin(), "heartwick");
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    const std::optional<int> exitCode = ParseOptions(app, static_cast<int>(arguments.size()), arguments.data());
    // Fetching the text also ends the capture, which must happen before the next call can start
    // another.
    const std::string said = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    return {exitCode, said};
}

TEST(Options, AFileNamesSettingsAndAnUnknownOneIsRefusedByName)
{
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "heartwick.conf";
    WriteFileAtomically(file, "data-dir = /tmp/elsewhere\nverbose = true\n");
    // No exit code means that the game would go on to start.
    EXPECT_EQ(Parse({"--config", file.c_str()}).first, std::nullopt);
    EXPECT_EQ(std::tuple(platform::GetConfig().DataDir, platform::GetConfig().Verbose),
              std::tuple("/tmp/elsewhere", true));

    WriteFileAtomically(file, "data-dir = /tmp/elsewhere\nfrobnicate = 3\n");
    const auto [exitCode, said] = Parse({"--config", file.c_str()});
    // A missing exit code counts as 0 here, so a parse that accepts the file fails the check too.
    EXPECT_NE(exitCode.value_or(0), 0);
    EXPECT_TRUE(Contains(said, "frobnicate")) << said;
    EXPECT_FALSE(Parse({"--frobnicate"}).first == std::nullopt) << "as an unknown option is";
}

TEST(Options, TheDefaultFileIsReadWhenItExistsAndTheCommandLineWins)
{
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "heartwick/heartwick.conf";
    EXPECT_EQ(Parse({}, file).first, std::nullopt) << "a missing default file is no error";
    EXPECT_EQ(platform::GetConfig().DataDir, "");

    WriteFileAtomically(file, "data-dir = /tmp/from-file\nno-backend = true\n");
    // The folder is given in both places and the command line's wins, while no-backend, given only
    // in the file, still applies.
    EXPECT_EQ(Parse({"--data-dir", "/tmp/given"}, file).first, std::nullopt);
    EXPECT_EQ(std::tuple(platform::GetConfig().DataDir, platform::GetConfig().NoBackend),
              std::tuple("/tmp/given", true));

    setenv("XDG_CONFIG_HOME", folder.Path().c_str(), 1);
    EXPECT_EQ(DefaultConfigFile(), file);
}

TEST(Options, HelpListsThePlayersOptionsFirstAndThePhonesStandInsApart)
{
    const auto [exitCode, help] = Parse({"--help"});
    EXPECT_EQ(exitCode, 0);
    const auto at = [&help](std::string_view text) { return help.find(text); };
    ASSERT_NE(at("Stand-ins for a phone's services:"), std::string::npos) << help;
    // An option missing from the help is found at npos, the largest position, and so fails this
    // comparison.
    for (const char* option : {"--data-dir", "--backend-url", "--config", "--verbose"})
        EXPECT_LT(at(option), at("The built-in back-end:")) << option;
    for (const char* option : {"--url-opener", "--games-services-code", "--store-listing-id"})
        EXPECT_GT(at(option), at("Stand-ins for a phone's services:")) << option;
}

} // namespace
} // namespace heartwick
