#pragma once

#include "conversations/phone/ChatClock.h"
#include "conversations/phone/DeferredEntries.h"
#include "conversations/phone/PhoneRules.h"
#include "core/Prelude.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/storage/Package.h"
#include "romance/models/PhoneModel.h"

namespace heartwick
{
struct NotificationData;

// The phone screen: the list of contacts with their badges, and the messenger that runs one contact's chat.
// The chats move on in real time; what happened while the screen was closed is caught up when a contact is opened.
class Cellphone final : public Component
{
public:
    // The scene's own, or null.
    static Ref<Cellphone> Current();
    using NotificationType = PhoneRules::NotificationType;
    using PhoneMessage = PhoneModel::PhoneMessage;

    static constexpr int Eof = PhonePrefs::Eof;
    // Contacts above this one are bought, once their character is a Lover.
    static constexpr short LastEarnedContact = 20;
    static constexpr int ContactPrice = 10;
    // Added to a picture's name for its copy made at the size a chat bubble shows it.
    static constexpr std::string_view ChatCopySuffix = "_chat";

    // A contact who is unlocked is listed in the messenger, each time it opens; the attribution hears it
    // (services/attribution/FirstUnlocks.cpp).
    static inline Event<const PhoneModel&> OnUnlockedContactListed;

    // The seconds of waiting that the last phone ad skipped.
    static inline float TimeSkipped = 0;
    // The element whose countdown runs, or that waits.
    static inline const PhoneMessage* NextQueuedMessage = nullptr;

    static bool IsUnlocked(short id);
    static bool IsVisible(short id);
    static bool HasConversation(short id, int conversationId);
    static bool NeedsPurchasing(short id);
    static bool HasPFPurchase(std::string_view name);
    // A contact above the earned ones is listed only while the back-end's promotion names him.
    static bool IsPromoted(const PhoneModel& contact);
    // Buys a Lover's phone number, after the player confirms the price.
    void PurchaseContact(short id);

    // Refreshes the badges of the contacts and of the phone's tab.
    void UpdateNotifications();
    void UpdateIcons();
    void MakeContactsInteractable();
    void BackArrow();
    void Fullscreen();
    void OpenGallery();
    void Purchase();
    void ResetCurrentGirl();
    void Debug_SkipMessage();
    // Moves every stored chat on by this much waiting.
    static void TimeSkip(float seconds);
    // For the ad manager: before a phone ad, and after it paid out.
    void CacheCurrentGirl();
    void TimeSkipAd();
    int AdsAvailable() const;
    // What to remind the player of while the game is closed: a contact's next message that is still on its way.
    static std::vector<NotificationData> GetPhoneFlingNotifications();

    // Opens a contact's chat, as his entry in the list does.
    void OpenContact(short id);

    void Describe(Fields& fields) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    Prefab GirlMessage, ReplyMessage, PendingMessage, ImageMessage, PlayerImageMessage, ConversationDivider, VotePrefab,
        ResetPrefab, LTEPrefab, ContactPrefab, GalleryPrefab;
    Ref<ParticleSystem> particles;
    SpritePtr UnknownGirl, DownloadIcon, CellphoneSprite, CellphoneNotificationSprite;
    Ref<Label> HiddenMessage;

private:
    // Set-up and the contact list.
    void OnReady(bool ready);
    AsyncTask Init();
    void AttachClosures();
    void RecordContact(const PhoneModel& contact);
    std::string GetNameOrRequirement(bool unlocked, short id) const;
    SpritePtr GetContactIcon(const PhoneModel& contact);
    SpritePtr IconFor(const PhoneModel& contact, bool unlocked);
    static bool ShouldShowContactIcon(short id);
    static PhoneRules::Notification HasNotification(short id);
    AsyncTask LoadContact(short id);
    AsyncTask LoadAssetBundle();
    AsyncTask LoadFullscreen();
    void InitGallery();
    void EnableMessenger();
    void DisposeGirl();
    void ShowOnlyContacts();
    static std::string GetBundleName(const PhoneModel& contact);

