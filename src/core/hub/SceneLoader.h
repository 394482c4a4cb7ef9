#pragma once

#include "core/Prelude.h"

namespace heartwick
{

inline constexpr const char* TitleSceneName = "Title";
// The graphics dialog of a first start, which comes before the title.
inline constexpr const char* LaunchSceneName = "Launch";

// Saves the game and leaves the main scene for another.
class SceneLoader final : public Component
{
public:
    std::string SceneName;

    void Load();

    void Describe(Fields& fields) override { fields("Scene", SceneName); }
};

} // namespace heartwick
