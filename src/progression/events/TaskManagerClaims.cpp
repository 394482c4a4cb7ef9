/*
 * Pays out daily tasks and whole events, and shows both in the same popup. A daily task is paid at
 * once, except for an event token, which is counted with the others and, when the count meets the
 * event's requirement, leads on to the claim of the event itself. That claim marks the event as
 * completed, then pays its reward, informs the back-end and opens the popup, the last three as its
 * flags allow. InstaFinish reaches the same claim after filling in the missing days.
 */
#include "progression/events/EventRules.h"
#include "progression/events/TaskManager.h"

#include "content/integration/VantrelIntegration.h"
#include "core/data/OutfitModel.h"
#include "core/data/Universe.h"
#include "core/economy/FreeTime.h"
#include "core/economy/PlayerResources.h"
#include "core/format/NumberFormatter.h"
#include "core/format/Text.h"
#include "core/hub/Diamonds.h"
#include "core/hub/GameState.h"
#include "core/hub/Utilities.h"
#include "core/save/PlayerPrefs.h"
#include "presentation/language/Translations.h"
#include "presentation/navigation/StoreRequests.h"
#include "progression/achievements/Achievements.h"
#include "romance/album/Album.h"
#include "romance/character/Girl.h"
#include "romance/screen/Girls.h"

#include <set>