    // The chat.
    void YieldReply(const PhoneMessage* element);
    void YieldMessage(const PhoneMessage& element);
    void AddMessage(const PhoneMessage& element, bool fromGirl);
    void AddDivider();
    void ShowBubbleText(Node& bubble, const std::string& text);
    void AddReplies(const PhoneModel::PhoneResponse& response);
    void OnReply(const PhoneModel::PhoneResponse& response, bool second);
    void OnAction(const PhoneModel::PhoneResponse& response);
    void DisableReplies();
    void SetBottomOffset(float offset);
    void AddPendingMessage(bool active);
    AsyncTask AddImage(const PhoneModel::PhoneImage* image, bool storeState);
    // Whether the picture could be found.
    bool ShowPicture(const PhoneModel::PhoneImage& image);
    SpritePtr FindSprite(const std::string& name) const;
    SpritePtr FindChatSprite(const std::string& name) const;
    void ShowFullImage(const SpritePtr& sprite);
    void StoreState(bool endOfFling);
    void CheckDisabledMessages();
    AsyncTask SpawnMoneyParticles();
    void ShowPinupCounter(bool beforeDelivery);
    void ShowReplyTimer(bool shown);
    void AddResetPrefab();
    void AddVotePrefab();
    void AddLTEPrefab(const struct BoyModel& boy);
    // Moves the open chat's clock on, and shows what that brought.
    void StepChat(float seconds);
    void StopAtLockedConversation(bool storeWaiting);
    void Deliver(bool endsHere);
    void ShowCountdown(const PhoneRules::ChatStep& step);
    int LastNonZeroChoice() const;
    // Once, on the measuring label. Measuring the messenger's texts too makes their fonts ready before a chat opens.
    void MeasureLineHeight();
    float BubbleHeight(const std::string& text, float& width);
    // Before a bubble is measured, by the length of its text.
    static float RoughBubbleHeight(const std::string& text);
    void FitBubble(Node& bubble);
    // Sizes the newest bubbles still to be measured, as far up as `reach` above the end of the chat.
    void FitNewestBubbles(float reach);
    void FitWaitingBubbles();
    // Builds a deferred entry in its stand-in's place; a bubble waiting to be measured keeps waiting.
    Node& BuildEntry(Node& standIn);
    void BuildNewestEntries(float reach);
    void BuildEntriesNearView();
    void BuildWaitingEntries();

    // Reopening a chat, and the skips.
    void LoadState();
    AsyncTask ReplayConversation(DateTime lastOpened, std::string status);
    void ConfirmCellphonePurchase(int diamonds, const PhoneMessage* waited);
    int AdSkipsSeen() const;
    int DelayToShowAdWithDeviation() const;
    void ShowAdButton(bool fromNewMessage);
    static void EraseAdPrefs();
    void EraseCurrentGirlFromPrefs();

    Ref<Node> contentPanel, contactsPanel, gallery, messenger, contacts, fullImage, purchasePopup, galleryIcon;

    PackagePtr commonBundle, currentBundle, currentBundleNsfw;
    std::map<short, Ref<Node>> contactEntries;
    std::map<short, SpritePtr> contactIcons;
    NotificationType currentNotification = NotificationType::None;
    bool contactsLocked = false;
    bool disposed = false;
    std::vector<int> choices;
    bool currentGirlSeenAd = false;
    const PhoneMessage* message = nullptr;
    PhoneModel* CurrentGirl = nullptr;
    PhoneModel* CurrentGirlCached = nullptr;
    int imageIndex = 0;
    double currentTime = -1;
    PhoneRules::PinupPositions pinups;
    bool pendingMessage = false;
    bool scrollToEnd = false;
    std::vector<Ref<Node>> disabledTransforms;
    DateTime previousUpdateTime;
    float deltaTime = 0;
    // A line's height on the measuring label, taken once, and the size of each bubble's text, by the text.
    float lineHeight = 0;
    std::unordered_map<std::string, Vec2> bubbleSizes;
    // While a chat is replayed, bubbles are given a rough size, and only those that show are measured at once;
    // the rest are measured over the next frames, the newest first.
    bool measureLater = false;
    std::vector<Ref<Node>> unmeasured;
    // A replayed chat's entries are built only near the end, and the rest as the player comes near them or over the
    // next frames, the newest first.
    DeferredEntries deferred;
    // The frame that first shows a replayed chat measures and builds only what is in reach; the rest starts a frame
    // later.
    bool holdMeasuring = false;
    // Counts the openings, so that a package that comes after the player has moved on is dropped.
    int openRequest = 0;
};

} // namespace heartwick
