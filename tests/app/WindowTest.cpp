#include "core/time/SavedDate.h"
#include "driver/Driver.h"
#include "driver/SavedValues.h"
#include "engine/storage/KeyValueStore.h"
#include "support/Desktop.h"

#include <csignal>
#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

TEST(Window, TakesARealClickAndSavesWhenAskedToEnd)
{
    const auto [play, accept] = Desktop::FirstStartButtons();
    const TemporaryFolder data;
    Desktop desktop;
    desktop.StartGame(data.Path());
    ASSERT_TRUE(desktop.Logs("The window is open")) << desktop.GameLog();
    EXPECT_FALSE(SavedValues::Read(data.Path(), "TermsVersionAccepted"));

    // Repeated, because the popup has to pop in first.
    ASSERT_TRUE(Eventually([&] {
        desktop.Click(play);
        desktop.Click(accept);
        return SavedValues::Read(data.Path(), "TermsVersionAccepted") == "1";
    }));

    // The second run starts past the terms, and is ended from its terminal.
    for (const int signal : {SIGTERM, SIGINT})
    {
        if (signal != SIGTERM)
            desktop.StartGame(data.Path());
        ASSERT_TRUE(desktop.Logs("The game is ready")) << desktop.GameLog();
        const DateTime asked = DateTime::FromUnixSeconds(static_cast<double>(std::time(nullptr)));
        desktop.RunningGame().Signal(signal);
        EXPECT_EQ(desktop.RunningGame().Wait(), 0) << desktop.GameLog();
        const auto savedAt = ParseNumber<std::int64_t>(SavedValues::Read(data.Path(), "GameStateDate").value_or(""));
        ASSERT_TRUE(savedAt) << signal;
        EXPECT_GE(SavedDate::FromBinary(*savedAt), asked) << signal;
    }
}

// The window's own keys, as the store holds them after the game has ended.
int ScreenSetting(const std::filesystem::path& data, const std::string& key)
{
    KeyValueStore store;
    store.Open(data / "prefs.db");
    return store.GetInt(key, -1);
}

constexpr int FullScreenWindow = 1;
constexpr int Windowed = 2;

TEST(Window, SwitchesToAFullScreenWithF11OrAltEnterAndKeepsItFromTheTitle)
{
    const TemporaryFolder data;
    Desktop desktop;
    // Neither run gets past the title's terms, where the game itself saves nothing.
    for (const auto& [keys, mode, width] : {std::tuple("F11", FullScreenWindow, 1280), {"alt+Return", Windowed, 540}})
    {
        desktop.StartGame(data.Path());
        ASSERT_TRUE(desktop.Logs("The window is open")) << desktop.GameLog();
        desktop.Press(keys);
        desktop.Press("ctrl+q");
        ASSERT_EQ(desktop.RunningGame().WaitFor(30), 0) << "Ctrl+Q ends the game as its close button does";
        EXPECT_EQ(ScreenSetting(data.Path(), "Screen.Mode"), mode) << keys;
        EXPECT_EQ(ScreenSetting(data.Path(), "Screen.Width"), width) << keys;
    }
    EXPECT_FALSE(SavedValues::Read(data.Path(), "TermsVersionAccepted"));
}

} // namespace
} // namespace heartwick
