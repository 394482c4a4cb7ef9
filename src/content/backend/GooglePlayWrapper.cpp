/*
 * Runs the platform's sign-in, notes its outcome in the preferences and hands it to the callback.
 * Until Initialize has run, the answer is false and no sign-in is tried.
 */
#include "content/backend/GooglePlayWrapper.h"

#include "content/backend/VantrelClient.h"
#include "core/save/PlayerPrefs.h"
#include "platform/GamesServices.h"

namespace heartwick
{
void GooglePlayWrapper::Authenticate(Callback<bool> onComplete, bool canPromptAlways)
{
    if (!activated)
    {
        onComplete(false);
        return;
    }

    const platform::GamesServices::SignInResult result = platform::GamesServices::SignIn();
    Log::Info("GooglePlay authentication resulted in [{}]", result.Status);
    if (!canPromptAlways && !PlayerPrefs::HasKey(SignInAttemptedKey, true))
    {
        PlayerPrefs::SetInt(SignInAttemptedKey, 1, true);
        PlayerPrefs::Save();
    }
    if (!result.Success)
        PlayerPrefs::DeleteKey(VantrelClient::AuthMethodKey, false, true);
    // Stored before the callback runs, so that the callback can already fetch it through
    // GetAuthToken.
    authToken = result.ServerAuthCode;
    onComplete(result.Success);
}
} // namespace heartwick
