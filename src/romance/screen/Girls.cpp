/*
 * Runs the screen of the current character, turning taps into what he says, how he looks and what
 * he offers. The actions return early when nobody is chosen, and most of them also while their
 * cooldown runs; then they pass the kind of interaction to `SetGirlInternal`. That method
 * refreshes the controls, lets him answer in the interaction box, and puts a level-up on offer
 * when there is one. The panels for stats, dates and gifts share one rule: opening one closes the
 * others.
 */
#include "romance/screen/Girls.h"

#include "core/data/Universe.h"
#include "core/hub/GameState.h"
#include "core/hub/SceneComponents.h"
#include "core/save/PlayerPrefs.h"
#include "core/save/Settings.h"
#include "core/save/TutorialProgress.h"
#include "romance/RomanceSound.h"
#include "romance/album/Album.h"
#include "romance/character/Girl.h"
#include "romance/dates/DateOverlay.h"
#include "romance/dates/DatePanel.h"
#include "romance/gifts/Gifting.h"
#include "romance/screen/GirlStats.h"
#include "romance/screen/InteractionBox.h"
#include "romance/screen/Payouts.h"

namespace heartwick
{
namespace
{

// In game seconds. A parallel event halves the talk's and the gift's.
constexpr float TalkCooldown = 20;
constexpr float PokeCooldown = 3;
constexpr float GiftCooldown = 30;

float InUniverse(float cooldown)
{
    return cooldown * Universe::Rules().TalkCooldownFactor;
}

void StartCooldown(Girl& girl, Cooldown& cooldown, float seconds)
{
    cooldown.Start(seconds);
    GameState::RegisterUpdate(&girl);
}

std::int64_t TalkPayout(const Girl& girl)
{
    if (!Universe::PES)
        return Payouts::Talk(girl.FavouriteSkillLevel());
    // Only characters strictly above Lover count here; one who is exactly at Lover does not. Empty
    // entries in the list are skipped.
    const auto lovers = std::ranges::count_if(
        Girl::ActiveGirls, [](const Ref<Girl>& other) { return other && other->Love() > LoveLevel::Lover; });
    return Payouts::TalkInEvent(girl.FavouriteSkillLevel(), static_cast<int>(lovers));
}

void RememberSelection(const Girl& girl)
{
    // Positions count from 0 and ids from 1. The early return matters because redraws come through
    // here too, and would otherwise queue a save each time.
    const int position = girl.Data->Id - 1;
    if (PlayerPrefs::GetInt("CurrentGirl") == position)
        return;
    PlayerPrefs::SetInt("CurrentGirl", position);
    GameState::QueueSave();
}

} // namespace

Ref<Girls> Girls::Current()
{
    return TheOnly<Girls>("Girls");
}

void Girls::SetGirl(Girl& girl)
{
    OnGirlChosen.Invoke(girl);
    for (auto& requirement : girl.Requirements)
        if (requirement)
            requirement->SetDirty(true);
    // The very first selection keeps the follow-up; it is dropped only when somebody was already
    // chosen.
    if (CurrentGirl)
        girl.DisplayFollowUp = false;
    RomanceSound::Play(AudioFile::HoverSelect06);

    if (!girl.IsMet())
    {
        // The rules of a universe can insist on the introduction even if the player has switched
        // introductions off.
        if (!Settings::IntrosDisabled() || Universe::Rules().AlwaysIntroduces)
        {
            // Returns without selecting or greeting him: the introduction starts from the task
            // that loads his pictures.
            MeetWithIntro(girl);
            return;
        }
        // Unlike the introduction, this finishes at once, so the greeting below follows directly.
        MeetWithoutIntro(girl);
    }
    SetGirlInternal(girl, Interaction::Greeting);
    HideInteractions();
}

void Girls::SetGirl()
{
    if (CurrentGirl)
        SetGirlInternal(*CurrentGirl, Interaction::None);
}

void Girls::MeetWithIntro(Girl& girl)
{
    const auto introduce = [this, &girl] {
        // A second tap while his pictures were loading must not introduce him twice.
        if (girl.IsMet())
            return;
        LaunchIntro(girl, true);
        CheckPhoneUnlock();
        HideInteractions();
    };
    GameState::currentState->StartTask(girl.LoadPinupAssets({&girl, introduce}));
}

void Girls::MeetWithoutIntro(Girl& girl)
{
    girl.SetHearts(1);
    girl.SetIcon();
    Album::Add(Album::StoryPictureId(girl.GetGirlName(), Album::Met));
    GameState::QueueSave();
    OnMetWithoutIntro.Invoke(girl);
    CheckPhoneUnlock();
}

// Every selection, interaction and redraw passes through here.
void Girls::SetGirlInternal(Girl& girl, Interaction interaction, std::int64_t heartPayout)
{
    if (Girl::ActiveGirls.empty())
        return;
    // A running poke animation belongs to the character shown before, so it is stopped before
    // another one takes the screen.
    if (CurrentGirl && Girl::LastGirl != girl.GetGirlName())
        StopPokeAnimation();
    CheckUnlockGirls();
    // While the date overlay is open only the date itself gets through. The return comes before
    // `CurrentGirl` changes, so the selection stays as it was.
    if (interaction != Interaction::Date && DateOverlay->GetNode().ActiveInHierarchy())
        return;

    RememberSelection(girl);
    UpdateControls(girl);
    const bool readyToLevel = girl.IsReadyToLevel();
    // `RemoveForbiddenOutfit` has to stand first in the condition, so that the outfit goes
    // whatever the interaction is. Only a redraw or a change of outfit then turns into a greeting;
    // a talk or a gift keeps its own answer.
    if (girl.RemoveForbiddenOutfit() && (interaction == Interaction::None || interaction == Interaction::Outfit))
        interaction = Interaction::Greeting;

    // A plain redraw of the same character needs only fresh requirements. If he has just become
    // ready to level, it goes on, so that the offer appears without a tap.
    if (interaction == Interaction::None && !InteractionBox->LevelUp && CurrentGirl == &girl)
    {
        UpdateRequirements(girl);
        if (!readyToLevel)
            return;
    }

    // The selection is stored before the test for a hidden screen. An interaction behind another
    // screen therefore still chooses him, but he says nothing; only a greeting passes.
    CurrentGirl = girl;
    girl.ResetRequirements();
    ShowLoveLevel(girl);
    if (!GetNode().ActiveInHierarchy() && interaction != Interaction::Greeting)
        return;

    if (readyToLevel)
        React(girl, interaction);
    else
        Answer(girl, interaction, heartPayout);
    // The former last character becomes the previous one. Going from Zud to Zedo leaves Zud as
    // previous; a further interaction with Zedo makes both Zedo.
    Girl::PrevGirl = std::exchange(Girl::LastGirl, girl.GetGirlName());
    UpdateHeartText();
    // Comes after the answer because both fill the same box, and the offer must be what remains in
    // it.
    OfferLevelUp(girl);
    if (interaction != Interaction::None || readyToLevel)
        RequestPortrait(girl);
    GirlInformation->SetActive(true);
    UpdateRequirements(girl);
}

void Girls::UpdateControls(const Girl& girl)
{
    // Either the character's own data or the rules of the universe can open gifts below Frenemy.
    const bool takesGiftsFromStrangers = girl.Data->TakesGiftsFromStrangers || Universe::Rules().StrangersGiveGifts;
    GiftButton->SetInteractable(takesGiftsFromStrangers || girl.Love() >= LoveLevel::Frenemy);
    DateButton->SetInteractable(true);
    UpdateGifts();
}

// With a level-up on offer he has nothing else to say, but his face still follows the player.
void Girls::React(Girl& girl, Interaction interaction)
{
    // The lines returned by these calls are dropped. Talk, gift and date cause no reaction here.
    if (interaction == Interaction::Poke)
    {
        StopPokeAnimation();
        girl.Poke(false);
    }
    else if (interaction == Interaction::Greeting)
    {
        girl.Greeting();
    }
    else if (interaction == Interaction::Outfit && girl.Clothing)
    {
        girl.Gift(*girl.Clothing);
    }
}

void Girls::Answer(Girl& girl, Interaction interaction, std::int64_t heartPayout)
{
    // A talk works out its own payout, while gifts and dates pass on the one from the caller. The
    // other kinds pay nothing.
    switch (interaction)
    {
    case Interaction::Poke:
        InteractionBox->Init(girl, {.Text = girl.Poke(true)});
        break;
    case Interaction::Talk:
        InteractionBox->Init(girl, {.Text = girl.Talk(true), .HeartPayout = TalkPayout(girl)});
        break;
    case Interaction::Gift:
        InteractionBox->Init(girl, {.Text = girl.Gift(), .HeartPayout = heartPayout});
        break;
    case Interaction::Date:
        InteractionBox->Init(girl, {.Text = girl.Date(), .HeartPayout = heartPayout});
        break;
    case Interaction::Outfit:
        // Without clothing the box keeps what it showed before.
        if (girl.Clothing)
            InteractionBox->Init(girl, {.Text = girl.Gift(*girl.Clothing)});
        break;
    case Interaction::Greeting:
        InteractionBox->Init(girl, {.Text = girl.Greeting(), .IsGreeting = true});
        break;
    case Interaction::None:
        break;
    }
}

void Girls::OfferLevelUp(Girl& girl)
{
    if (const auto offer = girl.GetText())
        InteractionBox->Init(girl, {.Text = offer->InteractionText, .LevelUp = true, .ButtonText = offer->ButtonText});
}

void Girls::BumpAffection()
{
    if (!CurrentGirl || CurrentGirl->TalkCooldown.IsRunning())
        return;
    Girl& girl = *CurrentGirl;
    SetGirlInternal(girl, Interaction::Talk);
    StartCooldown(girl, girl.TalkCooldown, InUniverse(TalkCooldown));
    RomanceSound::Play(AudioFile::Talk);
}

void Girls::PokeGirl()
{
    if (!CurrentGirl || CurrentGirl->PokeCooldown.IsRunning())
        return;
    Girl& girl = *CurrentGirl;
    SetGirlInternal(girl, Interaction::Poke);
    StartCooldown(girl, girl.PokeCooldown, PokeCooldown);
    // Has to follow `SetGirlInternal`, which stops the animation when a level-up is on offer.
    StartPokeAnimation();
    RomanceSound::Play(AudioFile::Tickle);
}

void Girls::GiftGirl(std::int64_t heartPayout, bool outfit)
{
    if (!CurrentGirl || CurrentGirl->GiftCooldown.IsRunning())
        return;
    Girl& girl = *CurrentGirl;
    if (outfit)
    {
        // An outfit is refused while the gift cooldown runs, but does not start it, and
        // `heartPayout` is ignored.
        SetGirlInternal(girl, Interaction::Outfit);
    }
    else
    {
        SetGirlInternal(girl, Interaction::Gift, heartPayout);
        StartCooldown(girl, girl.GiftCooldown, InUniverse(GiftCooldown));
    }
    GameState::QueueSave();
}

void Girls::SetGirlOutfit()
{
    // Gives the same reaction as an outfit from `GiftGirl`, but does not look at the cooldown and
    // queues no save.
    if (CurrentGirl)
        SetGirlInternal(*CurrentGirl, Interaction::Outfit);
}

void Girls::DateGirl(std::int64_t hearts)
{
    if (!CurrentGirl || CurrentGirl->DateCooldown.IsRunning())
        return;
    // The date cooldown is only tested in this method, not started.
    SetGirlInternal(*CurrentGirl, Interaction::Date, hearts);
    GameState::QueueSave();
}

void Girls::ClickGirl()
{
    if (!CurrentGirl)
        return;
    Girl& girl = *CurrentGirl;
    // With no room for more hearts a tap becomes a poke, which has its own cooldown; taps for
    // hearts have none.
    if (girl.HasAllHearts() || girl.IsAtTopLevel())
    {
        PokeGirl();
        return;
    }
    const std::int64_t payout = Universe::PES ? TotalUnlockedGirlCount() : Payouts::Tap(girl.FavouriteSkillLevel());
    // The payout is cut to what is still missing: at 97 of 100 hearts, a payout of 5 adds 3.
    girl.AddHearts(std::min(payout, girl.HeartRequirement() - girl.Hearts()));
    // The redraw brings up the level-up offer as soon as the last heart is in.
    if (girl.HasAllHearts())
        SetGirl();
    girl.StoreState();
    GameState::QueueSave();
    UpdateHeartText();
}

// Closes whatever panel is open. True when `panel` was not that one, and is to be opened.
bool Girls::ToggleInteraction(const Node& panel)
{
    // Must be read before everything is closed. Afterwards the panel would look closed each time,
    // and a second tap would open it again instead of closing it.
    const bool wasOpen = panel.ActiveSelf();
    HideInteractions();
    return !wasOpen;
}

void Girls::ClickDate()
{
    // The toggle stands last because it closes panels as a side effect. If the cooldown is
    // running, the condition ends earlier and an open panel stays open.
    if (!CurrentGirl || CurrentGirl->DateCooldown.IsRunning() || !ToggleInteraction(DateInteraction->GetNode()))
        return;
    DateInteraction->GetNode().SetActive(true);
    UpdateGifts();
}

void Girls::ClickGift()
{
    if (CurrentGirl && !CurrentGirl->GiftCooldown.IsRunning() && ToggleInteraction(GiftInteraction->GetNode()))
        GiftInteraction->Init(0);
}

void Girls::ClickStats()
{
    // The profile may be null here; the card fills its rows regardless.
    if (CurrentGirl && ToggleInteraction(StatInteraction->GetNode()))
        StatInteraction->Init(CurrentGirl->GetGirlName(), CurrentGirl->Stats());
}

void Girls::HideInteractions()
{
    StatInteraction->GetNode().SetActive(false);
    DateInteraction->GetNode().SetActive(false);
    GiftInteraction->GetNode().SetActive(false);
}

void Girls::UpdateGifts()
{
    GiftInteraction->UpdateGifts();
    DateInteraction->UpdateEntries();
}

} // namespace heartwick
