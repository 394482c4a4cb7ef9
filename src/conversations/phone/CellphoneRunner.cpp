#include "content/backend/VantrelClient.h"
#include "content/integration/VantrelIntegration.h"
#include "content/telemetry/AnalyticsManager.h"
#include "conversations/phone/Cellphone.h"
#include "core/data/Universe.h"
#include "core/economy/PlayerResources.h"
#include "core/format/Countdown.h"
#include "core/format/Text.h"
#include "core/hub/GameState.h"
#include "core/save/Settings.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/ScrollView.h"
#include "presentation/language/TextBuilders.h"
#include "presentation/language/Translations.h"
#include "presentation/navigation/PanelScript.h"
#include "presentation/navigation/StoreRequests.h"
#include "presentation/sound/Audio.h"
#include "progression/achievements/Achievements.h"
#include "progression/events/EventData.h"
#include "progression/events/TaskManager.h"
#include "progression/polls/Voting.h"
#include "romance/models/BoyModel.h"
#include "romance/screen/Girls.h"

namespace heartwick
{
namespace
{

using Translations::GetTranslation;

constexpr double TypingSeconds = 4;
constexpr float LineHeight = 63;
constexpr float BubblePadding = 105;
constexpr float BubbleSidePadding = 84;
constexpr float RepliesOpenOffset = 450;
constexpr float RepliesClosedOffset = 120;
// Below the messenger's top bar and status bar, as the scene places them.
constexpr float MessagesTop = 290;
// Bubble texts are drawn once they come within this window of the messages' centre.
constexpr float VisibleBelow = -925;
constexpr float VisibleAbove = 650;
// A bubble outside the window is measured in the frames after it was added, this many a frame.
constexpr int BubblesFittedPerFrame = 20;
// Entries of a replayed chat that are out of reach are built in the frames after it opened, this many a frame.
constexpr int EntriesBuiltPerFrame = 20;
// Roughly the characters of a line, for the size of a bubble that is not measured yet.
constexpr float EstimatedLineLength = 30;
constexpr double StoryCash = 3e15;
constexpr double StoryActionCost = 800;
constexpr short StoryContact = 20;
constexpr short StoryBonusElement = 106;
constexpr short StoryActionElement = 104;
constexpr int MoneyBursts = 10;
constexpr int ParticlesPerBurst = 30;
constexpr std::string_view HiddenMarker = "INACTIVE";
constexpr std::string_view SilentMarker = "PENDING";
constexpr std::string_view ReplyTimer = "Phone UI/Messenger/Status Bar/Reply Timer";
constexpr std::string_view BuyControl = "Phone UI/Messenger/Status Bar/Buy";
constexpr std::string_view Highlight = "Phone UI/Messenger/Divider/Highlight";

bool IsHiddenText(std::string_view text)
{
    return text == HiddenMarker || text == SilentMarker;
}

bool IsPhoneOfEventCharacter(short contactId, const BoyModel& boy)
{
    return IsAnyOf(boy.GirlType, GirlType::LTE | GirlType::MobileEdgeCase) && boy.PhoneId == contactId;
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
    if (message->NewConversation && !HasConversation(contact.Id, message->ConversationId))
    {
        if (contact.DatePref.GetLong() != PhoneDate::WaitingForConversation)
        {
            contact.DatePref.SetLong(PhoneDate::WaitingForConversation);
            GameState::QueueSave();
        }
        ShowReplyTimer(false);
        purchasePopup->SetActive(false);
        // The reply area of a locked conversation stays closed.
        At(Highlight).SetActive(false);
        AddVotePrefab();
        message = nullptr;
        NextQueuedMessage = nullptr;
        if (const Ref<Girls> girls = GameState::GetGirlScreen())
            girls->CheckUnlockGirls();
        return;
    }
    if (currentTime < 0 || message->AsResponse())
        return;
    currentTime -= seconds;
    if (currentTime > 0 && currentTime < TypingSeconds && !pendingMessage && !message->AsImage())
    {
        AddPendingMessage(message->Message != HiddenMarker);
        pendingMessage = true;
    }
    if (currentTime < 0)
    {
        pendingMessage = false;
        ShowReplyTimer(false);
        purchasePopup->SetActive(false);
        const PhoneMessage& arrived = *message;
        pinups = PhoneRules::FindRelativePositionInPinups(contact, message);
        const PhoneMessage* next = arrived.NextMessage;
        if (const PhoneModel::PhoneImage* image = arrived.AsImage())
        {
            StartTask(AddImage(image, true));
            AnalyticsManager::OnPhoneFlingUpdate(contact.Id, arrived.Id);
            GameState::GetAudio()->PlayOnce(AudioFile::PhoneBubble);
        }
        else
        {
            YieldMessage(arrived);
            GameState::GetAudio()->PlayOnce(AudioFile::PhoneBubble);
            const bool locked =
                message && message->NewConversation && !HasConversation(contact.Id, message->ConversationId);
            StoreState(!next || locked);
        }
        if (!next)
            message = nullptr;
        At<Image>(std::string(ReplyTimer) + "/Fill").SetFillAmount(1);
        At<Label>(std::string(ReplyTimer) + "/Text").SetText("");
        ShowPinupCounter(false);
        return;
    }
    if (message->Time > 0)
        At<Image>(std::string(ReplyTimer) + "/Fill").SetFillAmount(static_cast<float>(1 - currentTime / message->Time));
    At<Label>(std::string(ReplyTimer) + "/Text")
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

float Cellphone::BubbleHeight(const std::string& text, float& width)
{
    // Measuring is the costly part of opening a long chat, and a reopened chat shows the same texts.
    if (const auto known = bubbleSizes.find(text); known != bubbleSizes.end())
    {
        width = known->second.x;
        return known->second.y;
    }
    if (lineHeight <= 0)
    {
        HiddenMessage->SetText("A");
        lineHeight = std::max(1.0f, HiddenMessage->PreferredHeight());
    }
    HiddenMessage->SetText(text);
    const float textWidth = HiddenMessage->GetNode().Size().x;
    const int lines = std::max(1, static_cast<int>(std::lround(HiddenMessage->PreferredHeight() / lineHeight)));
    // A short text gets a bubble of its own width; a longer one wraps at the widest.
    width = (lines > 1 ? textWidth : std::min(textWidth, HiddenMessage->PreferredWidth())) + BubbleSidePadding;
    const float height = static_cast<float>(lines) * LineHeight + BubblePadding;
    bubbleSizes.emplace(text, Vec2{width, height});
    return height;
}

void Cellphone::FitBubble(Node& bubble)
{
    float width = 0;
    // A stand-in has only its height; its bubble takes the width from the measure when it is built.
    if (const std::string* text = deferred.TextOf(bubble))
    {
        bubble.SetSize({bubble.Size().x, BubbleHeight(*text, width)});
        return;
    }
    const float height = BubbleHeight(bubble.At<Label>("Background/Text").Text(), width);
    bubble.SetSize({bubble.Size().x, height});
    Node& background = bubble.At("Background");
    background.SetSize({width, background.Size().y});
}

void Cellphone::FitNewestBubbles(float reach)
{
    if (unmeasured.empty())
        return;
    float below = 0;
    for (int index = contentPanel->ChildCount() - 1; index >= 0 && below < reach && !unmeasured.empty(); --index)
    {
        Node& entry = contentPanel->Child(index);
        if (unmeasured.back() == &entry)
        {
            FitBubble(entry);
            unmeasured.pop_back();
        }
        below += entry.Size().y;
    }
}

// A bubble above the view that grows pushes the rest down, so the view moves with it and what shows stays put.
void Cellphone::FitWaitingBubbles()
{
    if (unmeasured.empty())
        return;
    ScrollView& view = At<ScrollView>("Phone UI/Messenger/Messages");
    const float viewTop = view.GetNode().WorldRect().Max.y;
    float grown = 0;
    for (int fitted = 0; fitted < BubblesFittedPerFrame && !unmeasured.empty(); ++fitted)
    {
        const Ref<Node> bubble = unmeasured.back();
        unmeasured.pop_back();
        if (!bubble)
            continue;
        const bool above = bubble->WorldRect().Min.y >= viewTop;
        const float before = bubble->Size().y;
        FitBubble(*bubble);
        if (above)
            grown += bubble->Size().y - before;
    }
    if (grown != 0 && !scrollToEnd)
        view.SetOffset(view.Offset() + grown);
}

Node& Cellphone::BuildEntry(Node& standIn)
{
    const auto waiting =
        std::ranges::find_if(unmeasured, [&standIn](const Ref<Node>& node) { return node == &standIn; });
    const bool bubble = deferred.TextOf(standIn) != nullptr;
    Node& built = deferred.Build(standIn);
    if (waiting != unmeasured.end())
        *waiting = built;
    else if (bubble)
        FitBubble(built);
    return built;
}

// The entries that end a replayed chat are built at once, as far up as `reach` above its end.
void Cellphone::BuildNewestEntries(float reach)
{
    float below = 0;
    for (int index = contentPanel->ChildCount() - 1; index >= 0 && below < reach && !deferred.Empty(); --index)
    {
        Node& entry = contentPanel->Child(index);
        below += (deferred.Holds(entry) ? BuildEntry(entry) : entry).Size().y;
    }
}

// Within a view's height of what shows, an entry is built before the player can see it, however fast the list moves.
void Cellphone::BuildEntriesNearView()
{
    if (deferred.Empty())
        return;
    // Compared in the list's own space, where a stand-in's place is its position.
    const Rect window = contentPanel->LocalToWorld().Inverse().Bounds(At("Phone UI/Messenger/Messages").WorldRect());
    const float margin = window.Size().y;
    const Node* first = contentPanel->ChildCount() > 0 ? &contentPanel->Child(0) : nullptr;
    const auto near = [&](const Node& standIn) {
        // Not laid out yet, or taking no room.
        if (!standIn.ActiveSelf() || (standIn.AnchoredPosition().y == 0 && &standIn != first))
            return false;
        const Vec2 position = standIn.LocalPosition();
        const Rect area = standIn.LocalRect();
        return area.Max.y + position.y > window.Min.y - margin && area.Min.y + position.y < window.Max.y + margin;
    };
    for (const Ref<Node>& standIn : deferred.Newest(std::numeric_limits<int>::max(), near))
        if (standIn)
            BuildEntry(*standIn);
}

void Cellphone::BuildWaitingEntries()
{
    for (const Ref<Node>& standIn : deferred.Newest(EntriesBuiltPerFrame))
        if (standIn)
            BuildEntry(*standIn);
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
        const float lines = std::max(1.0f, std::ceil(static_cast<float>(text.size()) / EstimatedLineLength));
        Node& standIn =
            deferred.Add(*contentPanel, prefab, measured ? known->second.y : lines * LineHeight + BubblePadding, shown,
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
            GameState::GetAudio()->PlayOnce(AudioFile::CashMachine);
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
    GameState::GetAudio()->PlayOnce(AudioFile::PhoneBubble);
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
    GameState::GetAudio()->PlayOnce(AudioFile::PhoneBubble);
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
    GameState::currentState->CheckCellphoneUnlock();
}

void Cellphone::CheckDisabledMessages()
{
    if (disabledTransforms.empty())
        return;
    const Node& view = At("Phone UI/Messenger/Messages");
    const Affine toView = view.LocalToWorld().Inverse();
    std::erase_if(disabledTransforms, [&](const Ref<Node>& bubble) {
        if (!bubble)
            return true;
        if (bubble->AnchoredPosition().y == 0 && bubble->SiblingIndex() > 0)
            return false;
        const Rect area = toView.Bounds(bubble->WorldRect());
        if (area.Max.y > VisibleBelow && area.Min.y < VisibleAbove)
        {
            // Scrolled to before the measuring came to it.
            if (const auto waiting = std::ranges::find(unmeasured, bubble); waiting != unmeasured.end())
            {
                FitBubble(*bubble);
                unmeasured.erase(waiting);
            }
            if (const Ref<Node> text = bubble->Find("Background/Text"))
                text->SetActive(true);
            return true;
        }
        return false;
    });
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

void Cellphone::AddResetPrefab()
{
    for (const BoyModel& boy : Universe::Boys())
        if (IsPhoneOfEventCharacter(CurrentGirl->Id, boy))
        {
            AddLTEPrefab(boy);
            return;
        }
    Node& entry = ResetPrefab.Instantiate(*contentPanel);
    entry.SetScale(1);
    scrollToEnd = true;
    entry.At<Label>("Reset Button/Text").SetText(GetTranslation("uielement_510", "Reset"));
    entry.At<Button>("Reset Button").OnClick.AddListener(this, [this] {
        if (!CurrentGirl)
            return;
        Node& dialog = At("Phone UI/Messenger/Reset Fling");
        dialog.At<Label>("Dialog/Text")
            .SetText(
                Format(GetTranslation("uielement_43", "Would you like to reset {0} so that you can play through the "
                                                      "phone fling from the beginning?"),
                       Translations::GetCellphoneName(*CurrentGirl)));
        dialog.At<Label>("Dialog/Buttons/No Button/Text").SetText(GetTranslation("uielement_11", "No"));
        dialog.At<Label>("Dialog/Buttons/Confirm Button/Text").SetText(GetTranslation("uielement_7", "Yes"));
        dialog.SetActive(true);
    });
}

void Cellphone::AddVotePrefab()
{
    if (!VantrelClient::LoggedIn || !CurrentGirl || CurrentGirl->Id > LastEarnedContact)
        return;
    if (!VantrelIntegration::Promotion.empty() && !Contains(VantrelIntegration::Promotion, "flingvote."))
        return;
    for (const BoyModel& boy : Universe::Boys())
        if (IsPhoneOfEventCharacter(CurrentGirl->Id, boy))
            return;
    if (contentPanel->ChildCount() > 0 && Contains(contentPanel->Child(contentPanel->ChildCount() - 1).Name(), "Vote"))
        return;
    Node& entry = VotePrefab.Instantiate(*contentPanel);
    entry.SetScale(1);
    scrollToEnd = true;
    entry.At<Button>("Vote Button").OnClick.AddListener(this, [this] {
        if (CurrentGirl)
            At<Voting>("Phone UI/Messenger/Vote").Init(*CurrentGirl);
    });
    if (const Ref<Button> results = entry.Find<Button>("Results Button"))
        results->OnClick.AddListener(this, [this] { At<Voting>("Phone UI/Messenger/Vote").ShowResults(); });
}

void Cellphone::AddLTEPrefab(const BoyModel& boy)
{
    if (contentPanel->ChildCount() > 0 &&
        Contains(contentPanel->Child(contentPanel->ChildCount() - 1).Name(), "LTE Girl"))
        return;
    const bool owned =
        boy.GirlType == GirlType::MobileEdgeCase || TaskManager::IsCompletedEventSet(boy.LowestEquivalentNewGirlEvent);
    if (boy.PhoneId == CurrentGirl->Id && owned)
    {
        if (const Ref<Girls> girls = GameState::GetGirlScreen())
            girls->UnlockGirls();
        GameState::GetAchievements()->Rebuild();
        return;
    }
    Node& entry = LTEPrefab.Instantiate(*contentPanel);
    entry.SetScale(1);
    scrollToEnd = true;
    entry.At<Label>("Text").SetText(GetTranslation(
        "uielement_549", "You can unlock this boy as a full character if you complete his Limited Time Event.\n\n"
                         "If you miss the event then you will be able to purchase him from the Store page:"));
    const EventData* current = GameState::GetTaskManager() ? GameState::GetTaskManager()->CurrentEvent() : nullptr;
    const int event = boy.LowestEquivalentNewGirlEvent;
    Button& button = entry.At<Button>("Button");
    Label& label = entry.At<Label>("Button/Text");
    if (!current || event > current->EventID)
    {
        button.SetInteractable(false);
        label.SetText(GetTranslation("uielement_550", "Coming Soon"));
        return;
    }
    const bool eventRuns = event + 2 >= current->EventID;
    label.SetText(eventRuns ? GetTranslation("uielement_551", "Open LTE")
                            : GetTranslation("uielement_552", "Open Store"));
    button.OnClick.AddListener(this, [this, eventRuns, name = boy.Name] {
        PanelScript& panels = *GameState::currentState->Get<PanelScript>();
        GetNode().SetActive(false);
        if (eventRuns)
        {
            panels.ClickLTE();
            return;
        }
        panels.ClickPhoneBundles();
        StoreRequests::ScrollToBundle.Invoke(name, false, "Phone Flings");
    });
}

} // namespace heartwick