namespace heartwick
{

using Translations::GetTranslation;

namespace
{

constexpr float SecondsPerMinute = 60;
// A name is dropped from the character's package names to give his own.
constexpr std::size_t PinupSuffixLength = 3;

// Each unknown id or kind is reported once, however often its claim comes round.
void ReportOnce(const std::string& message)
{
    // The message itself is the key, so two different problems with one event are both reported.
    static std::set<std::string> reported;
    if (reported.insert(message).second)
        Log::Warning("{}", message);
}

std::string TaskRewardText(const TaskData& task)
{
    const int amount = task.RewardAmount;
    switch (task.RewardType)
    {
    case TaskRewardType::Cash:
        return Format(GetTranslation("uielement_530", "You earned ${0}"),
                      NumberFormatter::ToPrefixedNumber(EventRules::TaskCash(amount)));
    case TaskRewardType::Hobby:
        return Format(GetTranslation("uielement_535", "You earned a {0}m hobby skip!"), amount);
    case TaskRewardType::Reset:
        return Format(GetTranslation("uielement_534", "You earned a +{0} reset boost!"), amount);
    case TaskRewardType::Diamond:
        return amount > 1 ? Format(GetTranslation("uielement_231", "You earned {0} diamonds!"), amount)
                          : GetTranslation("uielement_362", "You earned 1 diamond!");
    case TaskRewardType::Time:
        return Format(GetTranslation("uielement_532", "You earned a {0}m time skip!"), amount);
    case TaskRewardType::TimeBlock:
        return amount == 1 ? GetTranslation("uielement_536", "You earned a time block!")
                           : Format(GetTranslation("uielement_537", "You earned {0} time blocks!"), amount);
    case TaskRewardType::EventToken:
        return GetTranslation("uielement_531", "You earned an event token!");
    case TaskRewardType::Job:
        // The amount is in minutes but the text speaks of hours: 120 reads as 2h, and 90 as 1h,
        // since the division drops the rest.
        return Format(GetTranslation("uielement_533", "You earned a {0}h job skip!"), amount / 60);
    }
    // Reached only by a value outside the named kinds.
    return {};
}

// Needs a current GameState. The texts of TaskRewardText state the same amounts, so a change to a
// payment here belongs there too.
void PayTaskReward(const TaskData& task)
{
    GameState& game = *GameState::currentState;
    // Used by the three skips, whose amounts are minutes: 30 becomes 1,800 seconds. The other
    // kinds read the amount directly.
    const float seconds = static_cast<float>(task.RewardAmount) * SecondsPerMinute;
    switch (task.RewardType)
    {
    case TaskRewardType::Cash:
        PlayerResources::PlayerAddCash(EventRules::TaskCash(task.RewardAmount), "lte_reward", {},
                                       fmt::format("task_{}", task.TaskID));
        break;
    case TaskRewardType::Hobby:
        game.UpdateHobbyProgress(seconds);
        break;
    case TaskRewardType::Reset: {
        // The sum stops at MaximumPrestige, so close to the limit the player gains less than the
        // popup's text names.
        const float multiplier =
            std::min(GameState::MaximumPrestige, game.TimeMultiplier.Value() + static_cast<float>(task.RewardAmount));
        game.TimeMultiplier.Set(multiplier);
        PlayerPrefs::SetFloat("TimeMultiplier", multiplier);
        break;
    }
    case TaskRewardType::Diamond:
        Utilities::AwardDiamondsPlayerInitiated(task.RewardAmount, "lte_reward", fmt::format("task_{}", task.TaskID));
        break;
    case TaskRewardType::Time:
        game.UpdateProgress(seconds, true);
        break;
    case TaskRewardType::TimeBlock:
        FreeTime::AddPurchasedTime(task.RewardAmount);
        // Saves the new total of purchased time, not just the blocks added here.
        PlayerPrefs::SetInt(FreeTime::PURCHASED_TIME_SAVE_KEY, FreeTime::PurchasedTime());
        break;
    case TaskRewardType::Job:
        game.UpdateJobProgress(seconds);
        break;
    // Nothing to pay: Claim deals with tokens itself and does not send them here.
    case TaskRewardType::EventToken:
        break;
    }
}

} // namespace

void TaskManager::Claim(const TaskData& task)
{
    const std::string text = TaskRewardText(task);
    if (task.RewardType != TaskRewardType::EventToken)
    {
        PayTaskReward(task);
        GameState::QueueQuickSave();
        return ClaimUI(task, text);
    }

    OnLteUpdate();
    // Redraws the day icons and also returns the number of tokens, on which the event's completion
    // depends.
    const int tokens = UpdateDayIcons();
    StoreState();
    // Tests for equality, so the event is claimed when the count lands on the requirement. With 7
    // required, the seventh token claims it, and an eighth would show the ordinary task popup.
    if (currentEvent && tokens == currentEvent->TokenRequirement)
        return Claim(currentEvent->EventID, true, true, true);
    GameState::QueueQuickSave();
    ClaimUI(task, text);
}

void TaskManager::ClaimUI(const TaskData& task, std::string_view rewardText)
{
    const Ref<Node> popup = GameState::currentState->Find("Popups/Affection Milestone");
    if (!popup)
        return;
    // The popup is shared with event rewards. Dropping the awaited kind ends the wait for an event
    // picture, which has no place on a task's popup.
    awaitedEventIcon.reset();
    popup->At<Label>("Top Text").SetText(GetTranslation("uielement_538", "Task Complete!"));
    // While the task pictures are not loaded, the icon keeps the sprite it had.
    if (const auto kind = static_cast<std::size_t>(task.RewardType); kind < taskIcons.size())
        popup->At<Image>("Icon").SetSprite(taskIcons[kind]);
    popup->At("Icon").SetActive(true);
    popup->At("+1 Diamond").SetActive(false);
    popup->At<Label>("Bottom Text").SetText(rewardText);
    popup->SetActive(true);
}

void TaskManager::Claim(int eventId, bool displayPopup, bool loadReward, bool updateVantrel)
{
    if (!Universe::Rules().HasTimedEvents)
        return;
    // The reward comes from the earliest event of the group. If 12 and 40 share a package, a claim
    // of 40 pays what event 12 lists, and both bits are set below.
    const short key = GetEarliestEquivalentEvent(eventId);
    const EventData* reward = Universe::Events.Find(key);
    if (!reward)
        return ReportOnce(fmt::format("Event {} is not in the calendar, so it has no reward.", eventId));

    SetCompletedEventBit(reward->EventID);
    if (eventId != key)
        SetCompletedEventBit(eventId);
    StoreCompletedEvent();
    // Without loadReward the claim ends here, with the event marked and saved but nothing paid,
    // sent or shown.
    if (!loadReward)
        return;

    PayEventReward(*reward);
    // Sends the whole set, not just this event. CompareAgainstVantrel passes false, as it is
    // working through a set already merged with the back-end's.
    if (updateVantrel)
        VantrelIntegration::MarkLTEComplete(CompletedEvents);
    GameState::QueueQuickSave();
    if (displayPopup)
        ShowEventPopup(eventId, *reward);
}

void TaskManager::PayEventReward(const EventData& reward)
{
    const int boyId = reward.RewardBoyID;
    // Gives the character each of his own outfits that the passed test accepts.
    const auto giveOutfits = [&](auto belongs) {
        for (const OutfitModel& outfit : Universe::Outfits)
            if (outfit.BoyId == boyId && belongs(outfit))
                UnlockBoysOutfit(boyId, outfit.Id);
    };
    switch (reward.RewardType)
    {
    case EventRewardType::ExclusivePinup:
        if (GameState::currentState)
            GameState::currentState->StartTask(Album::LoadPinups());
        break;
    case EventRewardType::BoxersOutfit:
        UnlockBoysOutfit(boyId, EventRules::BoxersOutfitId(boyId));
        break;
    case EventRewardType::NewGirl: {
        const Ref<Girls> girls = Girls::Current();
        if (girls)
            girls->CheckUnlockGirls();
        if (const Ref<Achievements> achievements = Achievements::Current())
            achievements->Rebuild();
        if (girls)
            girls->StoreState();
        GameState::QueueQuickSave();
        const std::string_view path = reward.PathName;
        // Cuts the last three characters, so a path of nine keeps its first six. The min keeps the
        // subtraction from wrapping round on a shorter path, which gives an empty name.
        const GirlName name =
            Utilities::GetGirlFromString(path.substr(0, path.size() - std::min(path.size(), PinupSuffixLength)));
        if (const Ref<Girl> boy = Girl::FindGirl(name))
            boy->PreloadBoyBundles();
        else
            ReportOnce(fmt::format("Event {} brings {}, who is not on the roster.", reward.EventID, path));
        StoreRequests::Redraw();
        break;
    }
    case EventRewardType::AllOutfits:
        // "All" leaves out the outfits whose sprite key contains "nude".
        giveOutfits([](const OutfitModel& outfit) { return outfit.SpriteKey.find("nude") == std::string::npos; });
        StoreRequests::Redraw();
        break;
    default:
        // ButlerOutfit gives "butler", which is then looked for in the sprite keys with case
        // respected. The test for empty matters: an empty text is found in every key, and would
        // hand over all of the character's outfits.
        if (const std::string kind = EventRules::OutfitKindText(reward.RewardType); !kind.empty())
            giveOutfits([&](const OutfitModel& outfit) { return outfit.SpriteKey.find(kind) != std::string::npos; });
        else
            ReportOnce(fmt::format("Event {} has a reward of an unknown kind.", reward.EventID));
        break;
    }
}

void TaskManager::ShowEventPopup(int eventId, const EventData& reward)
{
    const Ref<Node> popup = GameState::currentState->Find("Popups/Affection Milestone");
    if (!popup)
        return;
    popup->At<Label>("Top Text").SetText(GetTranslation("uielement_529", "Event Complete!"));
    const EventData* own = Universe::Events.Find(static_cast<short>(eventId));
    // The picture follows the event that was claimed, while the text below comes from the group's
    // earliest event, whose reward was paid. An id missing from the table takes its picture from
    // that event as well.
    const auto kind = static_cast<std::size_t>(own ? own->RewardType : reward.RewardType);
    popup->At("+1 Diamond").SetActive(false);
    popup->At<Label>("Bottom Text").SetText(reward.RewardText);
    popup->SetActive(true);
    // A claim from outside the panel, such as the developer menu's, can come before the panel has loaded the
    // pictures: the popup then shows the prize once they have come.
    if (eventIcons.size() >= EventRules::EventIconCount)
        return ShowEventIcon(*popup, kind);
    // Hidden until the pictures arrive, or the popup would show the icon of whatever it displayed
    // last.
    popup->At("Icon").SetActive(false);
    awaitedEventIcon = kind;
    GameState::currentState->StartTask(LoadEventIcons(this));
}

void TaskManager::ShowEventIcon(Node& popup, std::size_t kind) const
{
    // A kind without a picture leaves the sprite alone, but the icon is switched on either way.
    if (eventIcons.size() >= EventRules::EventIconCount && kind < eventIcons.size() && eventIcons[kind])
        popup.At<Image>("Icon").SetSprite(eventIcons[kind]);
    popup.At("Icon").SetActive(true);
}

void TaskManager::InstaFinish(int tokens, bool updateVantrel, bool displayPopup)
{
    if (!currentEvent)
        return;
    // Marks the first slot of each day, numbers 0, 3, 6 and so on, from the first day until the
    // shortfall is covered. With 7 required and 5 held, the first two of these still unclaimed are
    // marked. No shortfall marks nothing, and the event is claimed all the same.
    int missing = currentEvent->TokenRequirement - tokens;
    for (int day = 0; day < EventRules::WholeDays(*currentEvent) && missing > 0; ++day)
        if (const int slot = EventRules::TasksPerDay * day; slot < std::ssize(EventTasks) && !EventTasks[slot].Claimed)
        {
            EventTasks[slot].Claimed = EventTasks[slot].Complete = true;
            --missing;
        }
    Claim(currentEvent->EventID, displayPopup, true, updateVantrel);
    StoreState();
    // Today's first slot may be among those just marked, so its card is drawn again.
    if (const Ref<Node> card = GetTaskTransform(0))
        SetTask(TodaysTask(0), *card);
    UpdateDayIcons();
}

void TaskManager::UnlockBoysOutfit(int girlId, int giftId)
{
    const Ref<Girl> boy = Girl::FindGirl(girlId);
    if (!boy)
        return ReportOnce(fmt::format("Character {} is not on the roster, so he gets no outfit.", girlId));
    // Both owner and id must match, so an outfit id that belongs to another character gives
    // nothing.
    for (const OutfitModel& outfit : Universe::Outfits)
        if (outfit.BoyId == boy->Data->Id && outfit.Id == giftId)
            return boy->AwardOutfit(outfit);
}

void TaskManager::UnlockNewBoy(int girlId)
{
    SetCompletedEventBit(girlId);
    if (const Ref<Girls> girls = Girls::Current())
        girls->UnlockGirls();
    if (const Ref<Achievements> achievements = Achievements::Current())
        achievements->Rebuild();
}

void TaskManager::DebugClaim(int eventId)
{
    if (!VantrelIntegration::IsTestDevice())
        return Log::Error("Error: trying to claim task while not being a Debug Device!");
    // The full claim, with popup, reward and report to the back-end.
    Claim(eventId, true, true, true);
}

} // namespace heartwick
