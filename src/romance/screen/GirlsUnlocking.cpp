/*
 * Decides which characters open up on the screen, lights their entries and remembers them across
 * sessions. CheckUnlockGirls is the entry point: it tests each locked character against
 * MeetsUnlockRule, and starts UnlockGirls when the two counters differ. Both go through
 * UnlockGirl, which records the position, restyles the entry, raises OnGirlUnlocked and sets a
 * saved bit. Ids count from 1 while `unlockedGirls` and the bit array count from 0, so code that
 * crosses between them adds or subtracts one.
 */
#include "romance/screen/Girls.h"

#include "core/data/Universe.h"
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "presentation/language/TextBuilders.h"
#include "presentation/toasts/Notifications.h"
#include "romance/OutfitGrants.h"
#include "romance/character/Girl.h"
#include "romance/screen/UnlockRules.h"

namespace heartwick
{
namespace
{

constexpr std::string_view CountKey = "GirlsUnlocked";
constexpr std::string_view EverUnlockedKey = "GirlsPreviouslyUnlocked";
constexpr float LockedAlpha = 0.2f;

Ref<Girls> CurrentScreen()
{
    return GameState::currentState ? Girls::Current() : nullptr;
}

Ref<Girl> EntryAt(int position)
{
    return Girl::FindGirl(position + 1);
}

} // namespace

bool Girls::IsUnlocked(int id)
{
    // An id of 1 is looked up as position 0. Without a game state or a screen the answer is false.
    const Ref<Girls> screen = CurrentScreen();
    return screen && std::ranges::count(screen->unlockedGirls, id - 1) > 0;
}

int Girls::TotalUnlockedGirlCount()
{
    const Ref<Girls> screen = CurrentScreen();
    return screen ? static_cast<int>(screen->unlockedGirls.size()) : 0;
}

bool Girls::WasGirlPreviouslyUnlocked(GirlName girl)
{
    const Ref<Girls> screen = CurrentScreen();
    return screen && screen->girlsUnlocked && (*screen->girlsUnlocked)[RosterPosition(girl)];
}

bool Girls::HasAllOutfits(std::string_view spriteKey)
{
    // Outfits under another sprite key get a null wearer and are passed over, so a key that
    // matches no outfit yields true while a game state exists.
    return GameState::currentState && std::ranges::none_of(Universe::Outfits, [spriteKey](const OutfitModel& outfit) {
               const Ref<Girl> wearer = outfit.SpriteKey == spriteKey ? Girl::FindGirl(outfit.BoyId) : nullptr;
               return wearer && BundleDresses(wearer->Data->GirlType) && !wearer->HasOutfit(outfit);
           });
}

void Girls::CheckUnlockGirls()
{
    if (UnlockedGirlCount == 0)
        UnlockedGirlCount = 1;
    for (const Ref<Girl>& girl : Girl::ActiveGirls)
        if (girl && !IsUnlocked(girl->Data->Id) && MeetsUnlockRule(*girl->Data))
            UnlockGirl(girl->Data->Id - 1);
    if (unlockedGirlsCount != UnlockedGirlCount)
        UnlockGirls();
}

void Girls::UnlockGirls()
{
    // Leaving before either counter changes keeps their mismatch, so the next CheckUnlockGirls
    // tries again once the list has entries.
    if (ListContent->ChildCount() == 0)
        return;
    UnlockedGirlCount = 1;
    for (const Ref<Girl>& girl : Girl::ActiveGirls)
        if (girl && girl->Data->GirlType != GirlType::Core && MeetsUnlockRule(*girl->Data))
            UnlockGirl(girl->Data->Id - 1);
    if (unlockedGirlsCount == UnlockedGirlCount)
        return;

    // Position 0 opens without a rule, and before the dimming, which would otherwise fade it too.
    UnlockGirl(0);
    DimLockedEntries();
    StoreState();
    // With the counters equal, CheckUnlockGirls stops calling this method until UnlockedGirlCount
    // changes.
    unlockedGirlsCount = UnlockedGirlCount;
}

void Girls::DimLockedEntries() const
{
    for (const Ref<Girl>& girl : Girl::ActiveGirls)
        if (girl && !IsUnlocked(girl->Data->Id))
            girl->Get<engine::Image>()->SetAlpha(LockedAlpha);
}

void Girls::UnlockGirl(int position)
{
    const Ref<Girl> girl = EntryAt(position);
    if (!girl || IsUnlocked(position + 1))
        return;
    // The position goes in first, so IsUnlocked already answers true for listeners, while the
    // saved bit is set only after they have run.
    unlockedGirls.push_back(position);
    EnableGirl(position);
    OnGirlUnlocked.Invoke(girl->GetGirlName());
    UpdateGirlsUnlocked(position);
}

void Girls::EnableGirl(int position)
{
    const Ref<Girl> girl = EntryAt(position);
    if (!girl)
        return;

    // Rows are dimmed only after the scene's first check, so those whom that check unlocks come without a toast.
    const Ref<engine::Image> icon = girl->Get<engine::Image>();
    // This has to read the alpha before SetColor below replaces the dimmed colour.
    if (icon->Alpha() < 1 && !girl->IsMet())
        Notifications::AddNotification(Notifications::NotificationType::Message, "You unlocked {0}", "uielement_561",
                                       Translations::TranslateBoyName(girl->GetGirlName()));
    icon->SetColor(Color::White());

    const Ref<Button> button = girl->Get<Button>();
    button->SetInteractable(true);
    button->SetTransition(Button::Transition::Tint);
    girl->CheckStoreButton();
    girl->At("Name").SetActive(true);
    girl->At("Requirement").SetActive(false);

    if (!Universe::PES)
        girl->LoadAssets();
    GameState::currentState->StartTask(girl->SetIconAsync());
    if (!girl->IsMet())
        fadingImages.emplace_back(girl->GetNode());
}

void Girls::UpdateGirlsUnlocked(int position)
{
    if (!girlsUnlocked)
    {
        const auto rosterSize = static_cast<int>(Girl::ActiveGirls.size());
        girlsUnlocked = AutoResizeBitArray::FromBase64(PlayerPrefs::GetString(EverUnlockedKey))
                            .value_or(AutoResizeBitArray(rosterSize));
        // A roster that grew from 20 to 24 needs bits 20 to 23 before they can be read below.
        if (girlsUnlocked->Length() < rosterSize)
            girlsUnlocked->Resize(rosterSize);
    }
    if ((*girlsUnlocked)[position])
        return;
    girlsUnlocked->Set(position);
    PlayerPrefs::SetString(EverUnlockedKey, girlsUnlocked->ToBase64());
}

void Girls::StoreState() const
{
    PlayerPrefs::SetInt(CountKey, std::max(1, static_cast<int>(unlockedGirls.size())));
}

void Girls::LoadState()
{
    UnlockedGirlCount = std::max(1, PlayerPrefs::GetInt(CountKey, 1));
}

} // namespace heartwick
