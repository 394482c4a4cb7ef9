#pragma once

#include "core/Prelude.h"
#include "services/attribution/EventQueue.h"
#include "services/attribution/MarketingEvent.h"

namespace heartwick
{
struct LoginResponse;

// Forwards milestones, ad events and purchases to the attribution service. Any thread may queue; once a frame the
// main thread sends what is queued, but only once the service has started and said it is enabled. Nothing is queued
// while analytics is switched off.
class AdjustEventManager final : public Component
{
public:
    using AdjustEvent = MarketingEvent;

    // Made on first use, which must be on the main thread.
    static AdjustEventManager& Instance();

    static void QueueEvent(std::string_view eventName, std::optional<float> eventValue = {},
                           const EventParams& eventParams = {});
    static void QueuePurchase(float revenue, std::string_view currency, std::string_view itemId);
    // The service's token for an event: its own for the seven it knows, else the name as it is.
    static std::string EventNameToToken(std::string_view eventName);

    void InitAdjust();
    bool IsStarted() const { return initialized; }

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    // What is still waiting to be sent; for tests.
    static std::vector<AdjustEvent> TakeQueued() { return queuedEvents.TakeAll(); }

private:
    void OnLogin(const LoginResponse& login);
    static void Send(const AdjustEvent& event);

    static inline EventQueue<AdjustEvent> queuedEvents;
    bool initialized = false;
    bool isAdjustEnabled = false;
};

} // namespace heartwick
