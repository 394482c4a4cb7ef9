#include "content/integration/WhenGameReady.h"

#include "core/hub/CoroutineRunner.h"
#include "core/hub/GameState.h"

namespace heartwick
{
namespace
{
// It polls, because a scene reload drops the flag's listeners.
AsyncTask RunWhenReady(std::function<void()> change)
{
    while (!GameState::UniverseReady.Value() || !GameState::currentState)
        co_await NextFrame{};
    change();
}
} // namespace

void WhenGameReady(std::function<void()> change)
{
    CoroutineRunner::Instance().StartTask(RunWhenReady(std::move(change)));
}
} // namespace heartwick
