#include "content/integration/VantrelIntegration.h"
#include "core/data/Universe.h"
#include "core/hub/GameState.h"
#include "core/time/ServerClock.h"
#include "presentation/sound/Audio.h"
#include "store/Store2.h"
#include "tutorial/IntroScreen.h"

namespace heartwick
{
namespace
{

constexpr float LongestPromotionWait = 60;
// The promotion picks the track, so the music waits for it, but not for a back-end that stays silent.
constexpr float LongestMusicWait = 3;

bool HasPromotionArrived()
{
    return VantrelIntegration::VantrelLoaded.Value() && !VantrelIntegration::Promotion.empty();
}

} // namespace

void GameState::LaunchPromotion()
{
    // TODO(parallel-events): build the popups and buttons of the loaded events.
    if (!HasPromotionArrived())
    {
        if (!std::exchange(waitingForPromotion, true))
            StartTask(WaitForPromotion());
        return;
    }
    CheckForSale();
    StartTask(GetAudio()->InitMusic());
    // TODO(event-popups): show the scheduled popups, once a run, to a player who is past the tutorial.
}

AsyncTask GameState::WaitForPromotion()
{
    bool musicStarted = false;
    for (float waited = 0; waited < LongestPromotionWait; waited += Clock::DeltaTime())
    {
        if (HasPromotionArrived())
        {
            LaunchPromotion();
            co_return;
        }
        if (waited >= LongestMusicWait && !std::exchange(musicStarted, true))
            StartTask(GetAudio()->InitMusic());
        co_await NextFrame{};
    }
}

void GameState::CheckForSale()
{
    if (!Store2::IsSaleAnnounced())
        return;
    UpdateSaleUI();
    const auto onServerTime = [this](bool) {
        if (Utilities::ServerNow() >= EndOfSale)
        {
            GetStore()->DisableSaleTags();
            return;
        }
        UpdateSaleUI();
        GetStore()->SetSaleCountdown(true);
    };
    Utilities::CheckCachedServerTime({this, onServerTime});
}

void GameState::UpdateSaleUI()
{
    if (IntroScreen::TutorialState() < IntroScreen::State::AllActive ||
        (Universe::PES && !Store2::DiamondBundlesOnSale))
        return;
    const auto showIfPresent = [this](std::string_view path) {
        if (const Ref<Node> marker = Find(path))
            marker->SetActive(true);
    };
    showIfPresent("Top UI/Sale");
    if (Store2::DiamondBundlesOnSale)
        showIfPresent("Store Revamp/Diamonds Tab/Sale");
    showIfPresent("Store Revamp/Diamond Icon");
}

} // namespace heartwick
