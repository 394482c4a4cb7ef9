/*
 * Drives the event button through its countdown label, icon and caption. Init sets the end time,
 * the wording and the picture from the event, and Stop hides the button and puts the caption back.
 * In between, a change of language writes the wording again, and the end of the countdown calls
 * the task manager.
 */
#include "progression/events/TaskCountdown.h"

#include "core/format/CountdownBehaviour.h"
#include "core/hub/GameState.h"
#include "presentation/language/Translations.h"
#include "progression/events/TaskManager.h"

namespace heartwick
{

void TaskCountdown::Describe(Fields& fields)
{
    fields("Icons", Icons);
}

void TaskCountdown::OnEnable()
{
    // Registered under this object, the key by which OnDisable removes it again.
    Translations::CurrentLanguage.AddLateListener(this, [this](int language) { OnLocaleChanged(language); });
}

void TaskCountdown::OnDisable()
{
    Translations::CurrentLanguage.RemoveListeners(this);
}

void TaskCountdown::Init(const EventData& currentEvent)
{
    countdownText = Find<CountdownBehaviour>("Countdown");
    eventIcon = Find<Image>("Icon");
    if (!countdownText)
        return Log::Error("The event button has no countdown.");
    countdownText->EndDate = currentEvent.EndTimeUTC;
    countdownText->GetNode().SetActive(true);
    // Caption and countdown take turns: one is hidden while the other shows, and Stop swaps them
    // back.
    if (const Ref<Node> caption = Find("Text"))
        caption->SetActive(false);
    GetNode().SetActive(true);
    countdownText->OnCompleted = {this, &TaskCountdown::OnCompleted};
    InitText(currentEvent.RewardType);
    const auto icon = static_cast<std::size_t>(currentEvent.RewardType);
    // The kind's enum value is the index into Icons; without a picture for it the present one
    // stays.
    if (eventIcon && icon < Icons.size() && Icons[icon])
        eventIcon->SetSprite(Icons[icon]);
}

void TaskCountdown::InitText(EventRewardType eventRewardType)
{
    // A change of language can come before Init has found the label.
    if (!countdownText)
        return;
    switch (eventRewardType)
    {
    case EventRewardType::ExclusivePinup:
        countdownText->SetFormat("uielement_797", "<b>Pinup Event</b>\\n{0} left");
        break;
    case EventRewardType::NewGirl:
        countdownText->SetFormat("uielement_798", "<b>Character Event</b>\\n{0} left");
        break;
    default:
        countdownText->SetFormat("uielement_796", "<b>Outfit Event</b>\\n{0} left");
        break;
    }
    // Kept for OnLocaleChanged, which is told the language but not the kind of event.
    rewardType = eventRewardType;
}

void TaskCountdown::OnLocaleChanged(int)
{
    InitText(rewardType);
}

void TaskCountdown::OnCompleted()
{
    if (const Ref<TaskManager> tasks = TaskManager::Current())
        tasks->LoadEventInternal();
}

void TaskCountdown::Stop()
{
    if (countdownText)
    {
        countdownText->EndDate = {};
        countdownText->GetNode().SetActive(false);
    }
    if (const Ref<Node> caption = Find("Text"))
        caption->SetActive(true);
    GetNode().SetActive(false);
}

} // namespace heartwick
