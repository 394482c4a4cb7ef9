/*
 * Builds the phone's contact list and opens and closes one contact's chat. Once the universe is
 * ready, Init loads the shared icon package and AttachClosures makes an entry per contact, which
 * UpdateIcons and UpdateNotifications then keep current. A tap runs OpenContact, which locks the
 * list, and LoadContact, which fetches the contact's package, empties the message panel and hands
 * over to LoadState. BackArrow and OnDisable undo this through DisposeGirl. The chat's loading
 * tasks check openRequest or CurrentGirl again after a wait, because the player may have left the
 * chat meanwhile.
 */
#include "conversations/phone/Cellphone.h"

#include "content/backend/AdOffers.h"
#include "content/backend/VantrelClient.h"
#include "content/integration/ServerItem.h"
#include "content/integration/VantrelIntegration.h"
#include "content/packages/AssetBundleManager.h"
#include "conversations/phone/PhoneWorld.h"
#include "core/data/Universe.h"
#include "core/hub/GameState.h"
#include "core/hub/SceneComponents.h"
#include "core/hub/Utilities.h"
#include "core/save/Settings.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/ScrollView.h"
#include "presentation/language/TextBuilders.h"
#include "presentation/navigation/StoreRequests.h"
#include "presentation/screens/PurchasePopups.h"
#include "presentation/sound/Audio.h"
#include "romance/character/Girl.h"
#include "romance/requirements/UnlockTexts.h"
#include "romance/screen/Girls.h"

