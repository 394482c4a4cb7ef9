#include "driver/Driver.h"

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

} // namespace
} // namespace heartwick
