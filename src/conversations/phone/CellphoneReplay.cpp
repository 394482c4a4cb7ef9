#include "content/backend/AdOffers.h"
#include "content/backend/NotificationData.h"
#include "content/integration/VantrelIntegration.h"
#include "conversations/phone/Cellphone.h"
#include "core/data/Universe.h"
#include "core/economy/AdRewards.h"
#include "core/format/Text.h"
#include "core/hub/Diamonds.h"
#include "core/hub/GameState.h"
#include "core/save/Settings.h"
#include "core/time/ServerClock.h"
#include "presentation/language/TextBuilders.h"
#include "presentation/screens/PurchasePopups.h"
#include "presentation/sound/Audio.h"

namespace heartwick
{
namespace
{

constexpr std::string_view AdSkipsKey = "PhoneAdSkips";
constexpr int ForgetAdSkipsAfterHours = 120;
constexpr int AdWarningSeconds = 300;
constexpr short BusiestContact = 1;
constexpr int BusiestContactEntries = 208;

std::vector<short> RecordedAdSkips()
{
    std::vector<short> ids;
    const std::string record = PlayerPrefs::GetString(AdSkipsKey, "");
    if (record.empty())
        return ids;
    for (const std::string& part : Split(record, '`'))
        if (const auto id = ParseNumber<std::int16_t>(part))
            ids.push_back(*id);
    return ids;
}

void WriteAdSkips(const std::vector<short>& ids)
{
    std::string record;
    for (const short id : ids)
        record += (record.empty() ? "" : "`") + std::to_string(id);
    PlayerPrefs::SetString(AdSkipsKey, record);
}

} // namespace

void Cellphone::LoadState()
{
    previousUpdateTime = Clock::UtcNow();
    currentGirlSeenAd = AdSkipsSeen() > 0;
    const std::int64_t date = CurrentGirl->DatePref.GetLong();
    if (date == PhoneDate::Never)
    {
        choices.clear();
        YieldReply(CurrentGirl->FirstMessage);
        // The status bar still holds the last chat's counter until this one's is shown.
        pinups = PhoneRules::FindRelativePositionInPinups(*CurrentGirl, message);
        ShowPinupCounter(true);
        EnableMessenger();
        return;
    }
    const DateTime lastOpened =
        date == PhoneDate::WaitingForConversation ? Clock::UtcNow() : PhoneRules::DecodeDate(date);
    StartTask(ReplayConversation(lastOpened, CurrentGirl->PathPref.GetString()));
}

AsyncTask Cellphone::ReplayConversation(DateTime lastOpened, std::string status)
{
    const PhoneModel& contact = *CurrentGirl;
    const DateTime now = Clock::UtcNow();
    if (lastOpened > now)
    {
        // A clock that was set back: the wait counts from now.
        lastOpened = now;
        contact.DatePref.SetLong(PhoneRules::EncodeDate(now));
        GameState::QueueSave();
    }
    const PhoneRules::ReplayPlan plan =
        PhoneRules::PlanReplay(contact, status, (now - lastOpened).TotalSeconds(),
                               [id = contact.Id](int conversation) { return HasConversation(id, conversation); });

    choices.clear();
    measureLater = true;
    for (const PhoneRules::ReplayStep& step : plan.Steps)
    {
        using Kind = PhoneRules::ReplayStep::Kind;
        if (step.What == Kind::Picture)
        {
            // A picture that can't be found is logged; its slot still counts, so the saved replies stay in place.
            ShowPicture(*step.Element->AsImage());
            choices.push_back(0);
            continue;
        }
        if (step.What != Kind::Action)
            AddMessage(*step.Element, step.What == Kind::Message);
        if (step.What != Kind::Message)
            choices.push_back(step.What == Kind::Reply2 ? -2 : -1);
    }
    measureLater = false;
    // What the view shows is measured at once, and twice the view is built, for a first fling upwards; the next
    // frame measures on from there, keeping what shows in place.
    const float view = At("Phone UI/Messenger/Messages").Size().y;
    FitNewestBubbles(view);
    BuildNewestEntries(2 * view);
    currentTime = plan.CurrentTime;
    message = plan.Waited;

    if (!message)
        YieldReply(contact.FirstMessage);
    else if (plan.Ended)
    {
        ShowReplyTimer(false);
        NextQueuedMessage = message;
        AddResetPrefab();
        AddVotePrefab();
        // A last element that came while the screen was closed ends the chat now.
        if (!plan.StoredEnd)
            StoreState(true);
    }
    else
    {
        // The last element waits like any other, so that a chat closed just before it still ends.
        if (currentTime <= 0 && message->Time != -3)
        {
            const PhoneMessage* waited = message;
            YieldReply(waited);
            ShowReplyTimer(false);
            StoreState(waited->NewConversation && !HasConversation(contact.Id, waited->ConversationId));
        }
        else
            NextQueuedMessage = message;
        if (currentTime < 0)
            currentTime = 0;
    }

    pinups = PhoneRules::FindRelativePositionInPinups(contact, message);
    ShowPinupCounter(true);

    if (contact.Id == BusiestContact && contentPanel->ChildCount() == BusiestContactEntries)
    {
        ShowReplyTimer(false);
        YieldReply(message);
    }
    co_await EndOfFrame{};
    ShowAdButton(false);
    holdMeasuring = true;
    EnableMessenger();
}

void Cellphone::ResetCurrentGirl()
{
    if (!CurrentGirl)
        return;
    choices.clear();
    StoreState(false);
    At("Phone UI/Messenger/Reset Fling").SetActive(false);
    At<Image>("Phone UI/Messenger/Top/Contact Icon").SetSprite(UnknownGirl);
    PhoneModel* contact = CurrentGirl;
    StopAllTasks();
    DisposeGirl();
    CurrentGirl = contact;
    DisableReplies();
    InitGallery();
    StartTask(ReplayConversation(Clock::UtcNow(), ""));
    UpdateIcons();
}

void Cellphone::Purchase()
{
    if (!message || message->AsResponse() || currentTime <= 0)
        return;
    ConfirmCellphonePurchase(PhoneRules::SkipPrice(static_cast<float>(currentTime)), message);
}

void Cellphone::ConfirmCellphonePurchase(int diamonds, const PhoneMessage* waited)
{
    if (diamonds < 0 || !CurrentGirl)
        return;
    Node& popup = *purchasePopup;
    popup.At<Label>("Dialog/Buy Button/Cost").SetText(std::to_string(diamonds));
    Trigger& onClick = popup.At<Button>("Dialog/Buy Button").OnClick;
    onClick.RemoveAllListeners();
    onClick.AddListener(this, [this, diamonds, waited, id = CurrentGirl->Id] {
        purchasePopup->SetActive(false);
        PurchasePopups::Confirm(diamonds,
                                {this,
                                 [this, diamonds, waited] {
                                     // It came while the player was paying: the diamonds go back.
                                     if (message != waited || currentTime <= 0)
                                         Utilities::AwardDiamonds(diamonds, false);
                                     else
                                         currentTime = 0;
                                 }},
                                {.ItemType = "purchase_phone_fling", .ItemId = "cellphone_girl_" + std::to_string(id)});
    });
    popup.SetActive(true);
}

int Cellphone::AdSkipsSeen() const
{
    if (!CurrentGirl)
        return 0;
    const std::vector<short> ids = RecordedAdSkips();
    return static_cast<int>(std::ranges::count(ids, CurrentGirl->Id));
}

int Cellphone::DelayToShowAdWithDeviation() const
{
    return std::max(0, VantrelIntegration::AdsConfig().PhoneMessageDelayToShowAd * 3600) - AdWarningSeconds;
}

int Cellphone::AdsAvailable() const
{
    if (currentTime == 0)
        return 0;
    const AdsConfig& config = VantrelIntegration::AdsConfig();
    const int left = config.PhoneMaxNumberOfAdsPerSkip - AdSkipsSeen();
    if (currentTime > 0 && currentTime < config.PhoneMaxSkipTimeInHours * 3600.0 && left >= 2)
        return 1;
    return left;
}

void Cellphone::ShowAdButton(bool fromNewMessage)
{
    Node& control = At("Phone UI/Messenger/Status Bar/Skip Wait Ad");
    const bool wasShown = control.ActiveSelf();
    control.SetActive(false);
    if (fromNewMessage && currentGirlSeenAd)
        EraseCurrentGirlFromPrefs();
    // Without an ad service there is nothing to watch.
    if (!AdOffers::Current().ServiceUp || Settings::AdsDisabled() || currentTime <= 0)
        return;
    const AdsConfig& config = VantrelIntegration::AdsConfig();
    if (AdSkipsSeen() >= config.PhoneMaxNumberOfAdsPerSkip || currentTime < DelayToShowAdWithDeviation())
        return;
    if ((GameState::currentState->PhoneFlingAdCooldownTime - Utilities::ServerNow()).TotalSeconds() >
        config.PhoneMaxAdsPerHour * 3600.0)
        return;
    control.SetActive(true);
    control.At("Unlock System").SetActive(!wasShown);
}

void Cellphone::EraseAdPrefs()
{
    if (!GameState::currentState)
        return;
    if ((GameState::currentState->PhoneFlingAdCooldownTime - Utilities::ServerNow()).TotalSeconds() >
        ForgetAdSkipsAfterHours * 3600.0)
        PlayerPrefs::DeleteKey(AdSkipsKey);
}

void Cellphone::EraseCurrentGirlFromPrefs()
{
    currentGirlSeenAd = false;
    std::vector<short> ids = RecordedAdSkips();
    if (ids.empty() || !CurrentGirl)
        return;
    std::erase(ids, CurrentGirl->Id);
    WriteAdSkips(ids);
}

void Cellphone::CacheCurrentGirl()
{
    CurrentGirlCached = CurrentGirl;
}

void Cellphone::TimeSkipAd()
{
    if (!CurrentGirlCached)
        return;
    DateTime& cooldown = GameState::currentState->PhoneFlingAdCooldownTime;
    if (cooldown < Utilities::ServerNow())
        cooldown = Utilities::ServerNow();
    cooldown = cooldown + TimeSpan::FromHours(1);
    std::vector<short> ids = RecordedAdSkips();
    ids.push_back(CurrentGirlCached->Id);
    WriteAdSkips(ids);
    const double cut = std::min(currentTime, VantrelIntegration::AdsConfig().PhoneMaxSkipTimeInHours * 3600.0);
    currentTime -= cut;
    TimeSkipped = static_cast<float>(cut);
    StoreState(false);
    ShowAdButton(false);
    CurrentGirlCached = nullptr;
}

void Cellphone::TimeSkip(float seconds)
{
    for (const PhoneModel& contact : Universe::CellphoneGirls())
    {
        const std::int64_t date = contact.DatePref.GetLong();
        if (date == PhoneDate::Never || date == PhoneDate::WaitingForConversation)
            continue;
        contact.DatePref.SetLong(PhoneRules::EncodeDate(PhoneRules::DecodeDate(date) - TimeSpan::FromSeconds(seconds)));
    }
}

namespace
{

void PayPhoneTimeSkip(AdReward& reward)
{
    Cellphone::TimeSkip(reward.SkipSeconds);
}

[[maybe_unused]] const bool paysPhoneTimeSkips = AdRewards::Register(AdType::Skip30Minutes, &PayPhoneTimeSkip);

} // namespace

std::vector<NotificationData> Cellphone::GetPhoneFlingNotifications()
{
    std::vector<NotificationData> reminders;
    for (const PhoneModel& contact : Universe::CellphoneGirls())
    {
        if (!IsUnlocked(contact.Id))
            continue;
        const std::string status = contact.PathPref.GetString();
        const std::optional<PhoneRules::Reminder> reminder =
            PhoneRules::PlanReminder(contact, status, contact.DatePref.GetLong(), HasNotification(contact.Id));
        if (!reminder)
            continue;
        NotificationData data;
        data.NotificationType = MobileNotificationType::PhoneFlingNewText;
        data.ID = contact.Id;
        data.Title = contact.Name;
        data.Text = reminder->Next->AsImage() ? contact.Name + " has sent you an image."
                                              : reminder->Next->GetTranslatedMessage(contact);
        data.Subtitle = data.Text;
        data.FireTime = reminder->FireTimeUtc + Clock::LocalOffset();
        data.LargeIcon = ShouldShowContactIcon(contact.Id) ? "icon_" + ToLower(contact.AssetBundle) : "icon_locked";
        reminders.push_back(std::move(data));
    }
    return reminders;
}

} // namespace heartwick