namespace heartwick
{
namespace
{

constexpr std::string_view CommonBundle = "cellphone/common";
constexpr std::string_view ContactPurchaseType = "purchase_phone_fling";

// Null when the table has no such id. Ids also arrive from stored closures and public calls, so
// callers test the result unless the id has just come from the table or passed IsUnlocked.
PhoneModel* FindContact(short id)
{
    return Universe::CellphoneGirls().Find(id);
}

// The ids in order, whatever gaps the table leaves.
std::vector<short> ContactIds()
{
    std::vector<short> ids = Universe::CellphoneGirls().Keys();
    std::ranges::sort(ids);
    return ids;
}

// A name that matches no character gives null, which IsLover and IsVisible treat as not being a
// Lover.
Ref<Girl> CharacterNamed(std::string_view name)
{
    const GirlName girl = Utilities::GetGirlFromString(name);
    return girl == GirlName::Unknown ? nullptr : Girl::FindGirl(girl);
}

bool IsLover(const Ref<Girl>& girl)
{
    return girl && girl->Love() >= static_cast<int>(LoveLevel::Lover);
}

// Tests the name's bit in the mask of bought contacts. A name that parses to zero owns no bit and
// counts as not bought.
bool HasFlag(std::string_view name)
{
    const auto flag = static_cast<std::int64_t>(ParsePhoneFling(name));
    return flag != 0 && (static_cast<std::int64_t>(VantrelIntegration::FlingPurchases) & flag) != 0;
}

} // namespace

Ref<Cellphone> Cellphone::Current()
{
    return TheOnly<Cellphone>("Cellphone");
}

bool Cellphone::IsUnlocked(short id)
{
    const PhoneModel* contact = FindContact(id);
    if (!contact)
        return false;
    // A stored date means the chat has begun, and that outranks the conditions below: such a
    // contact stays unlocked even if its requirements or its purchase no longer hold.
    if (contact->DatePref.GetLong() != PhoneDate::Never)
        return true;
    // The border is inclusive on the earned side: contact 20 is judged by its requirements,
    // contact 21 by its purchase.
    if (id > LastEarnedContact)
        return HasPFPurchase(contact->Name);
    return PhoneRules::CheckRequirements(contact, 0, PhoneWorld::Game());
}

bool Cellphone::IsVisible(short id)
{
    const PhoneModel* contact = FindContact(id);
    if (!contact)
        return false;
    if (contact->DatePref.GetLong() != PhoneDate::Never)
        return true;
    // Only a contact above the earned ones is looked up by character. An earned one without a
    // stored date leaves the girl null and so counts as not visible.
    const Ref<Girl> girl = id > LastEarnedContact ? CharacterNamed(contact->Name) : nullptr;
    return girl && girl->Love() > static_cast<int>(LoveLevel::Lover) - 1;
}

bool Cellphone::HasConversation(short id, int conversationId)
{
    return PhoneRules::CheckRequirements(FindContact(id), conversationId, PhoneWorld::Game());
}

// Looks at the character's love and the purchase mask, not at the stored date. A contact can
// therefore be unlocked by its date and still give true here, which is why UpdateIcons offers the
// purchase only when the contact is locked as well.
bool Cellphone::NeedsPurchasing(short id)
{
    const PhoneModel* contact = FindContact(id);
    return contact && id > LastEarnedContact && IsLover(CharacterNamed(contact->Name)) && !HasFlag(contact->Name);
}

// The purchase bit alone is not enough; the character must also be at Lover or above at the time
// of asking.
bool Cellphone::HasPFPurchase(std::string_view name)
{
    return IsLover(CharacterNamed(name)) && HasFlag(name);
}

bool Cellphone::IsPromoted(const PhoneModel& contact)
{
    return contact.Id <= LastEarnedContact || Contains(VantrelIntegration::Promotion, contact.Name + "PF.");
}

bool Cellphone::ShouldShowContactIcon(short id)
{
    const PhoneModel* contact = FindContact(id);
    return contact && PhoneRules::ShouldShowContactIcon(*contact, IsUnlocked(id));
}

// Collects what the rules need from the stored path, the stored date and the present UTC time.
// Conversation requirements go in as a callback, so the rules can ask about whichever conversation
// they reach. An unknown id gives an empty notification.
PhoneRules::Notification Cellphone::HasNotification(short id)
{
    const PhoneModel* contact = FindContact(id);
    if (!contact)
        return {};
    return PhoneRules::HasNotification(*contact, contact->PathPref.GetString(), contact->DatePref.GetLong(),
                                       Clock::UtcNow(), IsUnlocked(id),
                                       [id](int conversation) { return HasConversation(id, conversation); });
}

void Cellphone::Describe(Fields& fields)
{
    fields("GirlMessage", GirlMessage);
    fields("ReplyMessage", ReplyMessage);
    fields("PendingMessage", PendingMessage);
    fields("ImageMessage", ImageMessage);
    fields("PlayerImageMessage", PlayerImageMessage);
    fields("ConversationDivider", ConversationDivider);
    fields("VotePrefab", VotePrefab);
    fields("ResetPrefab", ResetPrefab);
    fields("LTEPrefab", LTEPrefab);
    fields("ContactPrefab", ContactPrefab);
    fields("GalleryPrefab", GalleryPrefab);
    fields("particles", particles);
    fields("UnknownGirl", UnknownGirl);
    fields("DownloadIcon", DownloadIcon);
    fields("CellphoneSprite", CellphoneSprite);
    fields("CellphoneNotificationSprite", CellphoneNotificationSprite);
    fields("HiddenMessage", HiddenMessage);
}

void Cellphone::Awake()
{
    EraseAdPrefs();
    // These nodes are looked up before anything below uses them: ShowOnlyContacts and the clearing
    // of the message panel dereference them without a test.
    contentPanel = At("Phone UI/Messenger/Messages/Content");
    contactsPanel = At("Phone UI/Contacts/List/Content");
    gallery = At("Phone UI/Messenger/Gallery");
    messenger = At("Phone UI/Messenger");
    contacts = At("Phone UI/Contacts");
    fullImage = At("Phone UI/Full Image");
    purchasePopup = At("Phone UI/Messenger/Purchase");
    galleryIcon = At("Phone UI/Messenger/Top/Gallery Icon");
    Utilities::DestroyChildrenImmediate(*contentPanel);
    DisableReplies();
    ShowOnlyContacts();
    At<Button>("Phone UI/Messenger/Top/Arrow").OnClick.AddListener(this, &Cellphone::BackArrow);
    At<ScrollView>("Phone UI/Messenger/Messages").OnScrolled.AddListener(this, [this] { BuildEntriesNearView(); });
    At<Button>("Phone UI/Messenger/Status Bar/Skip Wait Ad").OnClick.AddListener(this, [] {
        AdOffers::Offered(AdOffer::PhoneSkip);
    });
    previousUpdateTime = Clock::UtcNow();
}

void Cellphone::Start()
{
    GameState::UniverseReady.AddListener(this, &Cellphone::OnReady);
}

void Cellphone::OnReady(bool ready)
{
    if (!ready || disposed)
        return;
    // From here on the flag means that the ready signal has been used up, not that the screen is
    // gone. OnDestroy reads it to know whether the listener is still attached, and OnEnable reads
    // it to know whether Init may be started again.
    disposed = true;
    StartTask(Init());
    GameState::UniverseReady.RemoveListener(this, &Cellphone::OnReady);
}

void Cellphone::OnDestroy()
{
    if (!disposed)
        GameState::UniverseReady.RemoveListener(this, &Cellphone::OnReady);
    disposed = true;
    // Packages that were never loaded are null and skipped, and the asset manager is tested
    // because it may be null by the time the screen is destroyed.
    for (const PackagePtr& package : {commonBundle, currentBundle, currentBundleNsfw})
        if (package && GameState::AssetManager)
            GameState::AssetManager->UnloadBundle(package);
}

// Each early return leaves commonBundle null, and that is the state in which OnEnable starts this
// task again.
AsyncTask Cellphone::Init()
{
    if (!GameState::AssetManager)
    {
        Log::Error("AssetManager is null");
        co_return;
    }
    const PackagePtr common = co_await GameState::AssetManager->GetBundleAsync(CommonBundle, true);
    if (!common)
    {
        Log::Warning("The phone's contact icons could not be loaded, so the list stays empty.");
        co_return;
    }
    // Stored before the list is built, because GetContactIcon gives no icon while this is null.
    commonBundle = common;
    AttachClosures();
}

// Adds entries in ascending id order. Earlier entries are not removed, so a second run would list
// each contact twice. The closures hold the id and not the contact, which is looked up afresh at
// every tap.
void Cellphone::AttachClosures()
{
    for (const short id : ContactIds())
    {
        const PhoneModel& contact = *FindContact(id);
        Node& entry = ContactPrefab.Instantiate(*contactsPanel);
        entry.SetName(contact.Name);
        entry.SetScale(1);
        contactEntries[id] = entry;
        if (id > LastEarnedContact)
            entry.At<Button>("Purchase").OnClick.AddListener(this, [this, id] { PurchaseContact(id); });
        entry.Get<Button>()->OnClick.AddListener(this, [this, id] { OpenContact(id); });
    }
    UpdateIcons();
    UpdateNotifications();
}

SpritePtr Cellphone::GetContactIcon(const PhoneModel& contact)
{
    // Returns without filling the cache, so a call made before the package arrives does not spoil
    // later ones.
    if (!commonBundle)
        return nullptr;
    if (const auto cached = contactIcons.find(contact.Id); cached != contactIcons.end())
        return cached->second;
    SpritePtr icon = commonBundle->LoadSprite("Icon_" + contact.AssetBundle);
    if (!icon)
        Log::Warning("The phone has no icon for {}", contact.Name);
    // A missing icon is cached as null too, so the warning is logged once per contact and the load
    // is not repeated.
    return contactIcons[contact.Id] = icon;
}

// Chooses in a fixed order: the download icon for an unlocked contact whose package is not cached
// yet, then the contact's own icon if the rules let it show, then the unknown one. A locked
// contact never gets the download icon.
SpritePtr Cellphone::IconFor(const PhoneModel& contact, bool unlocked)
{
    if (unlocked && GameState::AssetManager && !GameState::AssetManager->IsCached(GetBundleName(contact)))
        return DownloadIcon;
    const SpritePtr icon = ShouldShowContactIcon(contact.Id) ? GetContactIcon(contact) : nullptr;
    return icon ? icon : UnknownGirl;
}

void Cellphone::UpdateIcons()
{
    for (const auto& [id, entry] : contactEntries)
    {
        const PhoneModel* contact = FindContact(id);
        if (!entry || !contact)
            continue;
        const bool unlocked = IsUnlocked(id);
        // The promotion may come with a login that ends after the list was built.
        entry->SetActive(IsPromoted(*contact));
        entry->Get<Button>()->SetInteractable(unlocked && !contactsLocked);
        const SpritePtr icon = IconFor(*contact, unlocked);
        entry->At<Image>("Icon").SetSprite(icon);
        // The open chat's header follows its entry in the list, except that the download icon is
        // replaced by the unknown one.
        if (CurrentGirl == contact)
            At<Image>("Phone UI/Messenger/Top/Contact Icon").SetSprite(icon == DownloadIcon ? UnknownGirl : icon);
        const bool buyable = !unlocked && NeedsPurchasing(id);
        entry->At<Label>("Name").SetText(GetNameOrRequirement(unlocked, id));
        entry->At("Purchase").SetActive(buyable);
    }
}

std::string Cellphone::GetNameOrRequirement(bool unlocked, short id) const
{
    const PhoneModel* contact = FindContact(id);
    if (!contact)
        return {};
    if (!unlocked)
        return Translations::GetCellphoneRequirement(id);
    const std::string status = contact->PathPref.GetString();
    const std::vector<int> values = SplitStatus(status);
    // The number of parts also gives the place of the next element: a status of three parts makes
    // the lookup below use index 2. With one part or none the chat has not got far enough, and the
    // plain name is shown.
    const int parts = CountParts(status);
    if (parts > 1 && !values.empty())
    {
        const std::int64_t date = contact->DatePref.GetLong();
        // Only a chat that is standing still can show a requirement: one without a date, one
        // waiting for a conversation, or one whose last stored value is the end mark. A chat with
        // a message on its way keeps its name.
        const bool waiting =
            date == PhoneDate::Never || date == PhoneDate::WaitingForConversation || values.back() == PhonePrefs::Eof;
        const PhoneMessage* next = contact->MessageAt(parts - 1);
        if (waiting && next && next->NewConversation && !HasConversation(id, next->ConversationId))
            return Translations::GetCellphoneConvoRequirement(id, next->ConversationId);
    }
    return Translations::GetCellphoneName(*contact);
}

void Cellphone::UpdateNotifications()
{
    // The loop below sets each button by its unlocked state, which would switch on again the
    // entries that OpenContact has just switched off.
    if (contactsLocked)
        return;
    const Ref<Node> download = GameState::currentState->Find("Popups/Download Content Popup");
    const bool downloading = download && download->ActiveSelf();
    auto all = NotificationType::None;
    for (const short id : ContactIds())
    {
        // While the download popup is up, the open contact is passed over: its entry stays as it
        // was and its badge does not count towards the tab.
        if (downloading && CurrentGirl && CurrentGirl->Id == id)
            continue;
        const NotificationType badge = HasNotification(id).Type;
        if (const auto entry = contactEntries.find(id); entry != contactEntries.end() && entry->second)
        {
            const bool unlocked = IsUnlocked(id);
            entry->second->At<Label>("Name").SetText(GetNameOrRequirement(unlocked, id));
            entry->second->At("Notification").SetActive(badge == NotificationType::NewMessage && !NeedsPurchasing(id));
            entry->second->At("Reply").SetActive(badge == NotificationType::PendingReply);
            entry->second->Get<Button>()->SetInteractable(unlocked);
        }
        // Badges are combined as bits, so the tab's icon changes if at least one contact has
        // something to show.
        all = static_cast<NotificationType>(static_cast<int>(all) | static_cast<int>(badge));
    }
    if (const Ref<Image> tab = GameState::currentState->Find<Image>("Bottom UI/FlingsBTN/Icon"))
        tab->SetSprite(all != NotificationType::None ? CellphoneNotificationSprite : CellphoneSprite);
    // The sound depends on the lowest bit going from clear to set. If the last call had it clear
    // and this one has it set, the phone vibrates once; later calls that still find it set stay
    // silent. The setting mutes only the sound, not the icon.
    const auto has = [](NotificationType value) { return (static_cast<int>(value) & 1) != 0; };
    if (has(all) && !has(currentNotification) && !Settings::PhoneFlingNotificationsDisabled())
        Audio::Current()->PlayOnce(AudioFile::PhoneVibrate);
    currentNotification = all;
}

void Cellphone::MakeContactsInteractable()
{
    // Cleared before the refresh, since UpdateNotifications returns at once while the list is
    // locked. The refresh then switches the unlocked entries on again.
    contactsLocked = false;
    UpdateNotifications();
}

void Cellphone::PurchaseContact(short id)
{
    // The confirmation closes as it pays, and a bought contact is offered no more, so a double tap buys once.
    if (!FindContact(id) || !NeedsPurchasing(id))
        return;
    PurchasePopups::Confirm(
        ContactPrice,
        {this,
         [this, id] {
             if (const PhoneModel* bought = FindContact(id))
                 RecordContact(*bought);
         }},
        {.ItemType = std::string(ContactPurchaseType), .ItemId = "cellphone_girl_" + std::to_string(id)});
}

void Cellphone::RecordContact(const PhoneModel& contact)
{
    // Adds the contact's bit and keeps the earlier ones: 0101 with 0010 becomes 0111. It has to
    // come before UpdateIcons, whose unlock and purchase checks read this mask.
    VantrelIntegration::FlingPurchases = VantrelIntegration::FlingPurchases | ParsePhoneFling(contact.Name);
    PlayerPrefs::SetLong("VantrelFlingPurchases", static_cast<std::int64_t>(VantrelIntegration::FlingPurchases));
    UpdateIcons();
    if (const auto entry = contactEntries.find(contact.Id); entry != contactEntries.end() && entry->second)
        entry->second->At("Purchase").SetActive(false);
    if (Girls::CurrentGirl)
        Girls::Current()->UpdateRequirements(Girls::CurrentGirl);
    StoreRequests::Redraw();
    // The back-end keeps it as an owned item, so that a restore from the cloud keeps it too.
    if (VantrelClient::LoggedIn)
        VantrelClient::Instance().AwardPurchasedItem(contact.Name + "PF",
                                                     {Static, [](const VantrelResponse& reply) {
                                                          // A failure is only logged. The bit already set in
                                                          // memory and in the preferences stays, so the
                                                          // contact remains bought on this device.
                                                          if (reply.Error)
                                                              Log::Warning("The back-end did not record a contact.");
                                                      }});
    GameState::QueueQuickSave();
}

// The lock makes further taps do nothing while the package loads. LoadContact lifts it when the
// load is done, and OnDisable lifts it if the screen is hidden first.
void Cellphone::OpenContact(short id)
{
    if (!FindContact(id) || !IsUnlocked(id) || contactsLocked)
        return;
    for (const auto& [entryId, entry] : contactEntries)
        if (entry)
            entry->Get<Button>()->SetInteractable(false);
    contactsLocked = true;
    // Decoded while the contact's package loads, so that the chat's first frame does not wait for it.
    if (const SpritePtr icon = ShouldShowContactIcon(id) ? GetContactIcon(*FindContact(id)) : nullptr)
        icon->Prepare();
    StartTask(LoadContact(id));
}

AsyncTask Cellphone::LoadContact(short id)
{
    // Each opening takes its own number, and DisposeGirl raises the counter too. If this opening
    // took 5 and the chat is closed during the load, the counter stands at 6 and the task stops at
    // the comparison below.
    const int request = ++openRequest;
    // Set before the load, because LoadAssetBundle takes the contact from here and not from an
    // argument.
    CurrentGirl = FindContact(id);
    co_await LoadAssetBundle();
    if (request != openRequest || !CurrentGirl)
        co_return;
    contactsLocked = false;
    DisableReplies();
    Utilities::DestroyChildrenImmediate(*contentPanel);
    // These lists refer to bubbles of the panel just emptied, so they are cleared along with it
    // before LoadState fills the panel again.
    disabledTransforms.clear();
    unmeasured.clear();
    deferred.Clear();
    message = nullptr;
    imageIndex = 0;
    currentTime = -1;
    At<Image>("Phone UI/Messenger/Top/Contact Icon")
        .SetSprite(ShouldShowContactIcon(id) && GetContactIcon(*CurrentGirl) ? GetContactIcon(*CurrentGirl)
                                                                             : UnknownGirl);
    At<Label>("Phone UI/Messenger/Top/Name").SetText(Translations::GetCellphoneName(*CurrentGirl));
    Audio::Current()->PlayOnce(AudioFile::Select);
    InitGallery();
    LoadState();
}

// Loads the current contact's pictures, with the adult package first if that setting is on. A
// result that arrives after CurrentGirl has changed is dropped.
AsyncTask Cellphone::LoadAssetBundle()
{
    const PhoneModel* contact = CurrentGirl;
    if (!contact || !GameState::AssetManager)
        co_return;
    // The right package is already here, so calling this again, as LoadFullscreen does, finishes
    // without loading.
    if (currentBundle && currentBundle->Name().ends_with(contact->AssetBundle))
        co_return;
    if (GameState::NSFW)
    {
        const PackagePtr adult =
            co_await GameState::AssetManager->GetBundleAsync("cellphone/" + contact->AssetBundle + "_nsfw", false);
        if (CurrentGirl != contact)
            co_return;
        currentBundleNsfw = adult;
    }
    const PackagePtr art = co_await GameState::AssetManager->GetBundleAsync("cellphone/" + contact->AssetBundle, false);
    if (CurrentGirl != contact)
        co_return;
    if (!art)
        Log::Warning("The phone's pictures of {} could not be loaded.", contact->Name);
    // Stored last, because the check at the top reads it: once it is set, the adult package has
    // been tried as well. After a failed load it is null, and the next call tries again.
    currentBundle = art;
}

// With the adult setting on, an asset name of "abc" gives "cellphone/abc_nsfw", so IconFor judges
// by that package whether a download is still due.
std::string Cellphone::GetBundleName(const PhoneModel& contact)
{
    return "cellphone/" + contact.AssetBundle + (GameState::NSFW ? "_nsfw" : "");
}

// Makes as many slots as the contact has sprites, without putting pictures in them. Old slots go
// first, so those of another contact do not remain.
void Cellphone::InitGallery()
{
    Node& slots = gallery->At("Content");
    Utilities::DestroyChildrenImmediate(slots);
    for (int slot = 0; CurrentGirl && slot < CurrentGirl->SpriteCount; ++slot)
        GalleryPrefab.Instantiate(slots).SetScale(1);
}

void Cellphone::EnableMessenger()
{
    messenger->SetActive(true);
    contacts->SetActive(false);
    // OpenContact switched these buttons off; they come back on here, while the list is hidden.
    // IsUnlocked is false for an unknown id, so the contact dereferenced for the event exists.
    for (const auto& [id, entry] : contactEntries)
        if (entry && IsUnlocked(id))
        {
            entry->Get<Button>()->SetInteractable(true);
            OnUnlockedContactListed.Invoke(*FindContact(id));
        }
}

void Cellphone::OpenGallery()
{
    gallery->SetActive(true);
    galleryIcon->SetActive(false);
}

void Cellphone::Fullscreen()
{
    if (!CurrentGirl || !ShouldShowContactIcon(CurrentGirl->Id))
        return;
    StartTask(LoadFullscreen());
}

AsyncTask Cellphone::LoadFullscreen()
{
    co_await LoadAssetBundle();
    // The chat may have been closed during the wait, which leaves CurrentGirl null, or the package
    // may have failed to load.
    if (!CurrentGirl || !currentBundle)
        co_return;
    std::string name = CurrentGirl->AssetBundle;
    // Portraits are named after the asset with a capital first letter: "abc" becomes "Abc", and
    // its adult picture "AbcNSFW". The cast to unsigned char is needed because toupper is
    // undefined for negative values.
    if (!name.empty())
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    SpritePtr portrait = currentBundle->LoadSprite(name);
    // The adult picture replaces the normal one only if it is found; otherwise the normal one is
    // kept.
    if (GameState::NSFW && currentBundleNsfw)
        if (SpritePtr adult = currentBundleNsfw->LoadSprite(name + "NSFW"))
            portrait = adult;
    if (!portrait)
    {
        Log::Warning("The phone has no portrait of {}", CurrentGirl->Name);
        co_return;
    }
    ShowFullImage(portrait);
    At<Label>("Phone UI/Name/Text").SetText(Translations::GetCellphoneName(*CurrentGirl));
    At("Phone UI/Name").SetActive(true);
}

void Cellphone::ShowFullImage(const SpritePtr& sprite)
{
    fullImage->At<Image>("Image").SetSprite(sprite);
    fullImage->SetActive(true);
    galleryIcon->SetActive(false);
}

// Closes one layer per press, from the top down: full image, gallery, popups, purchase popup, and
// last the chat itself. The order matters, since a full image can lie over an open gallery.
void Cellphone::BackArrow()
{
    if (fullImage->ActiveSelf())
    {
        fullImage->SetActive(false);
        At("Phone UI/Name").SetActive(false);
        // The image may have been opened from the gallery; its icon comes back only if the gallery
        // is not still open underneath.
        galleryIcon->SetActive(!gallery->ActiveSelf());
        return;
    }
    if (gallery->ActiveSelf())
    {
        gallery->SetActive(false);
        galleryIcon->SetActive(true);
        return;
    }
    for (const std::string_view popup :
         {"Phone UI/Messenger/Vote", "Phone UI/Messenger/Vote Results", "Phone UI/Messenger/Reset Fling"})
        if (At(popup).ActiveSelf())
        {
            At(popup).SetActive(false);
            return;
        }
    if (purchasePopup->ActiveSelf())
    {
        purchasePopup->SetActive(false);
        return;
    }
    messenger->SetActive(false);
    contacts->SetActive(true);
    // Comes before the two refreshes, so that CurrentGirl is null when they run and no contact is
    // passed over as the one being downloaded.
    DisposeGirl();
    UpdateIcons();
    UpdateNotifications();
    At("Phone UI/Messenger/Status Bar/Skip Wait Ad").SetActive(false);
}

void Cellphone::DisposeGirl()
{
    // Makes a LoadContact that is still waiting give up when it resumes. LoadAssetBundle notices
    // the closing by CurrentGirl instead, which is cleared below.
    ++openRequest;
    disabledTransforms.clear();
    unmeasured.clear();
    deferred.Clear();
    message = nullptr;
    NextQueuedMessage = nullptr;
    CurrentGirl = nullptr;
    // Goes through pointers to the members, so that the reset clears the members themselves and
    // not copies of them.
    for (PackagePtr* package : {&currentBundle, &currentBundleNsfw})
    {
        if (*package && GameState::AssetManager)
            GameState::AssetManager->UnloadBundle(*package);
        package->reset();
    }
    currentTime = -1;
    imageIndex = 0;
    pendingMessage = false;
    choices.clear();
    Utilities::DestroyChildrenImmediate(*contentPanel);
}

void Cellphone::ShowOnlyContacts()
{
    messenger->SetActive(false);
    fullImage->SetActive(false);
    purchasePopup->SetActive(false);
    gallery->SetActive(false);
    galleryIcon->SetActive(true);
    contacts->SetActive(true);
}

void Cellphone::OnDisable()
{
    // Tasks stop before the chat is taken down, so none resumes on the cleared state. A stopped
    // LoadContact can no longer lift the list's lock, so it is lifted here by hand.
    StopAllTasks();
    DisposeGirl();
    contactsLocked = false;
    ShowOnlyContacts();
    for (const std::string_view path : {"Phone UI/Name", "Phone UI/Messenger/Vote", "Phone UI/Messenger/Vote Results",
                                        "Phone UI/Messenger/Reset Fling"})
        At(path).SetActive(false);
}

// Hiding the screen ends its tasks; a list that was still waiting for its icons is built on the next showing.
void Cellphone::OnEnable()
{
    // The time spent closed counts through the stored chats, not through the clock of the last frame shown.
    previousUpdateTime = Clock::UtcNow();
    // While the list shows, so that the first chat opened does not wait for the messenger's fonts.
    MeasureLineHeight();
    // Before the ready signal nothing is started here, because OnReady will start Init itself.
    // After it, a missing package means that the load failed or was cut off, and it is tried
    // again.
    if (disposed && !commonBundle)
        StartTask(Init());
    else if (commonBundle)
        UpdateIcons();
}

} // namespace heartwick
