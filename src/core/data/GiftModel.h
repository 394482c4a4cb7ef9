#pragma once

#include "core/Prelude.h"
#include "core/data/GirlName.h"
#include "core/data/LocalizedModel.h"
#include "core/data/Table.h"

#include <cstdint>
#include <map>
#include <string>

namespace heartwick
{

// One gift, from the "Gifts" table. Some characters see it under a name and a picture of their own.
// A rejected row leaves Id 0.
class GiftModel : public LocalizedModel
{
public:
    GiftModel() = default;
    GiftModel(const Row& row, const Row& header);

    const LocalizedModel& GetName(GirlName girlName) const;
    bool HasOverrideNames(GirlName girlName) const { return overrideNames.contains(girlName); }

    const SpritePtr& GetSprite() const { return defaultSprite; }
    const SpritePtr& GetSprite(GirlName girlName) const;
    void SetSprite(SpritePtr sprite) { defaultSprite = std::move(sprite); }
    void SetSprite(GirlName girlName, SpritePtr sprite);

    const std::string& GetDefaultSpriteKey() const { return SpriteKey; }
    // Empty for a gift that looks the same to everyone.
    const std::map<GirlName, std::string>& GetOverrideSpriteKeys() const { return overrideSpriteKeys; }

    short Id = 0;
    std::string Name;
    std::string SpriteKey;
    double Price = 0;
    std::int64_t Hearts = 0;
    SpritePtr Sprite;
    int DiamondCategory = 0;

private:
    using List = std::vector<std::string>;

    void LoadOverrideNames(const List& characters, const List& singulars, const List& plurals);
    void LoadOverrideSprites(const List& characters, const List& keys);

    SpritePtr defaultSprite;
    std::map<GirlName, SpritePtr> overrideSprites;
    std::map<GirlName, std::string> overrideSpriteKeys;
    std::map<GirlName, LocalizedModel> overrideNames;
};

} // namespace heartwick
