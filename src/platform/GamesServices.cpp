/*
 * Keeps the sign-in flag in memory and the completed achievements in a text file, one id per line.
 * ReportAchievement writes only after a successful SignIn, while loading and showing the list work
 * signed out too.
 */
#include "platform/GamesServices.h"

#include "engine/base/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"
#include "platform/AchievementList.h"
#include "platform/Config.h"

#include <algorithm>

namespace platform::GamesServices
{
namespace
{
bool signedIn = false;

std::filesystem::path AchievementsFile()
{
    return std::filesystem::path(GetConfig().DataDir) / "platform-achievements.txt";
}
} // namespace

SignInResult SignIn()
{
    const std::string& code = GetConfig().GamesServicesCode;
    signedIn = !code.empty();
    return {signedIn, signedIn ? "Success" : "Canceled", code};
}

bool IsSignedIn()
{
    return signedIn;
}

std::vector<std::string> LoadCompletedAchievements()
{
    std::vector<std::string> ids = engine::Split(engine::ReadFile(AchievementsFile()).value_or(""), '\n');
    // Blank pieces, such as one after the final newline or from a missing file, are not ids.
    std::erase(ids, "");
    return ids;
}

bool ReportAchievement(const std::string& id)
{
    if (!signedIn)
        return false;
    std::vector<std::string> ids = LoadCompletedAchievements();
    // An id already listed is not added twice, but the file is rewritten all the same, and the
    // result tells whether that worked.
    if (std::ranges::count(ids, id) == 0)
        ids.push_back(id);
    return engine::WriteFileAtomically(AchievementsFile(), engine::Join(ids, "\n") + "\n");
}

void ShowAchievements(const std::vector<AchievementListing>& listings)
{
    if (const auto screen = engine::Scene::FindFirst<AchievementList>(true))
        screen->Show(listings, LoadCompletedAchievements());
}
} // namespace platform::GamesServices
