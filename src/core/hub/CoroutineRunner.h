#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// Runs tasks for code that is no scene component. They live through scene loads.
class CoroutineRunner final : public Component
{
public:
    static CoroutineRunner& Instance();

    TaskHandle StartRunningCoroutine(AsyncTask task) { return StartTask(std::move(task)); }
    void StopRunningCoroutine(const TaskHandle& task) { task.Stop(); }
};

} // namespace heartwick
