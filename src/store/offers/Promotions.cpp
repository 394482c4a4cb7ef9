/*
 * Decides what the store promotes and when. Launch is the hub: it has the loaded parallel events
 * processed, waits for the back-end's promotion if that is not here yet, then checks the sale,
 * starts the music and, when nothing holds them back, the event popups. The waiting tasks lead
 * back into Launch or CheckShowEvents, so Launch has to cope with being called several times in a
 * scene.
 */
#include "store/offers/Promotions.h"

#include "content/integration/VantrelIntegration.h"
#include "core/data/Universe.h"
#include "core/hub/GameState.h"
#include "core/hub/SceneComponents.h"
#include "core/hub/Utilities.h"
#include "core/time/ServerClock.h"
#include "presentation/events/PesManager.h"
#include "presentation/sound/Audio.h"
#include "services/notifications/MobileNotificationsManager.h"
#include "store/Store2.h"
#include "store/events/EventsPopup.h"
#include "tutorial/IntroProvider.h"
#include "tutorial/IntroScreen.h"

namespace heartwick
{
namespace
{

constexpr float LongestPromotionWait = 60;
// The promotion picks the track, so the music waits for it, but not for a back-end that stays silent.
constexpr float LongestMusicWait = 3;
constexpr int MinutesBeforeEventPopups = 15;
constexpr const char* NoEvents = "No Events";

// The event popups are started once a run.
bool shownEventPopups = false;

bool HasPromotionArrived()
{
    return VantrelIntegration::VantrelLoaded.Value() && !VantrelIntegration::Promotion.empty();
}

// The component may be gone by the time the wait ends, so its Ref is tested before use. A URL that
// never arrives ends the wait without a popup.
AsyncTask WaitForEventUrl(Ref<Promotions> promotions)
{
    for (float waited = 0; waited < LongestPromotionWait && VantrelIntegration::JsonDataUrl.empty();
         waited += Clock::DeltaTime())
        co_await NextFrame{};
    if (promotions && !VantrelIntegration::JsonDataUrl.empty())
        promotions->CheckShowEvents();
}

// The offline report, while it shows or waits for its turn, holds the promotions back.
bool IsReportPending()
{
    const Ref<GameState> hub = GameState::currentState;
    return hub && hub->IsOfflinePopupEnabled();
}

} // namespace

Ref<Promotions> Promotions::Current()
{
    return TheOnly<Promotions>(".");
}

void Promotions::ResetShownPromo()
{
    shownEventPopups = false;
}

void Promotions::Launch()
{
    launched = true;
    if (!PesManager::LoadedPES.empty() && !processedPES)
        Log::Guard("ProcessPESPopups", [this] { ProcessPESPopups(); });
    if (!HasPromotionArrived())
    {
        // The flag lets only the first early call start a waiting task. Further calls just return,
        // and the task calls Launch again once the promotion is here.
        if (!std::exchange(waitingForPromotion, true))
            StartTask(WaitForPromotion());
        return;
    }
    CheckForSale();
    StartTask(Audio::Current()->InitMusic());

    const Ref<IntroScreen> guide = IntroScreen::Current();
    const Ref<IntroProvider> introduction = IntroProvider::Current();
    const bool busy = (guide && guide->GetNode().ActiveInHierarchy()) ||
                      (introduction && introduction->GetNode().ActiveInHierarchy()) ||
                      IntroScreen::TutorialState() < IntroScreen::State::AllActive ||
                      !Universe::Rules().ShowsEventPopups || GameState::TotalTime < MinutesBeforeEventPopups ||
                      IsReportPending();
    // Being busy leaves shownEventPopups false, so a later Launch in the same run can still show
    // them.
    if (busy || shownEventPopups)
        return;
    // Set before the URL is known, so that another Launch during the wait does not start a second
    // one.
    shownEventPopups = true;
    if (VantrelIntegration::JsonDataUrl.empty())
        StartTask(WaitForEventUrl(this));
    else
        CheckShowEvents();
}

void Promotions::CheckShowEvents()
{
    if (!IsActiveAndEnabled())
        return;
    const std::string& url = VantrelIntegration::JsonDataUrl;
    if (!url.empty() && url != NoEvents)
        GetNode().Add<EventsPopup>().InitEventPopup(url);
    else if (const Ref<MobileNotificationsManager> notifications = MobileNotificationsManager::Current();
             notifications && VantrelIntegration::IsTestDevice())
        notifications->HandleScheduledNotifications(nullptr, nullptr);
}

AsyncTask Promotions::WaitForPromotion()
{
    bool musicStarted = false;
    for (float waited = 0; waited < LongestPromotionWait; waited += Clock::DeltaTime())
    {
        if (HasPromotionArrived())
        {
            Launch();
            co_return;
        }
        // Launch starts the music when the promotion comes early. This covers a slower answer, and
        // the exchange keeps it to one start per wait.
        if (waited >= LongestMusicWait && !std::exchange(musicStarted, true))
            StartTask(Audio::Current()->InitMusic());
        co_await NextFrame{};
    }
}

void Promotions::CheckForSale()
{
    if (!Store2::IsSaleAnnounced())
        return;
    // Shows the marks at once from what is known already; the server's time then confirms them, or
    // has the tags disabled if the sale has reached its end.
    UpdateSaleUI();
    const auto onServerTime = [this](bool) {
        if (Utilities::ServerNow() >= GameState::EndOfSale)
        {
            Store2::Current()->DisableSaleTags();
            return;
        }
        UpdateSaleUI();
        Store2::Current()->SetSaleCountdown(true);
    };
    Utilities::CheckCachedServerTime({this, onServerTime});
}

void Promotions::UpdateSaleUI()
{
    // No mark shows until the tutorial reaches AllActive, and inside an event they show only while
    // diamond bundles are on sale.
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
