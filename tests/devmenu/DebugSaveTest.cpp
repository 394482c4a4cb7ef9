/*
 * Checks that a debug save which can't be read leaves the game's state and saved values as they
 * were.
 */
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "devmenu/DebugCanvasController.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

TEST(DebugSave, AnUnreadableSlotChangesNothing)
{
    Headless game;
    PlayerPrefs::SetInt("GameStateDiamonds", 42);
    PlayerPrefs::SetString("CurrentGirl", "Dado");
    PlayerPrefs::Save();
    // Set by hand, so that a load which resets it before finding the text unreadable is noticed.
    GameState::Initialized = true;

    for (const char* text : {"", "not a save at all", "!!!!"})
    {
        DebugCanvasController::LoadDebugSave(text);
        EXPECT_TRUE(GameState::Initialized) << '"' << text << '"';
        EXPECT_EQ(PlayerPrefs::GetInt("GameStateDiamonds"), 42);
        EXPECT_EQ(PlayerPrefs::GetString("CurrentGirl"), "Dado");
    }
}

} // namespace
} // namespace heartwick
