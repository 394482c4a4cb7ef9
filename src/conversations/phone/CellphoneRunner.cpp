#include "content/telemetry/AnalyticsManager.h"
#include "conversations/phone/Cellphone.h"
#include "conversations/phone/ChatClock.h"
#include "conversations/phone/PhoneUnlock.h"
#include "conversations/phone/PhoneWorld.h"
#include "core/data/Universe.h"
#include "core/economy/PlayerResources.h"
#include "core/format/Countdown.h"
#include "core/format/Text.h"
#include "core/hub/GameState.h"
#include "core/save/Settings.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/ScrollView.h"
#include "presentation/language/Translations.h"
#include "presentation/sound/Audio.h"
#include "romance/screen/Girls.h"

namespace heartwick
{
namespace
{

using Translations::GetTranslation;

constexpr float RepliesOpenOffset = 450;
constexpr float RepliesClosedOffset = 120;
// Below the messenger's top bar and status bar, as the scene places them.
constexpr float MessagesTop = 290;
constexpr double StoryCash = 3e15;
constexpr double StoryActionCost = 800;
constexpr short StoryContact = 20;
constexpr short StoryBonusElement = 106;
constexpr short StoryActionElement = 104;
constexpr int MoneyBursts = 10;
constexpr int ParticlesPerBurst = 30;
using PhoneRules::HiddenMarker;
constexpr std::string_view SilentMarker = "PENDING";
constexpr std::string_view ReplyTimer = "Phone UI/Messenger/Status Bar/Reply Timer";
constexpr std::string_view BuyControl = "Phone UI/Messenger/Status Bar/Buy";
constexpr std::string_view Highlight = "Phone UI/Messenger/Divider/Highlight";

bool IsHiddenText(std::string_view text)
{
    return text == HiddenMarker || text == SilentMarker;
}

} // namespace

void Cellphone::Update()
{
    const DateTime now = Clock::UtcNow();
    deltaTime = static_cast<float>(std::max(0.0, (now - previousUpdateTime).TotalSeconds()));
    previousUpdateTime = now;
    if (!messenger || !messenger->ActiveSelf())
        return;
    if (holdMeasuring)
        holdMeasuring = false;
    else
    {
        FitWaitingBubbles();
        // After the measuring, so that no frame does both.
        if (unmeasured.empty())
            BuildWaitingEntries();
    }
    BuildEntriesNearView();
    CheckDisabledMessages();
    if (scrollToEnd)
    {
        scrollToEnd = false;
        At<ScrollView>("Phone UI/Messenger/Messages").SetProgress(1);
    }
    if (message && CurrentGirl)
        StepChat(deltaTime);
}

void Cellphone::StepChat(float seconds)
{
    const PhoneModel& contact = *CurrentGirl;
    const PhoneRules::ChatClock clock{.CurrentTime = currentTime, .Typing = pendingMessage, .StoredDate = [&contact] {
                                          return contact.DatePref.GetLong();
                                      }};
    const PhoneRules::ChatStep step = PhoneRules::StepChat(contact, *message, clock, seconds, PhoneWorld::Game());
    currentTime = step.CurrentTime;
    switch (step.What)
    {
    case PhoneRules::ChatStep::Kind::Still:
        return;
    case PhoneRules::ChatStep::Kind::Locked:
        return StopAtLockedConversation(step.StoreWaiting);
    case PhoneRules::ChatStep::Kind::Arrived:
        return Deliver(step.EndsHere);
    case PhoneRules::ChatStep::Kind::CountingDown:
        return ShowCountdown(step);
    }
}

void Cellphone::StopAtLockedConversation(bool storeWaiting)
{
    if (storeWaiting)
    {
        CurrentGirl->DatePref.SetLong(PhoneDate::WaitingForConversation);
        GameState::QueueSave();
    }
    ShowReplyTimer(false);
    purchasePopup->SetActive(false);
    // The reply area of a locked conversation stays closed.
    At(Highlight).SetActive(false);
    AddVotePrefab();
    message = nullptr;
    NextQueuedMessage = nullptr;
    if (const Ref<Girls> girls = Girls::Current())
        girls->CheckUnlockGirls();
}

void Cellphone::Deliver(bool endsHere)
{
    const PhoneModel& contact = *CurrentGirl;
    pendingMessage = false;
    ShowReplyTimer(false);
    purchasePopup->SetActive(false);
    const PhoneMessage& arrived = *message;
    pinups = PhoneRules::FindRelativePositionInPinups(contact, message);
    if (const PhoneModel::PhoneImage* image = arrived.AsImage())
    {
        StartTask(AddImage(image, true));
        AnalyticsManager::OnPhoneFlingUpdate(contact.Id, arrived.Id);
        Audio::Current()->PlayOnce(AudioFile::PhoneBubble);
    }
    else
    {
        YieldMessage(arrived);
        Audio::Current()->PlayOnce(AudioFile::PhoneBubble);
        StoreState(endsHere);
    }
    if (!arrived.NextMessage)
        message = nullptr;
    At<Image>(fmt::format("{}/Fill", ReplyTimer)).SetFillAmount(1);
    At<Label>(fmt::format("{}/Text", ReplyTimer)).SetText("");
    ShowPinupCounter(false);
}

void Cellphone::ShowCountdown(const PhoneRules::ChatStep& step)
{
    if (step.StartsTyping)
    {
        AddPendingMessage(step.TypingShown);
        pendingMessage = true;
    }
    if (step.TimerFill)
        At<Image>(fmt::format("{}/Fill", ReplyTimer)).SetFillAmount(*step.TimerFill);
    At<Label>(fmt::format("{}/Text", ReplyTimer))
        .SetText(Format(GetTranslation("uielement_50", "Next message:\n{0}"),
                        Utilities::CreateCountdown(TimeSpan::FromSeconds(currentTime))));
    if (!At(ReplyTimer).ActiveSelf())
        ShowReplyTimer(true);
}

void Cellphone::ShowReplyTimer(bool shown)
{
    At(ReplyTimer).SetActive(shown);
    At(BuyControl).SetActive(shown);
}

void Cellphone::Debug_SkipMessage()
{
    if (currentTime > 0)
        currentTime = 0;
}

void Cellphone::YieldReply(const PhoneMessage* element)
{
    if (!element)
    {
        StoreState(false);
        AddResetPrefab();
        AddVotePrefab();
        return;
    }
    Button& highlight = At<Button>(Highlight);
    highlight.OnClick.RemoveAllListeners();
    highlight.GetNode().SetActive(false);
    message = element;
    if (const PhoneModel::PhoneResponse* response = element->AsResponse())
    {
        const bool locked = element->NewConversation && !HasConversation(CurrentGirl->Id, element->ConversationId);
        if (!locked)
        {
            highlight.OnClick.AddListener(this, [this, response] { AddReplies(*response); });
            highlight.GetNode().SetActive(true);
        }
        return;
    }
    currentTime = element->Time;
    if (currentTime > 0)
    {
        NextQueuedMessage = element;
        ShowReplyTimer(true);
    }
}

void Cellphone::YieldMessage(const PhoneMessage& element)
{
    AddMessage(element, true);
    NextQueuedMessage = element.NextMessage;
    YieldReply(element.NextMessage);
    ShowAdButton(true);
}

int Cellphone::LastNonZeroChoice() const
{
    for (auto value = choices.rbegin(); value != choices.rend(); ++value)
        if (*value != 0)
            return *value;
    return 0;
}

void Cellphone::AddMessage(const PhoneMessage& element, bool fromGirl)
{
    if (fromGirl)
    {
        AnalyticsManager::OnPhoneFlingUpdate(CurrentGirl->Id, element.Id);
        if (contentPanel->ChildCount() > 0)
            if (Node& last = contentPanel->Child(contentPanel->ChildCount() - 1); Contains(last.Name(), "Pending"))
                last.DestroyNow();
    }
    if (element.NewConversation)
        AddDivider();
    if (fromGirl)
        choices.push_back(0);
    const Prefab& prefab = fromGirl ? GirlMessage : ReplyMessage;
    const bool shown = !IsHiddenText(element.Message);
    std::string text = element.GetTranslatedMessage(*CurrentGirl);
    if (fromGirl && element.HasAlternateMessage() && LastNonZeroChoice() == -2)
        text = element.GetTranslatedAlternateMessage(*CurrentGirl);
    if (measureLater)
    {
        // A replayed bubble is built later, if it is far up the chat; until it is measured it has a rough size.
        const auto known = bubbleSizes.find(text);
        const bool measured = known != bubbleSizes.end();
        Node& standIn = deferred.Add(*contentPanel, prefab, measured ? known->second.y : RoughBubbleHeight(text), shown,
                                     text, [this, text](Node& bubble) { ShowBubbleText(bubble, text); });
        if (!measured)
            unmeasured.emplace_back(standIn);
    }
    else
    {
        Node& bubble = prefab.Instantiate(*contentPanel);
        bubble.SetScale(1);
        bubble.SetActive(shown);
        ShowBubbleText(bubble, text);
        FitBubble(bubble);
    }
    scrollToEnd = true;

    if (fromGirl && CurrentGirl->Id == StoryContact && element.Id == StoryBonusElement && !GameState::VaruzaPFTrigger)
    {
        PlayerResources::SetCash(PlayerResources::Cash() + StoryCash);
        GameState::VaruzaPFTrigger = true;
        if (GameState::currentState)
        {
            StartTask(SpawnMoneyParticles());
            Audio::Current()->PlayOnce(AudioFile::CashMachine);
        }
    }
}

void Cellphone::AddDivider()
{
    const auto setup = [text = GetTranslation("uielement_553", "New conversation")](Node& divider) {
        divider.At<Label>("Text (1)").SetText(text);
    };
    if (measureLater)
    {
        deferred.Add(*contentPanel, ConversationDivider, deferred.PrefabHeight(*contentPanel, ConversationDivider),
                     true, std::nullopt, setup);
        return;
    }
    Node& divider = ConversationDivider.Instantiate(*contentPanel);
    divider.SetScale(1);
    setup(divider);
}

// A bubble's text shows once the bubble comes near the window.
void Cellphone::ShowBubbleText(Node& bubble, const std::string& text)
{
    disabledTransforms.emplace_back(bubble);
    bubble.At<Label>("Background/Text").SetText(text);
}

void Cellphone::AddReplies(const PhoneModel::PhoneResponse& response)
{
    if (message != &response)
        return;
    Node& area = At("Phone UI/Messenger/Reply");
    const bool single = response.Response2.Message.empty();
    area.At("Action").SetActive(single);
    area.At("Reply 1").SetActive(!single);
    area.At("Reply 2").SetActive(!single);
    area.At("Divider/Text").SetActive(!single);
    const auto bind = [this](Node& button, auto handler) {
        Trigger& onClick = button.Get<Button>()->OnClick;
        onClick.RemoveAllListeners();
        onClick.AddListener(this, handler);
    };
    if (single)
    {
        const PhoneMessage& action = response.Response1;
        area.At<Label>("Action/Text")
            .SetText(GameState::NSFW && !action.MessageNSFW.empty() ? action.MessageNSFW : action.Message);
        bind(area.At("Action"), [this, &response] { OnAction(response); });
    }
    else
    {
        area.At<Label>("Reply 1/Text").SetText(response.Response1.GetTranslatedMessage(*CurrentGirl));
        area.At<Label>("Reply 2/Text").SetText(response.Response2.GetTranslatedMessage(*CurrentGirl));
        bind(area.At("Reply 1"), [this, &response] { OnReply(response, false); });
        bind(area.At("Reply 2"), [this, &response] { OnReply(response, true); });
    }
    SetBottomOffset(RepliesOpenOffset);
    area.SetActive(true);
    At("Phone UI/Messenger/Divider").SetActive(false);
}

// The messages hang from the status bar; only their lower edge moves, to make room for the replies.
void Cellphone::SetBottomOffset(float offset)
{
    Node& messages = At("Phone UI/Messenger/Messages");
    messages.SetSizeDelta({messages.SizeDelta().x, -(offset + MessagesTop)});
    messages.SetAnchoredPosition({messages.AnchoredPosition().x, (offset - MessagesTop) / 2});
    scrollToEnd = true;
}

void Cellphone::DisableReplies()
{
    SetBottomOffset(RepliesClosedOffset);
    At("Phone UI/Messenger/Reply").SetActive(false);
    At("Phone UI/Messenger/Divider").SetActive(true);
    At(Highlight).SetActive(false);
}

void Cellphone::OnReply(const PhoneModel::PhoneResponse& response, bool second)
{
    if (message != &response || !CurrentGirl)
        return;
    AddMessage(second ? response.Response2 : response.Response1, false);
    choices.push_back(second ? -2 : -1);
    Audio::Current()->PlayOnce(AudioFile::PhoneBubble);
    DisableReplies();
    YieldReply(response.NextMessage);
    AnalyticsManager::OnPhoneFlingUpdate(CurrentGirl->Id, response.Id);
    StoreState(false);
    ShowAdButton(false);
}

void Cellphone::OnAction(const PhoneModel::PhoneResponse& response)
{
    if (message != &response || !CurrentGirl)
        return;
    if (CurrentGirl->Id == StoryContact && response.Id == StoryActionElement && !GameState::VaruzaPFTrigger)
        PlayerResources::SetCash(std::max(0.0, PlayerResources::Cash() - StoryActionCost));
    choices.push_back(-1);
    Audio::Current()->PlayOnce(AudioFile::PhoneBubble);
    DisableReplies();
    YieldReply(response.NextMessage);
    AnalyticsManager::OnPhoneFlingUpdate(CurrentGirl->Id, response.Id);
    StoreState(false);
}

void Cellphone::AddPendingMessage(bool active)
{
    Node& typing = PendingMessage.Instantiate(*contentPanel);
    typing.SetScale(1);
    typing.SetActive(active);
    scrollToEnd = true;
}

SpritePtr Cellphone::FindSprite(const std::string& name) const
{
    if (GameState::NSFW && currentBundleNsfw)
        if (SpritePtr adult = currentBundleNsfw->LoadSprite(name + "nsfw"))
            return adult;
    return currentBundle ? currentBundle->LoadSprite(name) : nullptr;
}

SpritePtr Cellphone::FindChatSprite(const std::string& name) const
{
    // A package may hold a copy made at the size a bubble shows it; older ones have only the full picture.
    const auto copyOrFull = [](const Package& package, const std::string& picture) {
        SpritePtr copy = package.LoadSprite(picture + std::string(ChatCopySuffix));
        return copy ? copy : package.LoadSprite(picture);
    };
    if (GameState::NSFW && currentBundleNsfw)
        if (SpritePtr adult = copyOrFull(*currentBundleNsfw, name + "nsfw"))
            return adult;
    return currentBundle ? copyOrFull(*currentBundle, name) : nullptr;
}

bool Cellphone::ShowPicture(const PhoneModel::PhoneImage& image)
{
    const std::string& name = image.SpriteName2 && LastNonZeroChoice() == -2 ? *image.SpriteName2 : image.SpriteName1;
    const SpritePtr sprite = FindSprite(name);
    if (!sprite)
    {
        Log::Warning("Could not load sprite {}", name);
        return false;
    }
    const SpritePtr shown = FindChatSprite(name);
    // Decoded while the rest of the chat is built.
    shown->Prepare();
    const Prefab& prefab = image.FromPlayer ? PlayerImageMessage : ImageMessage;
    const auto setup = [this, shown, sprite](Node& bubble) {
        Image& picture = bubble.At<Image>("Background/Image");
        picture.SetSprite(shown);
        picture.GetNode().Get<Button>()->OnClick.AddListener(this, [this, sprite] { ShowFullImage(sprite); });
    };
    if (measureLater)
        deferred.Add(*contentPanel, prefab, deferred.PrefabHeight(*contentPanel, prefab), true, std::nullopt, setup);
    else
    {
        Node& bubble = prefab.Instantiate(*contentPanel);
        bubble.SetScale(1);
        setup(bubble);
    }
    scrollToEnd = true;

    Node& slots = gallery->At("Content");
    if (imageIndex >= slots.ChildCount())
        return true;
    Node& slot = slots.Child(imageIndex++);
    slot.At<Image>("Image").SetSprite(sprite);
    slot.At("Locked").SetActive(false);
    slot.Get<Button>()->OnClick.AddListener(this, [this, sprite] { ShowFullImage(sprite); });
    slot.Get<Button>()->SetInteractable(true);
    return true;
}

AsyncTask Cellphone::AddImage(const PhoneModel::PhoneImage* image, bool storeState)
{
    co_await LoadAssetBundle();
    if (!CurrentGirl || message != image)
        co_return;
    if (!ShowPicture(*image))
        co_return;
    choices.push_back(0);
    if (storeState)
    {
        YieldReply(image->NextMessage);
        StoreState(!image->NextMessage);
        UpdateIcons();
    }
}

void Cellphone::StoreState(bool endOfFling)
{
    if (!CurrentGirl)
        return;
    CurrentGirl->DatePref.SetLong(PhoneRules::EncodeDate(Clock::UtcNow()));
    std::string text;
    for (const int value : choices)
        text += std::to_string(value) + "`";
    text += std::to_string(endOfFling ? Eof : static_cast<int>(std::ceil(std::max(0.0, currentTime))));
    CurrentGirl->PathPref.SetString(text);
    GameState::QueueSave();
    CheckPhoneUnlock(*GameState::currentState);
}

AsyncTask Cellphone::SpawnMoneyParticles()
{
    if (!particles || !GetNode().ActiveInHierarchy() || Settings::ParticlesDisabled())
        co_return;
    particles->Play();
    for (int burst = 0; burst < MoneyBursts; ++burst)
    {
        co_await Seconds{0.1f};
        if (particles)
            particles->Emit(ParticlesPerBurst);
    }
}

void Cellphone::ShowPinupCounter(bool beforeDelivery)
{
    const PhoneRules::PinupCounter counter = PhoneRules::CountToNextPicture(pinups, beforeDelivery);
    const bool locked = message && message->NewConversation && CurrentGirl &&
                        !HasConversation(CurrentGirl->Id, message->ConversationId);
    const bool shown = counter.Shown && !(beforeDelivery && locked);
    At("Phone UI/Messenger/Status Bar/Progress").SetActive(shown);
    At("Phone UI/Messenger/Status Bar/Image").SetActive(shown);
    if (!shown)
        return;
    At<Label>("Phone UI/Messenger/Status Bar/Progress/Text").SetText(Format("{0}/{1}", counter.Done, counter.Total));
    At<Image>("Phone UI/Messenger/Status Bar/Progress/Fill")
        .SetFillAmount(static_cast<float>(counter.Done) / static_cast<float>(counter.Total));
}

} // namespace heartwick
