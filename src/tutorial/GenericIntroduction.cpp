/*
 * Builds a character's introduction from numbered localization rows and plays it one row per
 * click. The constructor gathers the rows and their picture names, Initialize loads the pictures
 * into provider.Sprites and shows the first row, and a click after the last row calls
 * provider.Skip. Sprites and assets must keep the same order and length, because OnClick finds a
 * picture by its index in assets. Destroy gives the bundles back.
 */
#include "tutorial/GenericIntroduction.h"

#include "content/packages/AssetBundleManager.h"
#include "core/data/Universe.h"
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "core/save/TutorialProgress.h"
#include "presentation/language/Translations.h"
#include "presentation/sound/Voiceover.h"
#include "romance/character/Girl.h"
#include "tutorial/IntroProvider.h"

namespace heartwick
{
namespace
{

constexpr std::string_view IntroBundleFormat = "images/intros_mobile";
constexpr std::string_view NsfwIntroBundleFormat = "images/intros_nsfw_mobile";

std::string IntroKey(const Girl& girl)
{
    if (girl.GetGirlName() == GirlName::Dado)
    {
        if (GameState::NSFW)
            return "NSFW_StoryIntro";
        // When neither condition holds, Dado falls through to the ordinary key built from his
        // name.
        if (GameState::currentState->TimeMultiplier.Value() > 1 || TutorialProgress::Saved().HasBegun())
            return "Dado_Story2Intro";
    }
    return girl.Data->Name + "_StoryIntro";
}

} // namespace

GenericIntroduction::GenericIntroduction(Ref<Girl> introduced) : girl(std::move(introduced))
{
    const std::string key = IntroKey(*girl);
    // Rows count from 1 without gaps: after two rows the key ends in 3, and the first number not
    // found ends the story.
    while (const LocalizationToken* line = Universe::Localizations.Find(key + std::to_string(lines.size() + 1)))
    {
        lines.push_back(*line);
        if (!line->Note.empty() && std::ranges::find(assets, line->Note) == assets.end())
            assets.push_back(line->Note);
    }
}

Color GenericIntroduction::BackgroundColor() const
{
    return Color::FromBytes(34, 34, 34);
}

AsyncTask GenericIntroduction::Initialize(IntroProvider& provider, SpritePtr albumImage)
{
    assetBundle = co_await GameState::AssetManager->GetBundleAsync(IntroBundleFormat, false);
    if (assetBundle && GameState::NSFW)
        nsfwAssetBundle = co_await GameState::AssetManager->GetBundleAsync(NsfwIntroBundleFormat, false);

    provider.Sprites.clear();
    // A picture that fails to load still takes its slot as null, so the later indices stay right.
    for (const std::string& name : assets)
        provider.Sprites.push_back(albumImage && EqualsIgnoreCase(albumImage->Name(), name) ? albumImage
                                                                                            : LoadPicture(name));
    OnClick(provider);
}

SpritePtr GenericIntroduction::LoadPicture(const std::string& name) const
{
    if (!assetBundle)
        return nullptr;
    if (!Contains(ToLower(name), "nsfw"))
        return assetBundle->LoadSprite(name);
    if (nsfwAssetBundle)
        return nsfwAssetBundle->LoadSprite(name);
    // Without the second bundle the marker is cut from the name, so "pic_nsfw" is looked up as
    // "pic_" in the main one.
    return assetBundle->LoadSprite(ReplaceAll(ReplaceAll(name, "nsfw", ""), "NSFW", ""));
}

void GenericIntroduction::OnClick(IntroProvider& provider)
{
    if (state == lines.size())
    {
        provider.Skip(false);
        return;
    }
    const LocalizationToken& line = lines[state++];
    // A row with an empty Note gives assets.size(), which fails the range check below, so the
    // previous picture stays.
    const auto picture = static_cast<std::size_t>(std::ranges::find(assets, line.Note) - assets.begin());
    if (picture < provider.Sprites.size() && provider.Sprites[picture])
        provider.Portrait->SetSprite(provider.Sprites[picture]);
    provider.TextBox->SetText(Translations::GetTranslation(ToLower(line.Id), line.English));
    Voiceover::Current()->SetVoiceover(Voiceover::BundleType::Album, line.Id, girl->GetGirlName());
}

void GenericIntroduction::Destroy(IntroProvider& provider)
{
    GameState::AssetManager->UnloadBundle(std::exchange(assetBundle, nullptr), true);
    GameState::AssetManager->UnloadBundle(std::exchange(nsfwAssetBundle, nullptr), true);
    provider.Sprites.clear();
}

} // namespace heartwick
