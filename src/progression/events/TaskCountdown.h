#pragma once

#include "core/data/EventData.h"

namespace heartwick
{

class CountdownBehaviour;

// The main screen's event button: what kind of reward the running event gives, and how long it has left.
class TaskCountdown final : public Component
{
public:
    // One picture for each kind of event reward, shown on the button.
    std::vector<SpritePtr> Icons;

    void Init(const EventData& currentEvent);
    void InitText(EventRewardType eventRewardType);
    // The event is over: the manager looks for the next one.
    void OnCompleted();
    void OnLocaleChanged(int language);
    // No event runs: the button goes.
    void Stop();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Image> eventIcon;
    Ref<CountdownBehaviour> countdownText;
    EventRewardType rewardType = EventRewardType::ExclusivePinup;
    bool initialised = false;
};

} // namespace heartwick
