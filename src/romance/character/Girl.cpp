/*
 * Keeps one character's love, hearts, outfits and cooldowns, and stores the progress as it
 * changes. Hearts come in through two SetHearts forms: one for gains that are shown and sounded,
 * and one for those that PerformUpdate earns over time through EarnPassiveHearts. Both cap at
 * HeartRequirement and add to the lifetime total shared by all characters. ChangeLove applies the
 * effects of a new level, while SetLove just stores a number.
 */
#include "romance/character/Girl.h"

#include "core/data/HobbyModel.h"
#include "core/data/StatsModel.h"
#include "core/data/Universe.h"
#include "core/hub/GameState.h"
#include "romance/ProgressRequests.h"
#include "romance/RomanceSound.h"
#include "romance/screen/Girls.h"

namespace heartwick
{
namespace
{

// How long one level of his favourite hobby takes to earn a heart.

// An offer too large to count fills the lifetime total, however little of it he had room for.
void CountLifetimeHearts(std::int64_t offered, std::int64_t gained)
{
    constexpr auto most = std::numeric_limits<std::int64_t>::max();
    const std::int64_t total = GameState::HeartCount.Value();
    GameState::HeartCount.Set(SaturatingAdd(total, offered) == most ? most : SaturatingAdd(total, gained));
}

} // namespace

const StatsModel* Girl::Stats() const
{
    return Universe::Stats().Find(Data->Id);
}

std::string Girl::GetAnalyticsId() const
{
    return fmt::format("girl_{0}", Data->Id);
}

int Girl::FavouriteSkillLevel() const
{
    const StatsModel* stats = Stats();
    return stats && stats->FavouriteSkill ? ProgressRequests::HobbyLevel(stats->FavouriteSkill->Id).value_or(0) : 0;
}

bool Girl::IsCurrent() const
{
    return Girls::CurrentGirl == this;
}

bool Girl::IsOnScreen() const
{
    return IsCurrent() && Girls::Current()->GetNode().ActiveInHierarchy();
}

GrowthStage Girl::Stage() const
{
    return Universe::Rules().GrowsWithLove ? StageAtLove(Love()) : GrowthStage::Human;
}

void Girl::ChangeLove(int value)
{
    if (love < value)
    {
        ReceivedDates = 0;
        GiftCount = {};
        DateCount = {};
        ReactiveProperty<float>& pending = GameState::currentState->PendingPrestige;
        // Love() still gives the old level here, so going from 2 to 3 adds three times
        // PrestigePerLevel. The assignment to love has to stay below this.
        pending.Set(pending.Value() + Data->PrestigePerLevel * static_cast<float>(Love() + 1));
        GameState::QueueSave();
    }
    love = std::max(0, value);
    if (GetGirlName() == GirlName::Zoru)
        CheckZoruToggleArt();
    StoreState();
}

void Girl::SetLove(int value)
{
    love = value;
    StoreState();
}

std::int64_t Girl::HeartRequirement() const
{
    const auto& entries = Data->Level(Love()).Requirements;
    // The first requirement of a level is its hearts. The top level, or one without requirements,
    // needs a single heart.
    return IsAtTopLevel() || entries.empty() ? 1 : entries.front().Quantity;
}

void Girl::SetHearts(std::int64_t value)
{
    const std::int64_t capped = value < 0 ? HeartRequirement() : std::min(value, HeartRequirement());
    if (capped == hearts)
        return;
    if (value > hearts)
    {
        // With 90 hearts, a requirement of 100 and a value of 150, he gains 10 while the offer is
        // 60. The lifetime total grows by 10, but the particles show 60.
        CountLifetimeHearts(value - hearts, capped - hearts);
        if (IsOnScreen())
        {
            Girls::Current()->HeartParticles(value - hearts);
            RomanceSound::Play(AudioFile::Hearts);
        }
    }
    hearts = capped;
    StoreStateFast();
}

void Girl::SetHearts(std::int64_t value, bool playParticles)
{
    if (HasAllHearts())
    {
        // The flag limits the redraw to the first call that finds him full, and it is cleared once
        // a call finds him short again.
        if (!std::exchange(heartsHitMax, true))
            Girls::Current()->SetGirl();
        return;
    }
    heartsHitMax = false;
    const std::int64_t gain = std::clamp<std::int64_t>(value, 0, HeartRequirement()) - hearts;
    if (gain == 0)
        return;
    if (playParticles && IsOnScreen())
        Girls::Current()->HeartParticles(gain);
    CountLifetimeHearts(gain, gain);
    hearts += gain;
    StoreStateFast();
}

bool Girl::HasOutfit(const OutfitModel& outfit) const
{
    const bool ownsAll = IsAnyOf(Data->GirlType, GirlType::DLC | GirlType::Kitsune | GirlType::Virevidozure);
    return ownsAll || std::ranges::count(availableOutfits, outfit.Id) > 0;
}

void Girl::AwardOutfit(const OutfitModel& outfit)
{
    // The list is checked directly, because HasOutfit is also true for types that own everything,
    // and their award would then go unrecorded.
    if (std::ranges::count(availableOutfits, outfit.Id) > 0)
        return;
    availableOutfits.push_back(outfit.Id);
    StoreState();
}

bool Girl::RemoveForbiddenOutfit()
{
    if (!Clothing || !Clothing->NSFW || GameState::NSFW)
        return false;
    Clothing = nullptr;
    return true;
}

UpdateType Girl::PerformUpdate(float dt)
{
    for (Cooldown* cooldown : {&TalkCooldown, &PokeCooldown, &GiftCooldown, &DateCooldown})
        if (cooldown->IsRunning())
            cooldown->Remaining -= dt;
    if (IsMet())
        EarnPassiveHearts(dt);
    return UpdateType::None;
}

void Girl::EarnPassiveHearts(float dt)
{
    const int skill = FavouriteSkillLevel();
    if (skill < 1)
        return;
    // At skill 5 and 10 seconds per heart, one second adds half a heart.
    currentTime += static_cast<float>(skill) * dt / Universe::Rules().SecondsPerPassiveHeart;
    if (currentTime <= 1)
        return;

    // More than a whole level's worth fills him up and drops the remainder.
    if (currentTime > static_cast<float>(HeartRequirement()))
    {
        currentTime = 0;
        SetHearts(HeartRequirement(), false);
    }
    else
    {
        // Whole hearts are paid out and the fraction is kept: 2.25 gives 2 hearts and leaves 0.25.
        const auto whole = SaturateCast<std::int64_t>(currentTime);
        currentTime -= static_cast<float>(whole);
        SetHearts(SaturatingAdd(hearts, whole), false);
    }
    if (IsCurrent())
        Girls::Current()->UpdateHeartText();
}

} // namespace heartwick
