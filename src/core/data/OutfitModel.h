#pragma once

#include "core/data/LocalizedModel.h"
#include "core/data/Table.h"

#include <string>
#include <vector>

namespace heartwick
{

// Something one character can wear, from the "Outfits_Mobile" table. A rejected row leaves Id 0.
struct OutfitModel : LocalizedModel
{
    // The distinct sprite keys of the table, in order of first appearance.
    static inline std::vector<std::string> Types;

    OutfitModel() = default;
    explicit OutfitModel(const Row& row);
    // An outfit outside the table, such as a parallel event dresses its cast in.
    OutfitModel(short boyId, const std::string& spriteKey);

    // Orders by name, without regard to case. Null sorts first.
    int CompareTo(const OutfitModel* other) const;

    short Id = 0;
    short BoyId = 0;
    std::string Name;
    std::string SpriteKey;
    SpritePtr Sprite;
    int DiamondCost = 0;
    bool NSFW = false;
};

} // namespace heartwick
