/*
 * Asks the player for a store review once Dado is unlocked and loved enough, and remembers in the
 * save that it has asked. StartReview checks the conditions and starts a task on the game state,
 * which may first wait for the girls' screen, then requests the review, launches it and sets the
 * mark.
 */
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "platform/AppStore.h"
#include "presentation/screens/MobileFeaturesUtil.h"
#include "romance/character/Girl.h"
#include "romance/screen/Girls.h"

namespace heartwick::MobileFeaturesUtil
{
namespace
{
constexpr std::string_view ReviewKey = "Review";
constexpr int LoveToPassBeforeReview = 3;

AsyncTask DoAndroidReview()
{
    platform::AppStore::Answer request;
    platform::AppStore::Answer launch;
    co_await platform::AppStore::Current().RequestReview(request);
    if (request.Failure)
        Log::Warning("Request Review Error: " + request.Failure->Name);
    else
        co_await platform::AppStore::Current().LaunchReview(launch);
    // After a failed request nothing was launched, so this answer holds no failure and one warning
    // is logged.
    if (launch.Failure)
        Log::Warning("Launch Review Error: " + launch.Failure->Name);
    // The mark is set after a failure too, so a store that can't show the review isn't asked
    // again.
    SetReviewAsSeen();
}

AsyncTask DoReview(bool lateReview)
{
    if (lateReview)
    {
        // A late review waits until the screen has been closed and then opened again.
        const Ref<Node> screen = Girls::Current()->GetNode();
        while (screen->ActiveSelf())
            co_await NextFrame{};
        while (!screen->ActiveSelf())
            co_await NextFrame{};
    }
    co_await DoAndroidReview();
}
} // namespace

void StartReview(bool lateReview)
{
    // The comparison is strict: a love of 3 isn't enough, 4 is.
    if (GameState::currentState && PlayerPrefs::GetInt(ReviewKey) != 1 && Girls::IsUnlocked(BoyIdOf(GirlName::Dado)) &&
        Girl::GetLove(GirlName::Dado) > LoveToPassBeforeReview)
        GameState::currentState->StartTask(DoReview(lateReview));
}

void SetReviewAsSeen()
{
    PlayerPrefs::SetInt(ReviewKey, 1);
    GameState::QueueSave();
}
} // namespace heartwick::MobileFeaturesUtil
