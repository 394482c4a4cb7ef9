/*
 * Moves and refreshes what the screen shows of the current character: the poke, the gauge marker,
 * the cooldown labels, the hearts readout and the portrait. Update advances the poke, cooldowns,
 * heartbeat and unlock effects each frame, while the hearts text, the love level and the portrait
 * change only on a call. A portrait request ends in SetSprite, which places the picture and makes
 * the current character the PreviousGirl. The poke then shakes the portrait around the x position
 * stored there.
 */
#include "romance/screen/Girls.h"

#include "core/data/HobbyModel.h"
#include "core/data/StatsModel.h"
#include "core/data/Universe.h"
#include "core/format/DisplayNames.h"
#include "core/hub/GameState.h"
#include "core/save/Settings.h"
#include "engine/particles/ParticleSystem.h"
#include "presentation/language/TextBuilders.h"
#include "presentation/language/Translations.h"
#include "presentation/motion/Easings.h"
#include "presentation/widgets/ParticleLayer.h"
#include "romance/RomanceSound.h"
#include "romance/character/Girl.h"
#include "romance/screen/Readouts.h"

#include <numbers>

namespace heartwick
{
namespace
{

constexpr Vec2 PortraitRest{79, -232};

// The marker and its label at the left end of the affection gauge, and how far they travel.
constexpr Vec2 MarkerStart{-215, 28};
constexpr Vec2 MarkerLabelStart{-185, 76.8f};
constexpr float GaugeLength = 441;

// A poke, in seconds from its start: the portrait shakes, the burst springs up, stays, and fades.
constexpr float ShakeEnd = 0.5f;
constexpr float BurstGrown = 1;
constexpr float FadeStart = 2;
constexpr float ShakeSize = 5;

constexpr int FastestHeartbeatLevel = 10;
constexpr std::int64_t MostHeartParticles = 25;

// Sideways shift of a character's portrait from PortraitRest, or 0 when the main universe has no
// model for the name.
float PortraitOffset(GirlName name)
{
    const BoyModel* boy = MainUniverseModel(name);
    return boy ? boy->PortraitOffset : 0;
}

void DoCooldown(const Button& button, std::string_view key, std::string_view english, const Cooldown& cooldown)
{
    Label& label = button.At<Label>("Text");
    Image& fill = button.At<Image>("Cooldown");
    if (cooldown.IsRunning())
    {
        // The label divides by the speed to show the wait at the current pace: 60 remaining at
        // speed 2 counts as 30. The fill is a plain ratio, in which the speed would cancel out.
        const float speed = GameState::currentState->TimeMultiplier.Value() * GameState::PurchasedMultiplier();
        label.SetText(Readouts::Countdown(cooldown.Remaining / speed));
        fill.SetFillAmount(cooldown.Remaining / cooldown.Length);
    }
    else
    {
        label.SetText(Translations::GetTranslation(key, english));
        fill.SetFillAmount(0);
    }
}

} // namespace

void Girls::Update()
{
    const float dt = Clock::DeltaTime();
    AnimatePoke(dt);
    // Both calls use CurrentGirl without a check of their own. The poke and the unlock effects can
    // run with nobody selected.
    if (CurrentGirl)
    {
        UpdateTalkPokeCooldowns();
        PulseAffectionPointer(dt);
    }
    PlayUnlockEffects();
}

void Girls::UpdateTalkPokeCooldowns()
{
    DoCooldown(*TalkButton, "uielement_208", "Talk", CurrentGirl->TalkCooldown);
    DoCooldown(*GiftButton, "uielement_22", "Gift", CurrentGirl->GiftCooldown);
    DoCooldown(*DateButton, "uielement_230", "Date", CurrentGirl->DateCooldown);
}

void Girls::StartPokeAnimation()
{
    // Resetting the clock is enough to start, as the next Update switches the burst on. White
    // undoes the alpha left by an earlier fade.
    pokeAnimation = 0;
    Poke->SetColor(Color::White());
}

void Girls::StopPokeAnimation()
{
    // With the clock at its end and the burst already hidden, AnimatePoke skips its closing
    // branch, so a stopped poke makes no Talk call.
    pokeAnimation = PokeOver;
    Poke->GetNode().SetActive(false);
}

void Girls::AnimatePoke(float dt)
{
    // Each phase is chosen by the time before this step, and t + dt tells whether this is its last
    // frame, which sets the exact end state. With t = 0.49 and dt = 0.02 the sum passes ShakeEnd,
    // so the portrait lands back on its resting place.
    const float t = pokeAnimation;
    pokeAnimation = std::min(t + dt, PokeOver);
    Node& burst = Poke->GetNode();

    if (t < ShakeEnd)
    {
        const Vec2 shake = t + dt < ShakeEnd ? ShakeSize * Vec2{std::sin(20 * t), std::cos(35 * t)} : Vec2{0, 0};
        Image->GetNode().SetLocalPosition(Vec2{pokeStartX, PortraitRest.y} + shake);
    }
    if (t < BurstGrown)
    {
        burst.SetActive(true);
        burst.SetScale(t + dt < BurstGrown ? JuicyTansyEasings::Elastic::Out(t) : 1);
    }
    else if (t > FadeStart && t < PokeOver)
    {
        // Falls evenly from 1 to 0: at t = 2.25 it is 0.25 / 0.5 = 0.5.
        Poke->SetAlpha((PokeOver - t) / (PokeOver - FadeStart));
    }
    else if (t >= PokeOver && burst.ActiveSelf())
    {
        // The active burst marks an ending still to be handled, so hiding it makes this branch run
        // once for a poke.
        burst.SetActive(false);
        if (CurrentGirl)
        {
            CurrentGirl->Talk(false);
            RequestPortrait(*CurrentGirl);
        }
    }
}

// The marker beats like a heart, and faster as love grows.
void Girls::PulseAffectionPointer(float dt)
{
    // Radians per second: 1 at level 0, 7 at level 4, and 16 from level 10 on, where a beat takes
    // about 0.4 seconds.
    const float pace = static_cast<float>(std::min(CurrentGirl->Love(), FastestHeartbeatLevel)) * 1.5f + 1;
    // Wrapping at a full turn leaves the sine unchanged and keeps the float small enough to stay
    // precise.
    heartTempo = std::fmod(heartTempo + dt * pace, 2 * std::numbers::pi_v<float>);
    AffectionPointer->GetNode().SetScale(1 + 0.08f * std::sin(heartTempo));
}

void Girls::PlayUnlockEffects()
{
    // A row leaves the list once its effect has played; a hidden row stays and is tried again next
    // frame.
    std::erase_if(fadingImages, [](const Ref<Node>& row) {
        if (!row->ActiveInHierarchy())
            return false;
        row->At<ParticleSystem>("Unlock System").Play();
        RomanceSound::Play(AudioFile::GirlUnlock);
        return true;
    });
}

void Girls::ShowLoveLevel(const Girl& girl)
{
    const int love = girl.Love();
    // Levels past the end of the list share its last colour. The list must hold at least one, or
    // the subtraction would wrap around.
    AffectionPointer->SetColor(AffectionColors[std::min(static_cast<std::size_t>(love), AffectionColors.size() - 1)]);
    AffectionText->SetText(love <= LoveLevel::MaxLover ? Utilities::ToFriendlyString(love)
                                                       : fmt::format("Lover+ {}", love - LoveLevel::Lover));
}

void Girls::UpdateHeartText()
{
    if (!CurrentGirl)
        return;
    const Girl& girl = *CurrentGirl;
    const HeartReadout readout{girl.GetGirlName(), girl.Love(), girl.Hearts(), Translations::CurrentLanguage.Value()};
    // Stores the new readout and compares the old one in a single step. The language is part of
    // it, so a switch of language rewrites the text even when the hearts stand still.
    if (std::exchange(lastHeartText, readout) == readout)
        return;

    if (girl.IsAtTopLevel())
    {
        HeartValue->SetText(Translations::GetTranslation("uielement_640", "100% complete"));
    }
    else
    {
        HeartValue->SetText(Readouts::Hearts(girl.Hearts(), girl.HeartRequirement()));
        UpdateRequirementFill(0, Readouts::HeartShare(girl.Hearts(), girl.HeartRequirement()));
    }

    const bool hasBonus = girl.FavouriteSkillLevel() > 0;
    StatBonus->GetNode().SetActive(hasBonus);
    if (hasBonus)
        StatBonus->SetText("+" + Translations::TranslateSkill(girl.Stats()->FavouriteSkill->Id));
    UpdateAffectionPointerPosition(girl);
}

void Girls::UpdateAffectionPointerPosition(const Girl& boy)
{
    // One share drives marker, label and fill, which keeps them together: 0.5 moves the marker
    // 220.5 to the right, from -215 to 5.5.
    const float share = Readouts::GaugePosition(boy.Love(), boy.Hearts(), boy.HeartRequirement());
    const Vec2 travelled{GaugeLength * share, 0};
    AffectionPointer->GetNode().SetLocalPosition(MarkerStart + travelled);
    AffectionText->GetNode().SetLocalPosition(MarkerLabelStart + travelled);
    AffectionFill->SetFillAmount(share);
}

void Girls::HeartParticles(std::int64_t count) const
{
    const Ref<ParticleLayer> hearts = Find<ParticleLayer>("Heart System");
    // The cap is applied before the cast, so a huge payout can't overflow the int.
    if (hearts && count > 0 && !Settings::ParticlesDisabled() && !DisableHeartParticles)
        hearts->Emit(static_cast<int>(std::min(count, MostHeartParticles)));
}

void Girls::RequestPortrait(Girl& girl)
{
    // The last portrait may bridge a load from disk, but not a wait for a download.
    if (PreviousGirl != &girl && !girl.IsCached())
        Image->SetSprite(nullptr);
    girl.GetSprite(girl.CurrentSpriteType,
                   {this, [this](const PackagePtr&, const SpritePtr& sprite) { SetSprite(sprite); }});
}

void Girls::SetSprite(const SpritePtr& sprite)
{
    Image->SetSprite(sprite);
    if (sprite)
    {
        pokeStartX = PortraitRest.x + PortraitOffset(CurrentGirl->GetGirlName());
        Image->GetNode().SetLocalPosition({pokeStartX, PortraitRest.y});
    }
    // The former character's bundles are released only after the image has been given its new
    // sprite. Until this point PreviousGirl still differs from the current one, which is how
    // RequestPortrait recognises a change of character.
    if (PreviousGirl && PreviousGirl != CurrentGirl)
        PreviousGirl->UnloadBundles();
    PreviousGirl = CurrentGirl;
}

} // namespace heartwick
