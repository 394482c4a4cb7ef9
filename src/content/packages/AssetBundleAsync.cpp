/*
 * Lets a task co_await a callback-style request: the callback from Begin fills a shared state, and
 * a small task polls that state once a frame until it is done.
 */
#include "content/packages/AssetBundleAsync.h"

namespace heartwick
{
std::coroutine_handle<> AssetBundleAsync::await_suspend(AsyncTask::Handle task) const
{
    wait = std::make_shared<AsyncTask>(WaitFor(state));
    return wait->await_suspend(task);
}

AsyncTask AssetBundleAsync::WaitFor(std::shared_ptr<const State> awaited)
{
    while (!awaited->IsDone)
        co_await NextFrame{};
}

Callback<PackagePtr> AssetBundleAsync::Begin()
{
    state = std::make_shared<State>();
    return {state.get(), [&target = *state](PackagePtr package) {
                // The result goes in before the flag that lets waiters read it.
                target.Result = std::move(package);
                target.IsDone = true;
            }};
}
} // namespace heartwick
