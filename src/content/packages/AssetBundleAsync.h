#pragma once

#include "core/Prelude.h"
#include "engine/storage/Package.h"

namespace heartwick
{
// A package on its way. Poll it, or in a task write `const PackagePtr art = co_await manager.GetBundleAsync(...)`.
// Once it has arrived, the package is the holder's to release; a handle dropped before that releases it by itself.
class AssetBundleAsync
{
public:
    // A default handle has failed already.
    AssetBundleAsync() = default;

    bool IsDone() const { return !state || state->IsDone; }
    bool Failed() const { return IsDone() && !AssetBundle(); }
    PackagePtr AssetBundle() const { return state ? state->Result : nullptr; }

    bool await_ready() const { return IsDone(); }
    std::coroutine_handle<> await_suspend(AsyncTask::Handle task) const;
    PackagePtr await_resume() const { return AssetBundle(); }

private:
    friend class AssetBundleManager;

    struct State : Object
    {
        bool IsDone = false;
        PackagePtr Result;
    };

    static AsyncTask WaitFor(std::shared_ptr<const State> awaited);
    // Puts the handle to waiting, and gives the callback that ends the wait.
    Callback<PackagePtr> Begin();

    std::shared_ptr<State> state;
    mutable std::shared_ptr<AsyncTask> wait;
};
} // namespace heartwick
