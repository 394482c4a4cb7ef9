#include "platform/GamesServices.h"

#include "platform/Config.h"

namespace platform::GamesServices
{
namespace
{
bool signedIn = false;
}

SignInResult SignIn()
{
    const std::string& code = GetConfig().GamesServicesCode;
    signedIn = !code.empty();
    return {signedIn, signedIn ? "Success" : "Canceled", code};
}

bool IsSignedIn()
{
    return signedIn;
}
} // namespace platform::GamesServices
