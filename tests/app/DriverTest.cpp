#include "driver/Driver.h"
#include "driver/Script.h"
#include "engine/storage/Files.h"
#include "support/Process.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

TEST(DriverTest, WhatAPlayerCouldNotSeeOrDoFails)
{
    Driver game;
    game.Play("include after-tutorial.inc");
    const char* const refused[] = {
        "expect fits Popups/More",  "expect shown Popups/More", "expect hidden \"Bottom UI\"",
        "expect hidden Popup/More", "tap Popups/More",          "until Popups/More 0.1",
        "expect saved Nothing = 0", "expect request nowhere",   "expect quit",
    };
    for (const char* line : refused)
        EXPECT_THROW(game.Play(line), std::runtime_error) << line;

    game.Find("Popups/More")->SetActive(true);
    game.Wait(1);
    EXPECT_THROW(game.Play("drag \"Bottom UI/JobsBTN\" 0 100"), std::runtime_error);
    Log::Error("Something broke");
    EXPECT_THROW(game.Frame(), std::runtime_error);
}

TEST(DriverTest, AScriptIsReadAsQuotedWordsOnNamedLines)
{
    const auto lines = ReadScript("# a note\n\n  tap \"Top UI/Cash\"  # why\nexpect text A = \"a \\\"b\\\"\\nc\" \n"
                                  "expect text B ~ ^\\d+$",
                                  "game.play");
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[0].Words, (std::vector<std::string>{"tap", "Top UI/Cash"}));
    EXPECT_EQ(lines[0].Where, "game.play:3: tap \"Top UI/Cash\"  # why");
    EXPECT_EQ(lines[1].Words, (std::vector<std::string>{"expect", "text", "A", "=", "a \"b\"\nc"}));
    EXPECT_EQ(lines[2].Words, (std::vector<std::string>{"expect", "text", "B", "~", "^\\d+$"}));

    for (const char* broken : {"ready\ntap \"Top UI", "ready\ninclude nowhere.inc"})
        try
        {
            ReadScript(broken, "game.play");
            ADD_FAILURE() << broken;
        }
        catch (const std::runtime_error& error)
        {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("game.play:2: ")) << error.what();
        }
}

TEST(DriverTest, AFailingLineEndsThePlayerWithItsName)
{
    const TemporaryFolder folder;
    const std::filesystem::path script = folder.Path() / "short.play";
    const std::filesystem::path output = folder.Path() / "output.txt";
    ASSERT_TRUE(WriteFileAtomically(script, "# nothing is there\nexpect shown Nowhere\nexpect shown Nowhere\n"));
    Process player({BuiltProgram("heartwick-play"), script.string()}, {}, output);
    EXPECT_EQ(player.Wait(), EXIT_FAILURE);
    const std::string printed = ReadFile(output).value_or("");
    EXPECT_NE(printed.find(fmt::format("FAILED {}:2: expect shown Nowhere", script.string())), printed.npos) << printed;
    EXPECT_EQ(printed.find("short.play:3:"), printed.npos) << printed;
}

} // namespace
} // namespace heartwick
