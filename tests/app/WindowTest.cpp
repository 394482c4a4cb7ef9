#include "core/time/SavedDate.h"
#include "driver/Driver.h"
#include "driver/SavedValues.h"
#include "support/Desktop.h"

#include <csignal>
#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

Vec2 FindAcceptButton()
{
    Driver title;
    title.Wait(2);
    return title.Find("Popups/Terms Of Use Popup/Dialog/Accept Button")->WorldRect().Center();
}

TEST(Window, TakesARealClickAndSavesWhenAskedToEnd)
{
    const Vec2 accept = FindAcceptButton();
    const TemporaryFolder data;
    Desktop desktop;
    desktop.StartGame(data.Path());
    ASSERT_TRUE(desktop.Logs("The window is open")) << desktop.GameLog();
    EXPECT_FALSE(SavedValues::Read(data.Path(), "TermsVersionAccepted"));

    // Repeated, because the popup has to pop in first.
    ASSERT_TRUE(Eventually([&] {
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

} // namespace
} // namespace heartwick
