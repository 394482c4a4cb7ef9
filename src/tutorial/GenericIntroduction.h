#pragma once

#include "core/data/LocalizationToken.h"
#include "engine/storage/Package.h"
#include "tutorial/Introduction.h"

namespace heartwick
{

// An introduction told by the character's numbered story lines, each of which may name a new picture.
class GenericIntroduction final : public Introduction
{
public:
    explicit GenericIntroduction(Ref<Girl> introduced);

    Ref<Girl> GetGirl() const override { return girl; }
    Color BackgroundColor() const override;
    void Update(IntroProvider&) override {}
    void OnClick(IntroProvider& provider) override;
    AsyncTask Initialize(IntroProvider& provider, SpritePtr albumImage) override;
    void Destroy(IntroProvider& provider) override;

private:
    SpritePtr LoadPicture(const std::string& name) const;

    Ref<Girl> girl;
    std::vector<LocalizationToken> lines;
    // The distinct picture names, in order of first use.
    std::vector<std::string> assets;
    PackagePtr assetBundle;
    PackagePtr nsfwAssetBundle;
    std::size_t state = 0;
};

} // namespace heartwick
