#pragma once

#include "core/Prelude.h"
#include "core/data/GirlName.h"
#include "core/data/IntroData.h"
#include "engine/storage/Package.h"

#include <map>

namespace heartwick
{

class Girl;
class SillyLoadingSpinner;
class Voiceover;

// The story popup of a parallel event: pages with a backdrop, up to two figures, the speaker's name and a line,
// advanced by a button, and a fade at the end.
class ModernIntro final : public Component
{
public:
    using IntroData = heartwick::IntroData;

    void Init(Ref<Girl> girl, const std::vector<IntroData>& pages, bool setCurrentGirl);
    // Plays a spoken line of the boy's introduction voices, once his package is loaded. The pages play none.
    void LoadVoiceoverBundleAndPlay(GirlName boy, std::string clipId);
    // The boy whose introduction voices were asked for last; Unknown until then.
    GirlName LoadedSpecialGirl() const { return loadedSpecialGirl; }
    void Skip();
    void SetIntroPage(std::size_t page);

    void Update() override;
    void OnDisable() override;

private:
    void FindChildren();
    AsyncTask LoadArt();
    AsyncTask LoadSprite(std::string path);
    static AsyncTask PlayVoiceover(Ref<ModernIntro> self, Ref<Voiceover> voice, GirlName boy, std::string clipId);
    SpritePtr Loaded(const std::string& path) const;
    void PlaceCharacter(std::size_t figure, const SpritePtr& sprite, int x, bool twoFigures, std::size_t page);
    void SetAlpha(float alpha);

    Ref<SillyLoadingSpinner> loadingSpinner;
    Ref<Label> text, name;
    Ref<Node> crush, blackBox1, blackBox2, backdrop, acceptButton, textBox;
    Ref<Image> background;
    std::vector<Ref<Image>> characters;
    float blackBoxAlpha = 0.7f;
    Ref<Girl> girl;
    bool setCurrentGirl = false;
    std::vector<IntroData> pages;
    std::vector<PackagePtr> loadedBundles;
    std::map<std::string, SpritePtr, std::less<>> loadedSprites;
    GirlName loadedSpecialGirl = GirlName::Unknown;
    bool skipping = false;
    float currentTime = 0;
    bool found = false;
};

} // namespace heartwick
