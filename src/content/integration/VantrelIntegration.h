#pragma once

#include "content/backend/AdsConfig.h"
#include "content/integration/ItemRule.h"
#include "content/integration/ServerItem.h"
#include "core/economy/AutoResizeBitArray.h"
#include "core/values/ReactiveProperty.h"
#include "core/values/Request.h"

namespace heartwick
{
struct BundleEventData;
struct InventoryItem;
struct LoginResponse;
struct StoreLists;
} // namespace heartwick

// Applies what the back-end says to the game. Its state lasts for the whole run, across scene loads.
namespace heartwick::VantrelIntegration
{
// The login and the title data

inline constexpr std::string_view NoEventLabel = "No Events";

inline std::string Promotion;
// The store bundles on offer, each name followed by a dot.
inline std::string StoreBundleData;
inline std::string JsonDataUrl;
inline std::string LastError;
// Empty until a login has reached the back-end.
inline std::string Platform;
inline ReactiveProperty<std::shared_ptr<BundleEventData>> OnEventDataReady;
// Diamonds of the inventory were handed to the player; the guide takes that as a purchase.
inline Event<> OnDiamondsGranted;
// The catalogue's lists of items arrived, for the store to take.
inline Event<StoreLists&> OnCatalogRead;
// What a sign-in tells the services above (services/SignInAnswers.cpp): a marketing event to announce, the moment
// to start the ads, the token that the telemetry sends with, and the ads' configuration, or where to fetch it.
inline Event<std::string_view> OnAnnounced;
inline Event<> OnSignedIn;
inline Event<const std::string&> OnTelemetryDue;
inline Event<const AdsConfig&> OnAdsConfigRead;
inline Event<const std::string&> OnAdsConfigLink;
// What the features that show the game take from a sign-in: the game goes on without the back-end, so its music
// starts; the title data has been read, so the characters' names may have changed.
inline Event<> OnPlayingOffline;
inline Event<> OnTitleDataRead;
// The back-end granted the phone stores' pre-registration reward, which the characters pay
// (romance/BackEndAnswers.cpp).
inline Request<void()> AwardMobilePreregistration{"VantrelIntegration::AwardMobilePreregistration"};

// For each main scene: has OnVantrelLogin hear the client's sign-ins, starting with the one it holds.
void SubscribeToLogin();
// For each main scene: subscribes, and starts a sign-in. What went wrong, for the scene to show.
std::optional<std::string> StartSignIn();
void OnVantrelLogin(const LoginResponse& loggedIn);
void OnVantrelUniverseReady(bool ready);
AsyncTask DownloadBundleEventData(std::string url);
void InitializeAnalyticsManager(const std::string& authToken);
void VerifyIsCurrentSession(const std::function<void()>& onSuccess);
bool IsTestDevice();

// The configuration in force; a parallel event has a fixed one of its own.
const heartwick::AdsConfig& AdsConfig();
void SetAdsConfig(heartwick::AdsConfig config);

// The catalogue and the inventory

// The inventory has been applied.
inline ReactiveProperty<bool> VantrelLoaded{false};
inline PhoneFlingPurchases FlingPurchases = PhoneFlingPurchases::Unknown;

// The catalogue is about to be fetched in a ready universe: the characters check their store buttons.
inline Event<> OnCatalogRequested;

// The inventory no longer allows the adult content that was shown: the characters and the album load their tamer
// pictures.
inline Event<> OnAdultContentWithdrawn;

// What an item grants beyond the record of the item, each kind answered by the feature that owns it: the event's
// tokens, the outfits, the characters, a phone contact's requirements, the voices, the achievements' count and the
// characters' names; and what an item's meaning depends on.
struct GrantHandlers
{
    // The quantity of tokens given back.
    Request<void(int)> RefundTokens{"VantrelIntegration::Grants.RefundTokens"};
    // The item's key; false where it names nothing of the kind, and so grants nothing.
    Request<bool(std::string_view)> OutfitBundle{"VantrelIntegration::Grants.OutfitBundle"};
    Request<bool(std::string_view)> Outfit{"VantrelIntegration::Grants.Outfit"};
    Request<bool(std::string_view)> Characters{"VantrelIntegration::Grants.Characters"};
    Request<void()> PhoneContact{"VantrelIntegration::Grants.PhoneContact"};
    Request<void()> Voices{"VantrelIntegration::Grants.Voices"};
    Request<void()> Achievements{"VantrelIntegration::Grants.Achievements"};
    Request<void()> Names{"VantrelIntegration::Grants.Names"};
    Request<ItemContext()> Context{"VantrelIntegration::Grants.Context"};
};
inline GrantHandlers Grants;
// What an item's meaning depends on at the moment, for the store's purchases as for the inventory.
ItemContext ItemContextNow();

// What a read of the inventory brought beyond what the game held when it was asked for, as a coupon wants to know.
enum class InventoryNews
{
    // The back-end answered with no inventory.
    Unread,
    // Nothing new, or nothing new that grants anything.
    Nothing,
    Granted,
};

void UpdateCatalogData();
void ConsumeVantrelInventory(Callback<InventoryNews> onApplied = {});
void ConsumeCachedVantrelInventory();
// Whether the item grants anything, now or once the player is back from a parallel event; one that grants nothing is
// logged with the reason. Throws std::runtime_error for an id that makes no sense.
bool ConsumeVantrelItem(const InventoryItem& item);

// The granted items. Awarding does not save.
bool HasItem(ServerItem item);
void AwardItem(ServerItem item);
void ClearItems();
void SaveItems();
void LoadServerItems();

// The player's data on the back-end

// The user data has been read.
inline ReactiveProperty<bool> LoadedLTE{false};
// The back-end's copy of the completed events, in Base64.
inline std::string CompletedEventsVantrel;
// The player's completed events were forgotten along with the back-end's copy: the event tasks start afresh.
inline Event<> OnEventsForgotten;
// A save from the back-end could not be read, which the player is told.
inline Event<> OnSaveUnreadable;

void CheckLTE();
void MarkLTEComplete(std::vector<std::uint8_t> completedEvents);
void EraseLTE(Callback<bool> callback);
void LoadSaveFromUserData();
void SetMigrationSave(std::string save);
void LoadMigrationSave();
void BackupNonMigratedSave();
} // namespace heartwick::VantrelIntegration

// The events that the player took part in, by event id.
namespace heartwick::VantrelInventory
{
inline AutoResizeBitArray Participation;

inline bool ParticipatedIn(int eventId)
{
    return Participation[eventId];
}
} // namespace heartwick::VantrelInventory
