/*
 * Loads pairs of pictures and swaps them on a timer. RequestArt starts the loading task, which
 * fills the two toggles, and Update steps a toggle only once both of its pictures are there. The
 * portrait also needs Zoru to be the current character and to show his LikesYou picture.
 */
#include "romance/character/ZoruBlink.h"

#include "content/packages/AssetBundleManager.h"
#include "core/hub/GameState.h"
#include "romance/character/CharacterPackages.h"
#include "romance/character/Girl.h"
#include "romance/screen/Girls.h"

namespace heartwick
{

void ZoruBlink::RequestArt(GrowthStage stage)
{
    // The list icon blinks only in its human form, so other stages don't wait for it.
    const bool hasIcons = icon.IsLoaded() || stage != GrowthStage::Human;
    if (!hasIcons || !portrait.IsLoaded() || portraitStage != stage)
        GameState::currentState->StartTask(LoadZoruToggleArt(stage));
}

AsyncTask ZoruBlink::LoadZoruToggleArt(GrowthStage stage)
{
    portraitStage = stage;
    // Makes IsLoaded false, so Update leaves the portrait alone until the new stage's pair has
    // arrived.
    portrait.Blinking = nullptr;
    co_await LoadPictures(fmt::format("zoru/zoru_{}", StageName(stage)),
                          CharacterPackages::PictureName(stage, SpriteType::LikesYou), portrait);
    if (stage == GrowthStage::Human && !icon.IsLoaded())
        co_await LoadPictures(CharacterPackages::Icons("zoru"), "icon_human_UNLOCKED", icon);
}

AsyncTask ZoruBlink::LoadPictures(std::string packageName, std::string pictureName, Toggle& toggle)
{
    const AssetBundleAsync request = GameState::AssetManager->GetBundleAsync(packageName, false);
    if (const PackagePtr package = co_await request)
    {
        toggle.Usual = package->LoadSprite(pictureName);
        toggle.Blinking = package->LoadSprite(pictureName + "1");
        GameState::AssetManager->UnloadBundle(package);
    }
}

void ZoruBlink::Update()
{
    if (icon.IsLoaded())
        icon.Step(*Get<Image>());
    const Ref<Girl> zoru = Get<Girl>();
    if (portrait.IsLoaded() && Girls::CurrentGirl == zoru && zoru->CurrentSpriteType == SpriteType::LikesYou)
        portrait.Step(*Girls::Current()->Image);
}

void ZoruBlink::Toggle::Step(Image& image)
{
    // The initial -2 draws a wait at the first step. A wait of 90 counts down to 0, blinks until
    // below -1, then the next draw ends the blink.
    Timer = Timer < -1 ? static_cast<float>(Random::Range(ShortestWait, WaitLimit)) : Timer - Clock::DeltaTime();

    // By name, because the image may have its picture from an earlier load of the same package.
    const SpritePtr& shown = image.GetSprite();
    // Swaps only when the opposite picture of the pair is showing, so an unrelated picture stays.
    if (shown && shown->Name() == (Timer <= 0 ? Usual : Blinking)->Name())
        image.SetSprite(Timer <= 0 ? Blinking : Usual);
}

} // namespace heartwick
