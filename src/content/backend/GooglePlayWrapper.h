#pragma once

#include "core/Prelude.h"

namespace heartwick
{
// The store's games-services sign-in, as the back-end client sees it.
class IGooglePlayWrapper
{
public:
    virtual ~IGooglePlayWrapper() = default;

    virtual void Initialize() = 0;
    // Always answers, once, with whether the player is signed in.
    virtual void Authenticate(Callback<bool> onComplete, bool canPromptAlways) = 0;
    virtual void SignOut() = 0;
    virtual std::string GetIdToken() const = 0;
    // The server auth code of the last sign-in.
    virtual std::string GetAuthToken() const = 0;
};

// Signs in through the platform, and keeps the save's notes about it up to date.
class GooglePlayWrapper final : public IGooglePlayWrapper
{
public:
    static constexpr const char* SignInAttemptedKey = "DO-NOT-BACKUPGooglePlaySignInAttempted";

    void Initialize() override { activated = true; }
    void Authenticate(Callback<bool> onComplete, bool canPromptAlways) override;
    void SignOut() override {}
    std::string GetIdToken() const override { return {}; }
    std::string GetAuthToken() const override { return authToken; }

private:
    bool activated = false;
    std::string authToken;
};
} // namespace heartwick
