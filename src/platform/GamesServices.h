#pragma once

#include <string>
#include <vector>

// A phone's games-services account. The desktop has none: signing in fails, unless the settings supply a code.
namespace platform::GamesServices
{
struct SignInResult
{
    bool Success = false;
    // The platform's word for what happened.
    std::string Status;
    // What the back-end takes as proof of the account; never log it.
    std::string ServerAuthCode;
};

SignInResult SignIn();
bool IsSignedIn();

// The account's achievements are kept in a file of the data folder, which no reset of the game touches.
std::vector<std::string> LoadCompletedAchievements();
// Reports one as complete. False when the platform refuses it.
bool ReportAchievement(const std::string& id);

// A phone's platform knows the titles from its own console; the desktop has to be told.
struct AchievementListing
{
    std::string Id;
    std::string Title;
};

void ShowAchievements(const std::vector<AchievementListing>& listings);
} // namespace platform::GamesServices
