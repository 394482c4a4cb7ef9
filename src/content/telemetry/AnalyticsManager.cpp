/*
 * Collects telemetry events in a queue and posts them to the relay in batches. The token, the
 * counters and the view id are shared by the whole file and outlive the component, which owns the
 * queue. Initialize loads the counters, creates the component and puts the events kept from an
 * earlier run at the front. Update sends when a batch is due, and OnApplicationQuit stores what is
 * left for the next start.
 */
#include "content/telemetry/AnalyticsManager.h"

#include "content/Persistent.h"
#include "content/WebRequestWrapper.h"
#include "content/backend/VantrelClient.h"
#include "content/telemetry/AnalyticsBatch.h"
#include "core/data/Universe.h"
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "platform/Config.h"

namespace heartwick
{
namespace
{
constexpr std::string_view EventCountKey = "ana.ev";
constexpr std::string_view ViewIdKey = "ana.vid";
// Events left unsent at closing, one a line. They stay on this device: a cloud save restored elsewhere would send
// them twice.
constexpr std::string_view KeptEventsKey = "DO-NOT-BACKUP_ana.kept";
constexpr int HttpUnauthorized = 401;
// A relay that refuses every token must not make the kept events grow from one start to the next without end.
constexpr std::size_t MaxKeptEvents = 500;
constexpr double SecondsBetweenSnapshots = 900;
constexpr double SendDelaySeconds = 5;
constexpr std::size_t MaxQueueSize = 50;

Ref<AnalyticsManager> instance;
std::string token;
bool countersLoaded = false;
std::uint64_t eventCount = 0;
std::uint64_t viewIdCounter = 0;
std::optional<std::string> viewId;
double lastSnapshotTime = 0;

std::string RelayUrl()
{
    const platform::Config& config = platform::GetConfig();
    // The back-end's address serves when no separate telemetry address is configured.
    return WithTrailingSlash(config.TelemetryUrl.empty() ? config.BackendUrl : config.TelemetryUrl) +
           "tracking/v1/TrackEvent";
}

std::uint64_t LoadCounter(std::string_view key)
{
    return static_cast<std::uint64_t>(PlayerPrefs::GetLong(key, 0, true));
}

void LogCompression(const AnalyticsBatch& batch)
{
    // Called for compressed batches only, whose plain size is above MaxPlainBytes, so this never
    // divides by zero. 60 bytes out of 240 read "60B/240B (25.00 %)".
    const std::string sizes = fmt::format("{}B/{}B ({:.2f} %)", batch.Body.size(), batch.PlainSize,
                                          100.0 * static_cast<double>(batch.Body.size()) / batch.PlainSize);
    // A batch of one short event does grow, and nothing is wrong with it.
    if (batch.Body.size() < batch.PlainSize)
        Log::Info("[AnalyticsManager] Compressed data: " + sizes);
    else
        Log::Warning("[Analytics Manager] Compressed data (it's bigger): " + sizes);
}
} // namespace

void AnalyticsManager::Initialize(const std::string& authToken)
{
    if (instance)
        throw std::logic_error("Already initialized");
    token = authToken;
    // Loaded before the component exists, because from then on TrackEvent hands out numbers from
    // these counters.
    LoadState();
    CreatePersistent<AnalyticsManager>("Analytics Manager");
    // Awake has set the instance while the component was being created.
    instance->TakeKept();
}

void AnalyticsManager::DestroyInstance()
{
    if (!instance)
        throw std::logic_error("Not initialized");
    token.clear();
    // The counters are stored because a later Initialize reads them back, and the numbering must
    // go on from there.
    SaveState();
    instance->eventQueue.clear();
    // A player who turns telemetry off wants nothing of it sent, later either.
    if (PlayerPrefs::HasKey(KeptEventsKey, true))
    {
        PlayerPrefs::DeleteKey(KeptEventsKey, false, true);
        PlayerPrefs::Save();
    }
    // The instance is cleared before its node is destroyed, so TrackEvent ignores events from here
    // on and Initialize may be called again.
    std::exchange(instance, nullptr)->GetNode().Destroy();
}

bool AnalyticsManager::IsInitialized()
{
    return static_cast<bool>(instance);
}

// The token is read when a request is put together, so a batch already on its way keeps the old
// one.
void AnalyticsManager::SetAuthToken(const std::string& value)
{
    token = value;
}

void AnalyticsManager::LoadState()
{
    eventCount = LoadCounter(EventCountKey);
    viewIdCounter = LoadCounter(ViewIdKey);
    countersLoaded = true;
}

void AnalyticsManager::SaveState()
{
    // A run that never got online must not write its zeros over the counters. And since every save comes through
    // here, asking for another when nothing changed would never end.
    if (!countersLoaded || (eventCount == LoadCounter(EventCountKey) && viewIdCounter == LoadCounter(ViewIdKey)))
        return;
    PlayerPrefs::SetLong(EventCountKey, static_cast<std::int64_t>(eventCount), true);
    PlayerPrefs::SetLong(ViewIdKey, static_cast<std::int64_t>(viewIdCounter), true);
    // With a game loaded, the counters go out with its next save; without one, they are written at
    // once.
    if (GameState::currentState)
        GameState::QueueSave();
    else
        PlayerPrefs::Save();
}

void AnalyticsManager::UpdateViewId()
{
    // With the counter at 7 this gives "viewid8". The counter is saved, so that a later run goes
    // on from there instead of repeating ids.
    viewId = fmt::format("viewid{}", ++viewIdCounter);
}

void AnalyticsManager::ClearViewId()
{
    viewId.reset();
}

const std::optional<std::string>& AnalyticsManager::CurrentViewId()
{
    return viewId;
}

void AnalyticsManager::NoteSnapshot()
{
    // Restarts the 900 seconds that Update measures. Once they have passed, Update calls
    // TrackPlayerState every frame until this is called.
    lastSnapshotTime = Clock::UnscaledTime();
}

void AnalyticsManager::TrackEvent(std::string_view eventType, std::string_view payloadJson)
{
    // An event without an instance is dropped before it takes a number, so it leaves no gap in the
    // count.
    if (!instance)
        return;
    instance->eventQueue.push_back(
        AnalyticsEvent(eventType, Clock::LocalNow(), Clock::LocalOffset(), eventCount++, payloadJson));
    // Each event restarts the five seconds, so a burst goes out as one batch. A steady stream is
    // sent when 50 events have gathered.
    instance->lastQueueTime = Clock::UnscaledTime();
}

void AnalyticsManager::Awake()
{
    instance = this;
    Universe::OnCurrentUniverseChanged.AddListener(this, [](const UniverseData&) { TrackPlayerState(); });
    GameState::UniverseReady.AddListener(this, &AnalyticsManager::OnUniverseReady);
}

void AnalyticsManager::OnUniverseReady(bool ready)
{
    if (!ready)
        return;
    // The first time the universe is ready is enough; later changes arrive through
    // OnCurrentUniverseChanged.
    GameState::UniverseReady.RemoveListeners(this);
    if (!AwaitCurrentEvent(*this))
        TrackPlayerState();
}

void AnalyticsManager::Update()
{
    if (Clock::UnscaledTime() - lastSnapshotTime > SecondsBetweenSnapshots)
        TrackPlayerState();
    // The check for a running send keeps Update from starting a second request beside the first.
    if (IsSendDue() && !currentSendRoutine.IsRunning())
        currentSendRoutine = StartTask(SendAnalyticsRoutine());
}

void AnalyticsManager::OnApplicationFocus(bool focused)
{
    if (focused)
        return;
    SaveState();
    // The app may be closed while it is in the background, so this does not wait for the batch to
    // be due.
    if (!eventQueue.empty())
        currentSendRoutine = StartTask(SendAnalyticsRoutine());
}

void AnalyticsManager::OnApplicationQuit()
{
    SaveState();
    KeepUnsent();
}

void AnalyticsManager::KeepUnsent()
{
    if (eventQueue.empty())
        return;
    if (eventQueue.size() > MaxKeptEvents)
    {
        Log::Warning("[AnalyticsManager] {} analytics events were never sent, and the oldest of them are dropped",
                     eventQueue.size());
        // Of 620 events, the first 120 go and the newest 500 stay.
        eventQueue.erase(eventQueue.begin(), eventQueue.end() - MaxKeptEvents);
    }
    // TakeKept splits the text at line breaks, so an event must not contain one.
    PlayerPrefs::SetString(KeptEventsKey, Join(eventQueue, "\n"), true);
    eventQueue.clear();
    PlayerPrefs::Save();
}

void AnalyticsManager::TakeKept()
{
    const std::string kept = PlayerPrefs::GetString(KeptEventsKey, "", true);
    if (kept.empty())
        return;
    std::vector<std::string> events = Split(kept, '\n');
    // An empty piece would leave a stray comma in the JSON array of the batch.
    std::erase(events, "");
    // Kept events are older than those queued since the start, so they go first.
    eventQueue.insert(eventQueue.begin(), events.begin(), events.end());
    // Removed as soon as they are queued, so they cannot be taken twice. If they are still unsent
    // at closing, KeepUnsent stores them again.
    PlayerPrefs::DeleteKey(KeptEventsKey, false, true);
    PlayerPrefs::Save();
}

bool AnalyticsManager::IsSendDue() const
{
    return !awaitingSignIn && (eventQueue.size() >= MaxQueueSize ||
                               (!eventQueue.empty() && Clock::UnscaledTime() - lastQueueTime > SendDelaySeconds));
}

void AnalyticsManager::OnSignedInAgain()
{
    // Cleared before the routine starts, since the routine returns at once while it is set. If a
    // send is still running, Update takes care of the queue later.
    awaitingSignIn = false;
    if (!eventQueue.empty() && !currentSendRoutine.IsRunning())
        currentSendRoutine = StartTask(SendAnalyticsRoutine());
}

// A batch that fails is lost: telemetry is not worth a retry. A refused token is no failure of the batch, though:
// it goes again, ahead of what was queued meanwhile, once the client has signed in anew.
AsyncTask AnalyticsManager::SendAnalyticsRoutine()
{
    // OnApplicationFocus starts this without asking IsSendDue, so the wait for a sign-in has to be
    // checked here too.
    if (awaitingSignIn)
        co_return;
    Log::Info("[AnalyticsManager] Sending {} analytics events to the server...", eventQueue.size());
    // Takes the whole queue before the wait, so events tracked meanwhile gather for the next
    // batch. This list stays intact beside the batch, in case the token is refused.
    std::vector<std::string> events = std::exchange(eventQueue, {});
    const AnalyticsBatch batch(events);
    if (batch.IsCompressed)
        LogCompression(batch);

    WebRequestWrapper request("POST", RelayUrl());
    request.SetUploadBody(batch.Body);
    request.SetHeaders({batch.IsCompressed ? "gzip" : "", "application/json", token});
    co_await request.Send();
    if (request.ResponseCode() == HttpUnauthorized)
    {
        eventQueue.insert(eventQueue.begin(), std::make_move_iterator(events.begin()),
                          std::make_move_iterator(events.end()));
        // Set before the client is asked, so that OnSignedInAgain clears it even if it is called
        // immediately.
        awaitingSignIn = true;
        VantrelClient::Instance().ResendAfterSignIn({this, &AnalyticsManager::OnSignedInAgain});
    }
    else if (request.IsError())
        Log::Error("[AnalyticsManager] Error sending analytics data: ({}) {}\n{}", request.ResponseCode(),
                   request.Error(), request.Body().empty() ? "(No further information)" : request.Body());
}
} // namespace heartwick
