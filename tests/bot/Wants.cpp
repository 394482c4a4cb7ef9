#include "bot/Wants.h"

#include "core/hub/GameState.h"
#include "romance/character/Girl.h"
#include "romance/screen/Girls.h"

namespace heartwick
{

namespace
{

Want WantFor(const Girl& girl, std::size_t slot)
{
    using Type = Requirement::RequirementType;
    // The table's list starts with the hearts, and the character's own after them.
    const auto& [type, id, quantity] = girl.Data->Level(girl.Love()).Requirements.at(slot + 1);
    const int amount = SaturateCast<int>(static_cast<double>(quantity));
    const std::string text = girl.Requirements[slot] ? girl.Requirements[slot]->ToString() : "the impossible";
    switch (type)
    {
    case Type::Hobby:
        return {Want::Kind::Skill, id, amount, text};
    case Type::Job:
        return {Want::Kind::Job, id, amount, text};
    case Type::Gift:
        return {Want::Kind::Gift, id, amount - girl.GiftCount[slot], text};
    case Type::Date:
        return {Want::Kind::Date, id, amount - girl.DateCount[slot], text};
    default:
        return {Want::Kind::Other, id, amount, text};
    }
}

} // namespace

std::vector<Want> WantsOf(const Girl& girl)
{
    std::vector<Want> wants;
    for (std::size_t slot = 0; slot < girl.Requirements.size() && !girl.IsAtTopLevel(); ++slot)
        if (!girl.Requirements[slot] || !girl.Requirements[slot]->UpdateRequirement())
            wants.push_back(WantFor(girl, slot));
    return wants;
}

std::vector<Ref<Girl>> UnlockedCharacters()
{
    std::vector<Ref<Girl>> girls = Girl::ActiveGirls;
    std::erase_if(girls, [](const Ref<Girl>& girl) { return !girl || !Girls::IsUnlocked(girl->Data->Id); });
    return girls;
}

std::vector<Ref<Girl>> CoreCharacters()
{
    std::vector<Ref<Girl>> girls = Girl::ActiveGirls;
    std::erase_if(girls, [](const Ref<Girl>& girl) { return !girl || girl->Data->GirlType != GirlType::Core; });
    return girls;
}

double GameSpeed()
{
    return GameState::currentState->TimeMultiplier.Value() * GameState::PurchasedMultiplier();
}

} // namespace heartwick
