/*
 * Joins the back-end's events and requests to the music, texts, voices and notices that react to
 * them. FollowBackEndShows does all the joining; the helpers above it are the reactions that need
 * a check or fixed arguments first.
 */
#include "presentation/BackEndShows.h"

#include "content/backend/LoginRecords.h"
#include "content/backend/VantrelClient.h"
#include "content/integration/VantrelIntegration.h"
#include "core/hub/GameState.h"
#include "presentation/language/Language.h"
#include "presentation/language/ScreenTexts.h"
#include "presentation/language/SystemLocaleSelector.h"
#include "presentation/screens/MoreMenu.h"
#include "presentation/sound/Audio.h"
#include "presentation/sound/Voiceover.h"
#include "presentation/toasts/Notifications.h"

namespace heartwick
{
namespace
{

// Set by the first call of FollowBackEndShows and never cleared here.
bool followingSignIns = false;

void StartMusicOffline()
{
    // The hub runs the task, so without a current state, or without an Audio, no music is started.
    if (const Ref<Audio> audio = GameState::currentState ? Audio::Current() : nullptr)
        GameState::currentState->StartTask(audio->InitMusic());
}

void ReportUnreadableSave()
{
    Notifications::AddNotification(
        Notifications::NotificationType::Message,
        "There was an error while loading your save game.  Please close the game and try again.", "uielement_818");
}

void CacheGrantedVoices()
{
    // The event may come while no game state exists; then nothing is cached.
    if (GameState::currentState)
        Voiceover::Current()->CacheBundles();
}

} // namespace

void FollowBackEndShows()
{
    // The exchange returns the old value: false on the first call, which goes on, and true on
    // later ones, which stop here. Without it each listener would be added again and react twice.
    if (std::exchange(followingSignIns, true))
        return;
    VantrelIntegration::OnPlayingOffline.AddListener(Static, &StartMusicOffline);
    VantrelIntegration::OnTitleDataRead.AddListener(Static, &Translations::UpdateGirlNames);
    VantrelIntegration::OnSaveUnreadable.AddListener(Static, &ReportUnreadableSave);
    LoginHardwareInfo::SystemCulture.Answer(&SystemLocaleSelector::GetCultureInfoName);
    LoginHardwareInfo::LanguageCode.Answer(&Translations::GetLanguageId);
    VantrelClient::ShowPlayerId.Answer(&MoreMenu::ShowPlayerId);
    VantrelIntegration::Grants.Voices.Answer(&CacheGrantedVoices);
    VantrelIntegration::Grants.Names.Answer(&Translations::UpdateGirlNames);
}

} // namespace heartwick
