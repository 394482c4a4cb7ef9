/*
 * Registers the progression components with the scene registry, under the names and actions by
 * which they can be looked up, and installs the answers that other parts of the game ask of
 * progression. The answers for the back-end, the character grants and the data tables go in before
 * the components, those for romance and the panels after them.
 */
#include "engine/scene/Registry.h"
#include "platform/AchievementList.h"
#include "progression/BackEndAnswers.h"
#include "progression/CharacterGrants.h"
#include "progression/PanelAnswers.h"
#include "progression/RomanceAnswers.h"
#include "progression/TableAnswers.h"
#include "progression/achievements/AchievementPage.h"
#include "progression/achievements/Achievements.h"
#include "progression/events/TaskCountdown.h"
#include "progression/events/TaskManager.h"
#include "progression/gilding/HobbyGild.h"
#include "progression/goals/Goals.h"
#include "progression/goals/StrongFinish.h"
#include "progression/hobbies/Hobby2.h"
#include "progression/hobbies/HobbyAvatar.h"
#include "progression/hobbies/HobbyPanel.h"
#include "progression/jobs/Job2.h"
#include "progression/jobs/JobAvatar.h"
#include "progression/jobs/JobPanel.h"
#include "progression/polls/Voting.h"
#include "progression/profile/Skills.h"
#include "romance/requirements/RequirementFill.h"

namespace heartwick
{

// On a repeated call, the first two answer functions return at once by their own flags; the other
// three assign the same answers again.
void RegisterProgression(Registry& registry)
{
    AnswerBackEnd();
    AnswerCharacterGrants();
    AnswerProgressTables();
    // The string is the registered name and is independent of the C++ type, so renaming a class
    // must not change it by accident.
    registry.Add<Job2>("Job2");
    registry.Add<JobPanel>("JobPanel");
    registry.Add<JobAvatar>("JobAvatar").Action("BackButtonToggleJob", &JobAvatar::BackButtonToggleJob);

    // An action pairs a name with a member function; chained after Add, it goes with the component
    // just added.
    registry.Add<Hobby2>("Hobby2").Action("ToggleHobby", &Hobby2::ToggleHobby);
    registry.Add<HobbyPanel>("HobbyPanel");
    registry.Add<HobbyAvatar>("HobbyAvatar").Action("BackButtonToggleHobby", &HobbyAvatar::BackButtonToggleHobby);
    registry.Add<HobbyGild>("HobbyGild").Action("AcceptPurchase", &HobbyGild::AcceptPurchase);

    registry.Add<RequirementFill>("RequirementFill");
    registry.Add<StrongFinish>("StrongFinish");
    registry.Add<Goals>("Goals").Action("Previous", &Goals::Previous).Action("Next", &Goals::Next);
    registry.Add<TaskManager>("TaskManager").Action("OpenLTEPanel", &TaskManager::OpenLTEPanel);
    registry.Add<TaskCountdown>("TaskCountdown");
    registry.Add<Achievements>("Achievements");
    // The More menu names it by the hub.
    registry.Action("GameState.ShowAchievements", &Achievements::ShowPlatformAchievements);
    registry.Add<AchievementPage>("AchievementPage");
    // The namespace is not part of the registered name.
    registry.Add<platform::AchievementList>("AchievementList");
    registry.Add<Voting>("Voting").Action("OnVoteButtonClicked", &Voting::OnVoteButtonClicked);
    registry.Add<Skills>("Skills")
        .Action("UpdateGender", &Skills::UpdateGender)
        .Action("ToggleSummary", &Skills::ToggleSummary)
        .Action("ClickSkipReset", &Skills::ClickSkipReset);

    AnswerRomanceRequests();
    AnswerPanelRequests();
}

} // namespace heartwick
