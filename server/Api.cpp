#include "Api.h"

#include "JsonDepth.h"
#include "Operations.h"
#include "ServiceError.h"
#include "server/HttpStatus.h"

#include <cstdio>

namespace server
{
namespace
{
// Far deeper than any request of the game's, and far too shallow to tire the parser.
constexpr int MaxJsonDepth = 32;

Reply Refusal(ServiceError error)
{
    // 401 tells a game to sign in again and repeat the call, which cures both of these.
    const bool badToken = error == ServiceError::InvalidAuthToken || error == ServiceError::ExpiredSession;
    return {badToken ? Unauthorized : Ok, Json{{"Error", {{"ErrorType", static_cast<int>(error)}}}}.dump()};
}

Json ParseBody(const std::optional<std::string>& body)
{
    if (!body || NestsDeeperThan(*body, MaxJsonDepth))
        throw ServiceError::BadRequest;
    return Json::parse(*body);
}
} // namespace

Api::Api(const Settings& chosen)
    : settings(chosen), rules(Rules::Load(chosen.RulesDir)), maintenance(chosen.Maintenance)
{
    std::filesystem::create_directories(settings.DataDir);
}

Reply Api::Handle(const Incoming& request)
{
    const Operation* operation = FindOperation(request.Path);
    if (!operation)
        return {NotFound, "{}"};
    if (maintenance && !operation->DuringMaintenance)
        return Refusal(ServiceError::InMaintenance);

    const std::scoped_lock lock(mutex);
    try
    {
        return {Ok, RunOnSoundDatabase(*operation, request)};
    }
    catch (ServiceError error)
    {
        return Refusal(error);
    }
    catch (const Json::exception&)
    {
        return Refusal(ServiceError::BadRequest);
    }
    catch (const std::runtime_error& error)
    {
        std::fprintf(stderr, "[Server] %s\n", error.what());
        return {InternalError, "{}"};
    }
}

std::string Api::RunOnSoundDatabase(const Operation& operation, const Incoming& request)
{
    // The database, and then its spare copy; after those comes an empty one.
    constexpr int FilesToTry = 2;
    for (int file = 0; file < FilesToTry; ++file)
    {
        try
        {
            return Run(operation, request);
        }
        catch (const DamagedDatabase&)
        {
            storage.reset();
            Storage::SetDatabaseAside(settings.DataDir);
        }
    }
    return Run(operation, request);
}

std::string Api::Run(const Operation& operation, const Incoming& request)
{
    if (!storage)
        storage.emplace(settings.DataDir);
    const PlayerId player = operation.NeedsToken ? Authenticate(request.Token) : 0;
    const Json parsed = ParseBody(request.Body);
    const Call call{settings,
                    rules,
                    storage->Signer,
                    storage->Accounts,
                    storage->Telemetry,
                    newAccounts,
                    request.Path,
                    request.Address,
                    player,
                    *request.Body,
                    parsed};
    std::string reply;
    storage->Tables.Transaction([&] { reply = operation.Run(call).dump(); });
    if (operation.ChangesInventory)
        storage->RenewSpareCopy();
    return reply;
}

PlayerId Api::Authenticate(std::string_view token)
{
    if (token.empty())
        throw ServiceError::MissingAuthToken;
    const std::optional<Claims> claims = storage->Signer.Verify(token);
    if (!claims)
        throw ServiceError::InvalidAuthToken;
    const Time now = settings.Now();
    if (claims->Expires <= now)
        throw ServiceError::ExpiredSession;
    // Signed for an account that is gone, or never was: nothing may be written in its name. Signing in again finds
    // out which.
    if (!storage->Accounts.IsOpen(claims->Player, now))
        throw ServiceError::InvalidAuthToken;
    return claims->Player;
}
} // namespace server
