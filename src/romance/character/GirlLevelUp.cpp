/*
 * Turns the level table into requirements, tests them, offers the level-up line and carries the
 * advance out. Requirements is the shared state: GetRequirements fills it for the current love
 * level, MeetsRequirements tests it and PayRequirements charges for it. Its slots match those of
 * GiftCount and DateCount, so an entry that cannot be built still takes up a slot. GetText
 * rebuilds the list when the love level has moved on since it was made.
 */
#include "romance/character/Girl.h"

#include "core/data/Universe.h"
#include "core/economy/PlayerResources.h"
#include "core/format/Text.h"
#include "core/hub/Diamonds.h"
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "presentation/events/PesManager.h"
#include "presentation/language/TextBuilders.h"
#include "presentation/language/Translations.h"
#include "romance/ProgressRequests.h"
#include "romance/character/CharacterPackages.h"
#include "romance/models/DateModel.h"

namespace heartwick
{
namespace
{

using Type = Requirement::RequirementType;

// What a level-up earns of a parallel event's currency.
constexpr int EventAward = 1;
constexpr int FinalEventAward = 3;

bool IsShowing(std::string_view path)
{
    // A path that leads to no node counts as not showing.
    const Ref<Node> node = GameState::currentState->Find(path);
    return node && node->ActiveInHierarchy();
}

} // namespace

void Girl::GetRequirements()
{
    // Leaves the old list in place; MeetsRequirements refuses at the top level anyway.
    if (Universe::PES && IsAtTopLevel())
        return;
    Requirements.clear();
    const auto& entries = Data->Level(Love()).Requirements;
    // Entry 0 is skipped, so entry 1 becomes slot 0 and entry 3 becomes slot 2.
    for (std::size_t entry = 1; entry < entries.size(); ++entry)
    {
        const int slot = static_cast<int>(entry) - 1;
        if (auto& requirement = Requirements.emplace_back(BuildRequirement(slot, entries[entry])))
            requirement->Index = slot;
    }
    // Noted after the rebuild, so that GetText can tell when the list belongs to another level.
    currentRequirementLevel = Love();
}

std::optional<Requirement> Girl::BuildRequirement(int slot, const BoyModel::BoyRequirement& entry)
{
    // Money keeps the amount as a double, prestige narrows it to float, and counted kinds use the
    // int below.
    const auto amount = static_cast<double>(entry.Quantity);
    const int count = SaturateCast<int>(amount);
    switch (const Type type = entry.RequirementType)
    {
    case Type::Money:
    case Type::MoneyConsume:
        return Requirement::NewMoneyRequirement(amount, type == Type::MoneyConsume);
    case Type::Prestige:
    case Type::PrestigeConsume:
        return Requirement::NewPrestigeRequirement(static_cast<float>(amount), type == Type::PrestigeConsume);
    case Type::Diamond:
    case Type::DiamondConsume:
        return Requirement::NewDiamondRequirement(count, type == Type::DiamondConsume);
    case Type::Job:
        return Requirement::NewJobRequirement(entry.Id, count, true);
    case Type::Hobby:
        return Requirement::NewSkillRequirement(entry.Id, count, true);
    case Type::Gift:
        return Requirement::NewGiftRequirement(slot, *this, entry.Id, count);
    case Type::Date:
        return Requirement::NewDateRequirement(slot, *this, DateTypeOfId(entry.Id), count);
    case Type::BoyLevel:
        return Requirement::NewBoyLevelRequirement(entry.Id, count);
    case Type::ZudLoverLevel:
        return Requirement::ZudLoverRequirement();
    case Type::ZedoLoverLevel:
        return Requirement::ZedoLoverRequirement();
    default:
        Log::ErrorOnce(fmt::format("{} can't pass level {}: its requirement {} names nothing that a level can ask for.",
                                   Data->Name, Love(), slot + 1));
        // MeetsRequirements takes an empty slot as unmet, so the level stays closed instead of
        // becoming free.
        return std::nullopt;
    }
}

bool Girl::MeetsRequirements() const
{
    // all_of is true for an empty list, hence the separate test: no requirements means no
    // level-up. Checking stops at the first unmet entry, so those after it are not updated in that
    // pass.
    return !Requirements.empty() && !IsAtTopLevel() && std::ranges::all_of(Requirements, [](const auto& requirement) {
        return requirement && requirement->UpdateRequirement();
    });
}

bool Girl::HasCashRequirement() const
{
    return std::ranges::any_of(Requirements, [](const auto& requirement) {
        return requirement && (requirement->Type == Type::Money || requirement->Type == Type::MoneyConsume);
    });
}

std::optional<Girl::LevelUpOffer> Girl::GetText()
{
    if (currentRequirementLevel != Love())
        GetRequirements();
    // No offer is made until the character is ready, and the refresh above must come first so that
    // readiness is judged on the current level's list.
    if (!IsReadyToLevel())
        return std::nullopt;

    // The follow-up line sits directly after the upgrade line: token 40 becomes 41.
    const int token = Data->UpgradeToken(Love()) + (DisplayFollowUp ? 1 : 0);
    // While either popup is open the line is returned as text without playing its clip.
    const bool storyIsSpeaking = IsShowing("Popups/Girl Introduction") || IsShowing("Popups/Memory Album");
    return LevelUpOffer{storyIsSpeaking ? Line(token) : Say(token, GetStringFromToken(token)), "OK"};
}

void Girl::AdvanceRelationship()
{
    // Paid before love changes, while the list still describes the level being left.
    PayRequirements();
    // Taken before ChangeLove, or the comparison below could not notice a new stage.
    const GrowthStage oldStage = Stage();
    // Capped, so a call at the top level does not go past it.
    ChangeLove(std::min(MaxLevel(), Love() + 1));
    SetHearts(0);
    // The old stage's portraits are dropped once the stage changes; the other bundles stay loaded.
    if (Stage() != oldStage)
        UnloadLoadedBundle(CharacterPackages::Portraits(PackageStem(), StageName(oldStage)));
    // Tested after the change of love, so the step that reaches the top earns 3 and the earlier
    // ones 1.
    if (Universe::Rules().LevelsPayCurrency)
        AwardDiamondsPopup(IsAtTopLevel() ? FinalEventAward : EventAward);
}

void Girl::PayRequirements()
{
    // Paying wakes listeners, and they may rebuild the requirements.
    std::vector<std::pair<Type, double>> dues;
    for (const auto& requirement : Requirements)
        if (requirement)
            dues.emplace_back(requirement->Type, requirement->Quantity);

    // Kinds that are merely held or reached match no branch and cost nothing; the consuming kinds
    // are charged.
    for (const auto& [type, quantity] : dues)
    {
        if (type == Type::PrestigeConsume)
        {
            // Prestige is taken out of the time multiplier and saved at once: 8 with a due of 3
            // leaves 5.
            ReactiveProperty<float>& multiplier = GameState::currentState->TimeMultiplier;
            multiplier.Set(multiplier.Value() - ToFloat(quantity));
            PlayerPrefs::SetFloat("TimeMultiplier", multiplier.Value());
        }
        else if (type == Type::MoneyConsume)
        {
            PlayerResources::PlayerSubtractCash(quantity, "girl_req", {}, GetAnalyticsId());
        }
        else if (type == Type::DiamondConsume)
        {
            // This call takes the new balance, not the difference: 50 held and 20 due sets 30.
            PlayerResources::PlayerSetDiamonds(SaturateCast<int>(PlayerResources::Diamonds() - quantity), "girl_req",
                                               GetAnalyticsId());
        }
    }
}

void Girl::AwardDiamondsPopup(int count) const
{
    Utilities::AwardDiamondsPlayerInitiated(count, "girl_level", GetAnalyticsId());

    Node& popup = GameState::currentState->At("Popups/Affection Milestone");
    popup.At<Label>("Top Text")
        .SetText(Format(Translations::GetTranslation("uielement_525", "You reached the next stage with {0}"),
                        Translations::TranslateBoyName(GetGirlName())));
    popup.At<Image>("Icon").SetSprite(ProgressRequests::RewardIcon("diamond"));
    popup.At("Icon").SetActive(true);
    // The amount is given in the bottom text, so the fixed "+1" label is hidden.
    popup.At("+1 Diamond").SetActive(false);
    popup.At<Label>("Bottom Text")
        .SetText(Format(Translations::GetTranslation("uielement_671", "You earned {0} {1}!"), count,
                        PesManager::ActiveCurrencyName(count != 1)));
    // Shown last, when texts and icon are already in place.
    popup.SetActive(true);
}

} // namespace heartwick
