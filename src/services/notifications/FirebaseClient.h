#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// The push-messaging client: it starts the service and hands the device's push token to the attribution service.
// It stays silent while analytics is switched off.
class FirebaseClient final : public Component
{
public:
    static FirebaseClient& Instance();
    // The title screen makes the client, and with it the forwarders of marketing events.
    static void Init();
    static bool Ready() { return ready; }

    void Start() override;

private:
    void OnDependencies(const std::string& status);

    static inline bool ready = false;
};

} // namespace heartwick
