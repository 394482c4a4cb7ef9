#pragma once

#include <string>

// A phone's games-services account. The desktop has none: signing in fails, unless the settings supply a code.
namespace platform::GamesServices
{
struct SignInResult
{
    bool Success = false;
    // The platform's word for what happened.
    std::string Status;
    // What the back-end takes as proof of the account; never log it.
    std::string ServerAuthCode;
};

SignInResult SignIn();
bool IsSignedIn();
} // namespace platform::GamesServices
