#include "progression/events/TestDay.h"

#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "core/time/ServerClock.h"

namespace heartwick::TestDay
{
namespace
{

// The server's time moves with the offset once it is asked again.
void MoveTo(int days)
{
    Utilities::SetDateOffset(days);
    PlayerPrefs::SetInt("GameStateDateOffset", Utilities::DateOffset());
    GameState::QueueSave();
    Utilities::ForceCheckCachedServerTime();
}

} // namespace

void Previous()
{
    MoveTo(Utilities::DateOffset() - 1);
}

void Next()
{
    MoveTo(Utilities::DateOffset() + 1);
}

void Reset()
{
    MoveTo(0);
}

} // namespace heartwick::TestDay
