#pragma once

#include "progression/achievements/PlatformAchievements.h"

namespace heartwick
{

// Keeps the platform achievements in step with the games services, signing in as needed.
class MobileAchievements final : public PlatformAchievements
{
public:
    // What the game reads of one achievement in the platform's list.
    struct JsonAchievement
    {
        std::string id;
        bool completed = false;
    };

    void Init() override;
    void OnAchievementsLoaded(const std::string& json) override;
    bool Initialized() override;
    void ShowAchievements() override;
    void SetAchievement(const std::string& id) override;

private:
    static void DoWithAuthentication(Callback<> onSuccess, Callback<> onFail);
    void SyncWithServerAchievements();
    void DoSyncWithServerAchievements();
    void ProcessAchievements(const std::vector<JsonAchievement>& records);
    static void DoSetAchievement(const std::string& id);

    bool initialized = false;
};

} // namespace heartwick
