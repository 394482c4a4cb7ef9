/*
 * Builds the names by which a character's packages, and the pictures inside them, are looked up.
 * Package names start with a folder named after the stem, while picture names combine a stage, an
 * expression and sometimes an outfit. The functions keep no state, and the same input must keep
 * giving the same name, since the names have to match the stored assets.
 */
#include "romance/character/CharacterPackages.h"

#include "core/data/OutfitModel.h"
#include "core/format/DisplayNames.h"
#include "core/format/Text.h"
#include "presentation/sound/VoiceRules.h"
#include "romance/album/Album.h"
#include "romance/models/BoyModel.h"

namespace heartwick::CharacterPackages
{

std::string Stem(GirlName name)
{
    return ToLower(Utilities::ToFriendlyString(name));
}

std::string Icons(std::string_view stem)
{
    return fmt::format("{0}/{0}", stem);
}

std::string Portraits(std::string_view stem, std::string_view look)
{
    return fmt::format("{0}/{0}_{1}_mobile", stem, look);
}

std::string DateArt(std::string_view stem, GrowthStage stage)
{
    return fmt::format("{0}/{0}_{1}_date_mobile", stem, StageName(stage));
}

std::string Pinups(std::string_view stem)
{
    return Format(Album::PinupBundleFormat, stem);
}

std::string Voice(std::string_view stem, bool full)
{
    return VoicePackage(stem, full);
}

std::vector<std::string> PortraitCandidates(std::string_view stem, GrowthStage stage, const OutfitModel* outfit,
                                            bool adultArt)
{
    // An outfit's key replaces the stage in the name. With the stem "zoru", the key "Beach" and
    // adult art, the list is "zoru/zoru_beach_mobile_nsfw", then "zoru/zoru_beach_mobile".
    const std::string plain = Portraits(stem, outfit ? ToLower(outfit->SpriteKey) : std::string(StageName(stage)));
    if (!adultArt)
        return {plain};
    if (outfit)
        return {plain + "_nsfw", plain};
    // Without an outfit there is one more adult candidate, which names no stage. The plain package
    // stays last as the fallback.
    return {plain + "_nsfw", fmt::format("{0}/{0}_mobile_nsfw", stem), plain};
}

std::string PictureName(GrowthStage stage, SpriteType type)
{
    return fmt::format("{0}_{1}", StageName(stage), ToLower(EnumName(type)));
}

std::string PortraitName(const BoyModel& boy, GrowthStage stage, const OutfitModel* outfit, SpriteType type)
{
    if (!outfit)
        return PictureName(stage, type);

    // Two of the outfits are his earlier forms, and reuse their pictures.
    const bool changesForm =
        IsAnyOf(boy.GirlType, GirlType::Core | GirlType::Kitsune) || boy.GirlName == GirlName::Virevidozure;
    // These keys are compared exactly as spelt, before any lower-casing.
    if (changesForm && outfit->SpriteKey == StageName(GrowthStage::Hybrid))
        return PictureName(GrowthStage::Hybrid, type);
    // The animal form shows Happy in place of LikesYou.
    if (changesForm && outfit->SpriteKey == StageName(GrowthStage::Animal))
        return PictureName(GrowthStage::Animal, type == SpriteType::LikesYou ? SpriteType::Happy : type);

    const std::string picture = PictureName(stage, type);
    // This relies on the order of SpriteType: the six faces up to LikesYou take the outfit's
    // prefix, and the date pictures after it do not.
    return type <= SpriteType::LikesYou ? ToLower(outfit->SpriteKey) + "_" + picture : picture;
}

} // namespace heartwick::CharacterPackages
