/*
 * Runs a character's row in the list: its name, icon, download mark and taps. SetUpRow starts an
 * asynchronous icon load, which ends in SetIcon choosing among the sprites by love, unlocking and
 * growth stage. A tap opens the character directly, or first downloads what is missing and opens
 * the character once everything is cached.
 */
#include "romance/character/Girl.h"

#include "content/integration/VantrelIntegration.h"
#include "content/packages/AssetBundleManager.h"
#include "core/data/Universe.h"
#include "core/hub/GameState.h"
#include "core/save/TutorialProgress.h"
#include "romance/ProgressRequests.h"
#include "romance/RomanceSound.h"
#include "romance/character/CharacterPackages.h"
#include "romance/character/ZoruBlink.h"
#include "romance/screen/Girls.h"

namespace heartwick
{

Color Girl::GetIconColor(GirlName name)
{
    const BoyModel* boy = MainUniverseModel(name);
    return boy ? boy->TextColor : Color::Black();
}

void Girl::SetUpRow()
{
    GetNode().SetName(Data->Name);
    Get<Button>()->OnClick.AddListener(this, &Girl::OnTap);
    At<Label>("Name").SetColor(GetIconColor(GetGirlName()));
    if (GetGirlName() == GirlName::Zoru)
        GetNode().Add<ZoruBlink>();
    // Runs as a task, so the row exists before its icon has arrived.
    GameState::currentState->StartTask(SetIconAsync());
}

AsyncTask Girl::SetIconAsync()
{
    const AssetBundleAsync request =
        GameState::AssetManager->GetBundleAsync(CharacterPackages::Icons(PackageStem()), false);
    const PackagePtr package = co_await request;
    // Without the bundle the row keeps the picture it has, and SetIcon is not called from here.
    if (!package)
        co_return;
    icons = {.Locked = package->LoadSprite("icon_animal_LOCKED"),
             .Animal = package->LoadSprite("icon_animal_UNLOCKED"),
             .Hybrid = package->LoadSprite("icon_hybrid_UNLOCKED"),
             .Human = package->LoadSprite("icon_human_UNLOCKED"),
             .PesLocked = package->LoadSprite("icon_human_LOCKED")};
    // The sprites are taken out first; the bundle itself is not needed after that.
    GameState::AssetManager->UnloadBundle(package);
    SetIcon();
}

void Girl::SetIcon()
{
    Get<Image>()->SetSprite(ChooseIcon());
    // Only these two types can get the mark here. It is switched on but never off; CacheAllAssets
    // clears it when the downloads are complete.
    const bool downloadsOnDemand = IsAnyOf(Data->GirlType, GirlType::MobileEdgeCase | GirlType::DLC);
    if (downloadsOnDemand && Girls::IsUnlocked(Data->Id) && !IsCached())
        ShowDownloadPending(true);
}

SpritePtr Girl::ChooseIcon() const
{
    // Comes before the stage is looked at. Love above 0 is enough to get past it, even if the
    // character does not count as unlocked.
    if (love <= 0 && !Girls::IsUnlocked(Data->Id))
        return Universe::PES ? icons.PesLocked : icons.Locked;
    // Where characters grow with love, a missing animal icon makes the locked one stand in for all
    // stages.
    if (!icons.Animal && Universe::Rules().GrowsWithLove)
        return icons.Locked;
    if (Stage() == GrowthStage::Animal)
        return icons.Animal;
    return Stage() == GrowthStage::Hybrid ? icons.Hybrid : icons.Human;
}

void Girl::ShowDownloadPending(bool pending)
{
    DownloadPending = pending;
    At("Download Pending").SetActive(pending);
}

void Girl::OnTap()
{
    if (DownloadPending)
        CacheAllAssets(true);
    else
        OnClick();
}

void Girl::OnClick()
{
    RomanceSound::Speak(GetGirlName(), {});
    // Hands the row itself to the screen, which makes this character the one to show.
    Girls::Current()->SetGirl(*this);
    if (GetGirlName() == GirlName::Zoru)
        CheckZoruToggleArt();
}

void Girl::CheckStoreButton() const
{
    At("Store Button").SetActive(false);
}

void Girl::InitDeeplinking()
{
    if (!GameState::currentState || !Universe::Rules().SellsMainBundles || VantrelIntegration::StoreBundleData.empty())
        return;
    // The tutorial holds this back only while the multiplier is exactly 1; with any other value
    // the rows are updated even before the tutorial is done.
    if (TutorialProgress::Stage() < GuideStage::AllActive && GameState::currentState->TimeMultiplier.Value() == 1)
        return;
    // Rows of locked characters show their requirement and rows of unlocked ones hide it.
    for (const Ref<Girl>& girl : ActiveGirls)
        if (girl)
            girl->At("Requirement").SetActive(!Girls::IsUnlocked(girl->Data->Id));
}

bool Girl::WaitingOnFlingCompletion(const BoyModel& boy)
{
    // Both must hold: the character is of the LTE type, and its event has been won.
    return boy.GirlType == GirlType::LTE && ProgressRequests::EventWon(boy.LowestEquivalentNewGirlEvent);
}

void Girl::CheckZoruToggleArt()
{
    const Ref<Girl> zoru = FindGirl(GirlName::Zoru);
    // Get<ZoruBlink> relies on SetUpRow having added that component to this row. The requested art
    // follows the stage that belongs to his current love.
    if (zoru && Girls::IsUnlocked(zoru->Data->Id) && zoru->Love() >= LoveLevel::Awkward_Besties)
        zoru->Get<ZoruBlink>()->RequestArt(StageAtLove(zoru->Love()));
}

} // namespace heartwick
