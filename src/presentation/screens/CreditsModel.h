#pragma once

#include "romance/models/LocalizedModel.h"

#include <string>
#include <vector>

namespace heartwick
{

// One block of the credits: a title, its names, and perhaps a picture from the credits package.
class CreditsModel : public LocalizedModel
{
public:
    CreditsModel(std::string category, std::vector<std::string> names, std::string sprite)
        : Category(std::move(category)), Names(std::move(names)), Sprite(std::move(sprite))
    {
    }

    std::string Category;
    std::vector<std::string> Names;
    std::string Sprite;

    bool IsPortraitType() const { return !Sprite.empty(); }
};

} // namespace heartwick
