#include "conversations/date/PostDateAffectionAward.h"

#include "conversations/date/DateResult.h"
#include "core/hub/GameState.h"
#include "progression/achievements/AchievementModel.h"
#include "progression/achievements/Achievements.h"
#include "romance/character/Girl.h"

namespace heartwick
{

void PostDateAffectionAward::Start()
{
    if (std::optional<DateResult> result = Scene::TakeHandover<DateResult>())
        StartTask(Award(std::move(*result)));
}

AsyncTask PostDateAffectionAward::Award(DateResult result)
{
    // The list still holds the characters of the scene before the date until this scene's are made.
    co_await Until([] { return !Girl::ActiveGirls.empty() && Girl::ActiveGirls.front(); });
    if (result.Affection > 0)
    {
        // A universe without him, such as a parallel event's, can't take it; kept, it would wait for ever.
        if (const Ref<Girl> girl = Girl::FindGirl(result.Boy))
            girl->SetHearts(SaturatingAdd(girl->Hearts(), result.Affection));
        else
            Log::Warning("The affection of a date went to nobody: {} is not here", EnumName(result.Boy));
    }
    if (const Ref<Achievements> achievements = Achievements::Current())
        for (const std::int16_t id : result.Achievements)
        {
            const auto& active = achievements->ActiveAchievements;
            const auto found = std::ranges::find_if(
                active, [id](const Achievement* tier) { return tier->Data && tier->Data->Id == id; });
            if (found != active.end())
                achievements->ForceAchievement(*found);
        }
    GameState::QueueSave();
}

} // namespace heartwick
