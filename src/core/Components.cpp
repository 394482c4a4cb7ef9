/*
 * Registers the core components with the engine's registry under string names and ties named
 * actions to the functions that carry them out. RegisterCore makes one Add call for each component
 * type and chains its actions onto the result. The strings are separate from the C++ names, so
 * renaming a method leaves its registered name as it was.
 */
#include "core/economy/FreeTime.h"
#include "core/format/CountdownBehaviour.h"
#include "core/hub/GameState.h"
#include "core/hub/LoadingScreen.h"
#include "core/hub/OfflineProgress.h"
#include "core/hub/ResetPage.h"
#include "core/hub/SceneLoader.h"
#include "core/hub/Utilities.h"
#include "engine/scene/Registry.h"
#include "game/LoadSave.h"
#include "platform/Config.h"
#include "platform/UrlOpener.h"

namespace heartwick
{
namespace
{

void OpenTwitter()
{
    // The address is read from the configuration at each call, so none is stored here.
    platform::OpenUrl(platform::GetConfig().SocialUrl);
}

} // namespace

void RegisterCore(Registry& registry)
{
    // An action listed here need not be a GameState method: Import belongs to LoadSave, the policy
    // and terms pages to Utilities, and OpenTwitter is the free function above.
    registry.Add<GameState>("GameState")
        .Action("BackupNonMigratedSave", &GameState::BackupNonMigratedSave)
        .Action("CheckMaxCapBeforePrestige", &GameState::CheckMaxCapBeforePrestige)
        .Action("Export", &GameState::Export)
        .Action("Import", &LoadSave::Import)
        .Action("LoadGameFromVantrel", &GameState::LoadGameFromVantrel)
        .Action("OpenPrivacyPolicy", &Utilities::OpenPrivacyPolicy)
        .Action("OpenPrivacyPolicyPartners", &Utilities::OpenPrivacyPolicyPartners)
        .Action("OpenTermsOfUse", &Utilities::OpenTermsOfUse)
        .Action("OpenTwitter", &OpenTwitter)
        .Action("Prestige", &GameState::Prestige)
        .Action("Quit", &GameState::Quit)
        .Action("ResetAll", &GameState::ResetAll)
        .Action("RestoreSaveFromVantrel", &GameState::RestoreSaveFromVantrel)
        .Action("RetryLoading", &GameState::RetryLoading)
        .Action("ShowSignIn", &GameState::ShowSignIn);

    registry.Add<OfflineProgress>("OfflineProgress")
        .Action("OnClose", &OfflineProgress::OnClose)
        .Action("WatchAd", &OfflineProgress::WatchAd);
    registry.Add<SceneLoader>("SceneLoader").Action("Load", &SceneLoader::Load);
    // From here on the components are added by name alone, with no actions.
    registry.Add<CountdownBehaviour>("CountdownBehaviour");
    registry.Add<FreeTime>("FreeTime");
    registry.Add<LoadingScreen>("LoadingScreen");
    registry.Add<ResetPage>("ResetPage");
}

} // namespace heartwick
