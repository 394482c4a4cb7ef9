#pragma once

#include "core/Prelude.h"
#include "services/attribution/EventQueue.h"
#include "services/attribution/MarketingEvent.h"

namespace heartwick
{

// Forwards the same events and purchases to the social app-events service, once a frame, once it has started.
class FacebookEventManager final : public Component
{
public:
    using FacebookEvent = MarketingEvent;

    static FacebookEventManager& Instance();

    static void QueueEvent(std::string_view eventName, std::optional<float> eventValue = {},
                           const EventParams& eventParams = {});
    static void QueuePurchase(float revenue, std::string_view currency, std::string_view itemId);
    void SetAdvertiserTrackingEnabled(bool trackingAllowed);

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void StartService();

    static inline EventQueue<FacebookEvent> queuedEvents;
    bool trackingAllowed = false;
};

} // namespace heartwick
