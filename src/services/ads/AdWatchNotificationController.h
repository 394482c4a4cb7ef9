#pragma once

#include "core/Prelude.h"
#include "services/ads/AdManager.h"

namespace heartwick
{

// The badge of a HUD ad button, which says when its ad is ready to be used. Its kind comes from its node's name.
class AdWatchNotificationController final : public Component
{
public:
    void Awake() override;
    void OnEnable() override;
    void OnApplicationPause(bool paused) override;

    // Asks for the server's time and then refreshes.
    void UpdateNotifications();
    AdManager::AdType Kind() const { return adType; }

private:
    void Refresh();

    AdManager::AdType adType = AdManager::AdType::Skip30Minutes;
};

} // namespace heartwick
