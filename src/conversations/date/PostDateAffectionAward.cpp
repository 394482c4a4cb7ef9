#include "conversations/date/PostDateAffectionAward.h"

#include "conversations/date/DialogueManager.h"
#include "core/hub/GameState.h"
#include "progression/achievements/AchievementModel.h"
#include "progression/achievements/Achievements.h"
#include "romance/character/Girl.h"

namespace heartwick
{

AsyncTask PostDateAffectionAward::Award()
{
    co_await Until([] { return !Girl::ActiveGirls.empty(); });
    if (DialogueManager::AwardedAffection > 0)
    {
        if (const Ref<Girl> girl = Girl::FindGirl(DialogueManager::AwardBoyName))
            girl->SetHearts(SaturatingAdd(girl->Hearts(), DialogueManager::AwardedAffection));
        else
            Log::Warning("The affection of a date went to nobody: {} is not here",
                         EnumName(DialogueManager::AwardBoyName));
        // Kept pending, it would wait for a character who may never come.
        DialogueManager::AwardedAffection = 0;
    }
    if (DialogueManager::AwardedAchievements)
    {
        if (const Ref<Achievements> achievements = GameState::GetAchievements())
            for (const std::int16_t id : *DialogueManager::AwardedAchievements)
            {
                const auto& active = achievements->ActiveAchievements;
                const auto found = std::ranges::find_if(
                    active, [id](const Achievement* tier) { return tier->Data && tier->Data->Id == id; });
                if (found != active.end())
                    achievements->ForceAchievement(*found);
            }
        DialogueManager::AwardedAchievements->clear();
        GameState::QueueSave();
    }
}

} // namespace heartwick
