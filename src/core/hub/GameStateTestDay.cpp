#include "core/hub/GameState.h"
#include "core/time/ServerClock.h"

namespace heartwick
{
namespace
{

// The server's time moves with the offset once it is asked again, and every event window with it.
void MoveTestDay(int days)
{
    Utilities::SetDateOffset(days);
    PlayerPrefs::SetInt("GameStateDateOffset", Utilities::DateOffset());
    GameState::QueueSave();
    Utilities::ForceCheckCachedServerTime();
}

} // namespace

void GameState::PrevLTEDay()
{
    MoveTestDay(Utilities::DateOffset() - 1);
}

void GameState::NextLTEDay()
{
    MoveTestDay(Utilities::DateOffset() + 1);
}

void GameState::ResetLTEDay()
{
    MoveTestDay(0);
}

} // namespace heartwick
