#include "bot/Standing.h"

#include "bot/Wants.h"
#include "core/economy/FreeTime.h"
#include "core/economy/PlayerResources.h"
#include "core/hub/GameState.h"
#include "progression/hobbies/Hobby2.h"
#include "progression/hobbies/HobbyPanel.h"
#include "progression/jobs/Job2.h"
#include "progression/jobs/JobPanel.h"
#include "romance/character/Girl.h"
#include "romance/screen/Girls.h"

#include <algorithm>

namespace heartwick
{

namespace
{

std::string ObstaclesOf(const Girl& girl)
{
    if (!Girls::IsUnlocked(girl.Data->Id))
        return fmt::format("is locked until level {} in {}", girl.Data->HobbyLevel, girl.Data->UnlockHobby->Name);
    std::string text =
        fmt::format("is at level {} with {} of {} hearts", girl.Love(), girl.Hearts(), girl.HeartRequirement());
    for (const Want& want : WantsOf(girl))
        text += "; wants " + want.Text;
    std::ranges::replace(text, '\n', ' ');
    return text;
}

} // namespace

std::string DescribeStanding()
{
    std::string text = fmt::format("x{:.1f} +{:.2f}, ${:.1e}, {} blocks, skills", GameSpeed(),
                                   GameState::currentState->PendingPrestige.Value(), PlayerResources::Cash(),
                                   FreeTime::TimeSlots() + FreeTime::PurchasedTime());
    for (const auto& [id, hobby] : HobbyPanel::Hobbies)
        text += fmt::format(" {}", hobby->Level.Value());
    text += ", jobs";
    for (const auto& [id, job] : JobPanel::Jobs)
        text += job->Locked() ? " -" : fmt::format(" {}", job->Level);
    text += ", love";
    for (const Ref<Girl>& girl : Girl::ActiveGirls)
        text += girl->IsMet() ? fmt::format(" {}", girl->Love()) : " -";
    return text;
}

std::string DescribeObstacles()
{
    std::vector<std::string> lines;
    for (const Ref<Girl>& girl : CoreCharacters())
        lines.push_back(fmt::format("  {} {}", girl->Data->Name, ObstaclesOf(*girl)));
    return Join(lines, "\n");
}

} // namespace heartwick
