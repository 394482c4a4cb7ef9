/*
 * Registers the game's components under the names that scene files use, and ties action names to
 * the functions they run. The hub's actions are not all its own: some lead to LoadSave, Utilities
 * or the local OpenTwitter. A method can be renamed freely, but a changed string breaks the scenes
 * that mention it.
 */
#include "core/economy/FreeTime.h"
#include "core/format/CountdownBehaviour.h"
#include "core/hub/LoadingScreen.h"
#include "core/hub/SceneLoader.h"
#include "core/hub/Utilities.h"
#include "engine/scene/Registry.h"
#include "game/Hub.h"
#include "game/LoadSave.h"
#include "game/OfflineProgress.h"
#include "game/SaveAnswers.h"
#include "platform/Config.h"
#include "platform/UrlOpener.h"

namespace heartwick
{
namespace
{

// A free function, so that the address is read from the config at each call.
void OpenTwitter()
{
    platform::OpenUrl(platform::GetConfig().SocialUrl);
}

} // namespace

void RegisterHub(Registry& registry)
{
    // Done before the registry learns of the hub.
    AnswerSaveTakeDown();
    // The scene files know the hub by the name that every feature knows it by.
    registry.Add<Hub>("GameState")
        .Action("BackupNonMigratedSave", &Hub::BackupNonMigratedSave)
        .Action("CheckMaxCapBeforePrestige", &Hub::CheckMaxCapBeforePrestige)
        .Action("Export", &Hub::Export)
        .Action("Import", &LoadSave::Import)
        .Action("LoadGameFromVantrel", &Hub::LoadGameFromVantrel)
        .Action("OpenPrivacyPolicy", &Utilities::OpenPrivacyPolicy)
        .Action("OpenPrivacyPolicyPartners", &Utilities::OpenPrivacyPolicyPartners)
        .Action("OpenTermsOfUse", &Utilities::OpenTermsOfUse)
        .Action("OpenTwitter", &OpenTwitter)
        .Action("Prestige", &Hub::Prestige)
        .Action("Quit", &Hub::Quit)
        .Action("ResetAll", &Hub::ResetAll)
        .Action("RestoreSaveFromVantrel", &Hub::RestoreSaveFromVantrel)
        .Action("RetryLoading", &Hub::RetryLoading)
        .Action("ShowSignIn", &Hub::ShowSignIn);

    registry.Add<OfflineProgress>("OfflineProgress")
        .Action("OnClose", &OfflineProgress::OnClose)
        .Action("WatchAd", &OfflineProgress::WatchAd);
    registry.Add<SceneLoader>("SceneLoader").Action("Load", &SceneLoader::Load);
    // These three are registered by name only, with no actions for a scene to call.
    registry.Add<CountdownBehaviour>("CountdownBehaviour");
    registry.Add<FreeTime>("FreeTime");
    registry.Add<LoadingScreen>("LoadingScreen");
}

} // namespace heartwick
