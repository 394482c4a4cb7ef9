#pragma once

#include "core/Prelude.h"

namespace heartwick
{

inline constexpr const char* TitleSceneName = "Title";

// Saves the game and leaves the main scene for another.
class SceneLoader final : public Component
{
public:
    std::string SceneName;

    void Load();

    void Describe(Fields& fields) override { fields("Scene", SceneName); }
};

} // namespace heartwick
