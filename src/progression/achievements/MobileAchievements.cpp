/*
 * Merges the achievements that the games services already list as completed, then reports newly
 * earned ones and opens the platform's list. Work that needs an account goes through
 * DoWithAuthentication, which runs it at once when signed in and otherwise hands it to the sign-in
 * as a callback. The first merge sets initialized, and until then the base class's
 * CheckAchievements reports nothing.
 */
#include "progression/achievements/MobileAchievements.h"

#include "content/backend/VantrelClient.h"
#include "content/integration/VantrelIntegration.h"
#include "core/hub/GameState.h"
#include "core/values/DeveloperFeed.h"
#include "platform/GamesServices.h"
#include "presentation/screens/MoreMenu.h"

#include <nlohmann/json.hpp>

namespace heartwick
{

namespace GamesServices = platform::GamesServices;

namespace
{

std::optional<std::vector<MobileAchievements::JsonAchievement>> ParseRecords(const std::string& text)
{
    // Exceptions are turned off, so malformed text yields a discarded value, which is not an array
    // and ends as nullopt. An empty array is valid and gives an empty list.
    const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (!list.is_array())
        return std::nullopt;

    std::vector<MobileAchievements::JsonAchievement> records;
    for (const nlohmann::json& record : list)
        if (record.contains("id") && record["id"].is_string())
            records.push_back({record["id"], record.contains("completed") && record["completed"] == true});
    return records;
}

} // namespace

void MobileAchievements::Init()
{
    // The table has to be filled first, because the merge looks up each completed id in it.
    PlatformAchievements::Init();
    SyncWithServerAchievements();
}

bool MobileAchievements::Initialized()
{
    // Asking also starts the merge if it is still due. When already signed in, the merge runs
    // within this call, so the answer can turn true at once.
    SyncWithServerAchievements();
    return initialized;
}

void MobileAchievements::DoWithAuthentication(Callback<> onSuccess, Callback<> onFail)
{
    if (GamesServices::IsSignedIn())
        onSuccess();
    else
        VantrelClient::Instance().AuthenticateWithGooglePlay(std::move(onSuccess), std::move(onFail), false);
}

void MobileAchievements::SyncWithServerAchievements()
{
    if (!initialized)
        DoWithAuthentication({this, &MobileAchievements::DoSyncWithServerAchievements}, {});
}

void MobileAchievements::DoSyncWithServerAchievements()
{
    std::vector<JsonAchievement> records;
    for (const std::string& id : GamesServices::LoadCompletedAchievements())
        records.push_back({id, true});
    ProcessAchievements(records);
}

void MobileAchievements::OnAchievementsLoaded(const std::string& json)
{
    if (const auto records = ParseRecords(json))
        ProcessAchievements(*records);
    else
        Log::Error("Failed to parse achievements {}", json);
}

void MobileAchievements::ProcessAchievements(const std::vector<JsonAchievement>& records)
{
    constexpr float NoticeSeconds = 10;
    for (const JsonAchievement& record : records)
    {
        PlatformAchievementData* entry = record.completed ? GetAchievementByID(record.id) : nullptr;
        if (!entry)
            continue;
        entry->Achieved = true;
        if (VantrelIntegration::IsTestDevice())
            DeveloperFeed::Noted.Invoke({"Achievement", record.id + " already completed", NoticeSeconds});
    }
    // This must be set before the check: CheckAchievements calls Initialized(), which would
    // otherwise start another merge and recurse without end.
    initialized = true;
    CheckAchievements();
}

void MobileAchievements::SetAchievement(const std::string& id)
{
    if (!id.empty())
        DoWithAuthentication({this, [id] { DoSetAchievement(id); }},
                             {this, [id] { Log::Error("Failed to login and report achievement: {}", id); }});
}

void MobileAchievements::DoSetAchievement(const std::string& id)
{
    if (!GamesServices::ReportAchievement(id))
        Log::Error("Failed to report achievement: {}", id);
}

void MobileAchievements::ShowAchievements()
{
    const auto show = [this] {
        // Checking first reports what was earned since the last check before the list opens.
        CheckAchievements();
        std::vector<GamesServices::AchievementListing> listings;
        for (const PlatformAchievementData& achievement : achievements)
            listings.push_back({achievement.ID, achievement.Name});
        GamesServices::ShowAchievements(listings);
    };
    DoWithAuthentication({this, show}, {this, [] { MoreMenu::RefreshMobileButtons(); }});
}

} // namespace heartwick
