/*
 * Connects the screen's fields to their names and chooses the character shown first. Start only
 * subscribes to UniverseReady; when that reports ready, the unlocks are checked, the character
 * buttons are opened as far as the tutorial allows, and the saved character is selected if nobody
 * is current yet.
 */
#include "romance/screen/Girls.h"

#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "core/save/TutorialProgress.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "romance/character/Girl.h"
#include "romance/dates/DateOverlay.h"
#include "romance/dates/DatePanel.h"
#include "romance/gifts/GiftPurchase.h"
#include "romance/gifts/Gifting.h"
#include "romance/screen/GirlStats.h"
#include "romance/screen/InteractionBox.h"

namespace heartwick
{

// DateIcons is left out because it stays empty until the date list has its pictures.
void Girls::Describe(Fields& fields)
{
    fields("BoyPrefab", BoyPrefab);
    fields("ListContent", ListContent);
    fields("GirlInformation", GirlInformation);
    fields("Image", Image);
    fields("Poke", Poke);
    fields("AffectionPointer", AffectionPointer);
    fields("AffectionFill", AffectionFill);
    fields("AffectionText", AffectionText);
    fields("AffectionColors", AffectionColors);
    fields("HeartValue", HeartValue);
    fields("StatBonus", StatBonus);
    fields("InteractionBox", InteractionBox);
    fields("TalkButton", TalkButton);
    fields("GiftButton", GiftButton);
    fields("DateButton", DateButton);
    fields("StatInteraction", StatInteraction);
    fields("GiftInteraction", GiftInteraction);
    fields("DateInteraction", DateInteraction);
    fields("DateOverlay", DateOverlay);
    fields("GiftBuyPopup", GiftBuyPopup);
    fields("DateBuyPopup", DateBuyPopup);
    fields("Requirements", Requirements);
    fields("HobbyIcon", HobbyIcon);
    fields("TimeIcon", TimeIcon);
    fields("JobIcon", JobIcon);
    fields("MoneyIcon", MoneyIcon);
    fields("StatsIcon", StatsIcon);
    fields("HeartIcon", HeartIcon);
    fields("DiamondIcon", DiamondIcon);
    fields("PrestigeIcon", PrestigeIcon);
    fields("AchievementIcon", AchievementIcon);
    fields("AlbumIcon", AlbumIcon);
    fields("LoverIcon", LoverIcon);
}

void Girls::Start()
{
    GameState::UniverseReady.AddListener(this, &Girls::OnUniverseReady);
}

void Girls::OnDestroy()
{
    // CurrentGirl is static and would outlive the screen. Left set, it would also keep
    // OnUniverseReady from selecting the saved character next time.
    CurrentGirl = nullptr;
}

void Girls::OnUniverseReady(bool ready)
{
    // SelectSavedGirl falls back on the front of ActiveGirls, which must not be empty then.
    if (!ready || Girl::ActiveGirls.empty())
        return;
    CheckUnlockGirls();

    // The tutorial keeps the player with the first character.
    const bool mayRoam = TutorialProgress::Stage() > GuideStage::AllActive;
    // Positions count from 0 and ids from 1, so position 0 is the character with id 1.
    for (const int position : unlockedGirls)
        Girl::FindGirl(position + 1)->Get<Button>()->SetInteractable(mayRoam || position == 0);
    if (!CurrentGirl && TutorialProgress::Stage() != GuideStage::GirlsActive)
        SelectSavedGirl();
}

// The first character stands in for a saved one who is locked again, or no longer in the tables.
void Girls::SelectSavedGirl()
{
    // The saved number is a position, so 0 means id 1. The saturating sum keeps the largest int
    // from overflowing.
    const int savedId = SaturatingAdd(PlayerPrefs::GetInt("CurrentGirl"), 1);
    const Ref<Girl> girl = IsUnlocked(savedId) ? Girl::FindGirl(savedId) : Girl::ActiveGirls.front();
    SetGirl(*girl);
    // Pending layout is settled first, so that the scroll uses the row's final place.
    Layout::Flush();
    ListContent->GetInParents<ScrollView>()->ScrollIntoView(girl->GetNode());
}

} // namespace heartwick
