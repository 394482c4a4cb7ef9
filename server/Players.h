#pragma once

#include "Database.h"
#include "Rules.h"
#include "Tokens.h"

#include <optional>

namespace server
{
// A way into an account: a secret, and who vouches for it.
struct Credential
{
    static constexpr std::string_view Device = "device";
    static constexpr std::string_view GamesServices = "games-services";

    std::string_view Provider;
    std::string Secret;
};

struct Account
{
    Time Created;
    Time LastLogin;
    std::int64_t Purchases = 0;
};

// The cloud save, and the number of the one session that may replace it.
struct Session
{
    std::string Save;
    std::int64_t Id = 0;
};

// Everything that is stored about the players. Refusals are thrown as ServiceError.
class Players
{
public:
    explicit Players(Database& database);

    std::optional<PlayerId> Find(const Credential& credential);
    PlayerId Create(const Credential& credential, Time now);
    Account GetAccount(PlayerId player);
    void NoteLogin(PlayerId player, Time now);
    void NotePurchase(PlayerId player);
    // Takes the credential away from any other account.
    void Link(PlayerId player, const Credential& credential);
    void Unlink(PlayerId player, std::string_view provider);

    std::vector<Grant> GetInventory(PlayerId player);
    // False for a durable item that the player already owns. Throws InvalidInventoryQuantity for a count below 1.
    bool AddItem(PlayerId player, const Grant& grant);
    void ConsumeItem(PlayerId player, std::string_view itemId, std::int64_t quantity);
    void UseCoupon(PlayerId player, std::string_view code);

    std::map<std::string, std::string> GetData(PlayerId player);
    void SetData(PlayerId player, std::string_view key, std::string_view value);
    void RemoveData(PlayerId player, std::string_view key);

    // Ends any earlier session, so that a device left running can't overwrite newer progress.
    Session OpenSession(PlayerId player);
    // The cloud save, and the number of the session that may replace it, without opening a new one.
    Session GetSession(PlayerId player);
    void StoreSave(PlayerId player, const Session& session);

    void Count(std::string_view counter);

    // The votes that the player has cast in a poll, and each question's votes from everybody.
    std::int64_t VotesCast(PlayerId player, std::string_view poll);
    std::map<std::int64_t, std::int64_t> Tally(std::string_view poll);
    // False when the player has no votes left.
    bool CastVote(PlayerId player, std::string_view poll, std::int64_t question, std::int64_t votesPerPlayer);
    // A deletion waits this long, so that the player can change his mind.
    static constexpr std::chrono::days DeletionDelay{14};
    // Throws AlreadyRequestedDeletion, or NoPendingDeletion.
    void RequestDeletion(PlayerId player, std::string_view advertisingId, Time now);
    void CancelDeletion(PlayerId player);
    bool DeletionPending(PlayerId player);
    // Carries out a deletion whose time has come: the account, its ways in, its inventory, its data and its cloud
    // save go. Whether it did.
    bool DeleteIfDue(PlayerId player, Time now);
    // Whether the account is there to be used: made, not deleted, and not past the date of a deletion it asked for.
    bool IsOpen(PlayerId player, Time now);
    // Everything that is kept about the player, for him to read.
    std::string ExportData(PlayerId player);
    // Adds the set bits of an event's bit map to those stored for the player, and returns the ones that are new.
    std::int64_t MergeEventBitmap(PlayerId player, std::string_view event, std::int64_t bitmap);
    // The event's bits that the player has claimed.
    std::int64_t EventBitmap(PlayerId player, std::string_view event);

private:
    Database& database;
};
} // namespace server
