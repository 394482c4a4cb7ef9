#pragma once

#include <string>
#include <vector>

namespace heartwick
{

// One section of the credits.
struct CreditsModel
{
    std::string Category;
    std::string Sprite;
    std::vector<std::string> Names;
};

} // namespace heartwick
