#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// Starts a scene made for testing a date: after ten seconds of real time it loads the scene named.
class DebugBootstrapper final : public Component
{
public:
    static constexpr double WaitSeconds = 10;

    std::string SceneToLoad;

    void Describe(Fields& fields) override { fields("SceneToLoad", SceneToLoad); }
    void Start() override { StartTask(LoadLater(SceneToLoad)); }

private:
    static AsyncTask LoadLater(std::string scene)
    {
        co_await RealSeconds(WaitSeconds);
        Scene::Load(scene);
    }
};

} // namespace heartwick
