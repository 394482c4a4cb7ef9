#pragma once

#include <string>

namespace heartwick
{

// One achievement of the platform's games services, in the order in which the platform lists them: its id there, its
// name, and what earns it (`Check`, with `Value` as the character or the mark to pass).
struct PlatformAchievementModel
{
    std::string Id;
    std::string Name;
    std::string Check;
    std::string Value;
};

} // namespace heartwick
