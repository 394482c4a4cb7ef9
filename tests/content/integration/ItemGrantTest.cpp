/*
 * Grants each product through the store or through the back-end's inventory and compares what the
 * player gained with one shared table. Held takes a snapshot before and after, Gained subtracts
 * them, and the result is matched as a whole, so an extra gain fails as surely as a missing one.
 * The products of a run are granted one after another on the same game, which is why differences
 * are compared and not totals.
 */
#include "content/integration/ItemGrant.h"

#include "content/backend/Records.h"
#include "content/backend/VantrelItem.h"
#include "content/integration/VantrelIntegration.h"
#include "core/data/OutfitModel.h"
#include "core/data/Universe.h"
#include "core/economy/FreeTime.h"
#include "core/economy/PlayerResources.h"
#include "core/hub/GameState.h"
#include "driver/Driver.h"
#include "platform/Config.h"
#include "romance/character/Girl.h"
#include "store/Store2.h"
#include "support/CoreCast.h"
#include "support/NewCharacter.h"
#include "support/ProcessOfItsOwn.h"
#include "support/StubServer.h"

namespace heartwick
{
namespace
{

constexpr std::string_view Catalogue = "ca.quillmere.heartwick.android.";

// What the player holds that an item can add to.
struct Holdings
{
    int Diamonds = 0;
    int TimeBlocks = 0;
    // A set of bits, one for each boost, and not a count.
    int Boosts = 0;
    // In ascending order, which Gained relies on.
    std::vector<ServerItem> Items;
    int Outfits = 0;

    bool operator==(const Holdings&) const = default;
};

// GoogleTest prints both sides of a failed comparison through this, so a mismatch reads as words.
std::ostream& operator<<(std::ostream& out, const Holdings& held)
{
    out << held.Diamonds << " diamonds, " << held.TimeBlocks << " time blocks, boosts " << held.Boosts << ", "
        << held.Outfits << " outfits, items";
    for (const ServerItem item : held.Items)
        out << ' ' << NameOf(item);
    return out;
}

// Goes through the outfits of the loaded universe and asks each one's wearer. An outfit whose girl
// is not found counts as not owned.
int OwnedOutfits()
{
    return static_cast<int>(std::ranges::count_if(Universe::Outfits, [](const OutfitModel& outfit) {
        const Ref<Girl> wearer = Girl::FindGirl(GirlNameOfId(outfit.BoyId));
        return wearer && wearer->HasOutfit(outfit);
    }));
}

Holdings Held()
{
    // Reads the current game state, so a game must be running.
    Holdings held{PlayerResources::Diamonds(),
                  FreeTime::PurchasedTime(),
                  GameState::currentState->PurchasedSpeedBoosts,
                  {},
                  OwnedOutfits()};
    // Counting upwards leaves the items sorted without a separate sort.
    for (int item = 0; item < ServerItemCount; ++item)
        if (VantrelIntegration::HasItem(ServerItem{item}))
            held.Items.push_back(ServerItem{item});
    return held;
}

// Numbers are subtracted, but boosts keep only the bits that are new: 01 before and 11 after gives
// 10. An item that was lost does not show up, since only additions are collected.
Holdings Gained(const Holdings& before, const Holdings& after)
{
    Holdings gained{after.Diamonds - before.Diamonds,
                    after.TimeBlocks - before.TimeBlocks,
                    after.Boosts & ~before.Boosts,
                    {},
                    after.Outfits - before.Outfits};
    // set_difference needs both ranges sorted alike, as Held builds them.
    std::ranges::set_difference(after.Items, before.Items, std::back_inserter(gained.Items));
    return gained;
}

enum class Path
{
    Store,
    Inventory,
};

enum class Cast
{
    Shipped,
    // With a core character more, added by data alone.
    WithSorrel,
};

// The same products, bought in the store or found in the back-end's inventory, on a game that owns none of them, with
// the shipped cast or with one more. Each plays on a game of its own.
class GrantTable : public testing::TestWithParam<std::tuple<Path, Cast>>
{
protected:
    // When the test does not play in this process, the optionals stay empty. Otherwise the order
    // matters: content is edited and the stub's address and replies are set before the game starts
    // and makes use of them.
    GrantTable() : playsHere(PlaysInThisProcess())
    {
        if (!playsHere)
            return;
        content.emplace();
        if (std::get<Cast>(GetParam()) == Cast::WithSorrel)
            sorrel = AddSorrel(*content);
        platform::GetConfig().BackendUrl = server.emplace().Url();
        server->On("login/LoginWithAndroid", {{R"({"VantrelId": 7, "AuthToken": "h.e30.s"})"}});
        server->On("client/GetTime", {{R"({"Time": "2027-01-04T12:00:00Z"})"}});
        // These calls get an empty but well-formed answer, so the stub adds no items of its own to
        // what the test grants.
        for (const char* path :
             {"client/GetTitleData", "client/GetUserInventory", "client/ConsumeUserItem", "client/GetUserInfo",
              "client/GetUserData", "client/SetUserData", "client/GetDynamoUserSession", "purchase/GetFilteredCatalog",
              "tracking/v1/TrackEvent"})
            server->On(path, {{R"({"Data": {}})"}});
        game.emplace().Play("include returning-player.inc\nready\nwait 1");
    }

    Holdings Grant(std::string_view key)
    {
        const std::string id = std::string(Catalogue) + std::string(key);
        const Holdings before = Held();
        if (std::get<Path>(GetParam()) == Path::Store)
            Store2::Current()->GrantRealMoneyPurchase({id, 499}, 4.99f, "USD");
        else
            VantrelIntegration::ConsumeVantrelItem({.ItemId = id, .Quantity = 1});
        // Leaves time for a grant that finishes in later frames before the second snapshot is
        // taken.
        game->Wait(0.5);
        return Gained(before, Held());
    }

    // Members are destroyed in reverse order, so the game goes first, while its server and the
    // edited content still exist.
    const bool playsHere;
    std::optional<EditedContent> content;
    std::optional<int> sorrel;
    std::optional<StubServer> server;
    std::optional<Driver> game;
};

TEST_P(GrantTable, EachProductGrantsAlikeWhicheverWayItComes)
{
    // Nothing was set up in this case, and the optionals below must not be read.
    if (!playsHere)
        return;
    // The hybrid bundle dresses the core cast that the tables hold, Sorrel among them where he was added.
    const std::set<int> cast = CoreCast(*content);
    if (sorrel)
    {
        EXPECT_TRUE(cast.contains(*sorrel));
    }
    // Members left out of an expected value are zero or empty, which also demands that the product
    // grants nothing of that kind.
    const struct
    {
        const char* Key;
        Holdings Expected;
    } cases[] = {
        {"diamond55", {.Diamonds = 55}},
        {"starterpack",
         {.Diamonds = 130, .TimeBlocks = 5, .Boosts = BoostBit::Times2, .Items = {ServerItem::StarterPack}}},
        {"fullvoices", {.Items = {ServerItem::FullVoices}}},
        {"revuvdlc", {.Items = {ServerItem::RevuvDate}}},
        {"kitsune", {.Items = {ServerItem::KitsuneBundle}}},
        {"virevidozure", {.Items = {ServerItem::Virevidozure}}},
        {"hybridbundle", {.Items = {ServerItem::HybridBundle}, .Outfits = OutfitsOfKind(*content, "hybrid", cast)}},
        {"pes1_storebundle", {.Items = {ServerItem::PES1StoreBundle}}},
        {"ruvo", {.Items = {ServerItem::Ruvo}}},
        {"zoru", {.Items = {ServerItem::Zoru}}},
    };
    // Each grant is measured from where the last one ended: after the 55 diamonds of the first
    // product, the starter pack still has to show 130 and not 185.
    for (const auto& [key, expected] : cases)
        EXPECT_EQ(Grant(key), expected) << key;
}

// Two paths and two casts make four runs, named Store, StoreWithSorrel, Inventory and
// InventoryWithSorrel.
INSTANTIATE_TEST_SUITE_P(, GrantTable,
                         testing::Combine(testing::Values(Path::Store, Path::Inventory),
                                          testing::Values(Cast::Shipped, Cast::WithSorrel)),
                         [](const auto& info) {
                             return std::string(std::get<Path>(info.param) == Path::Store ? "Store" : "Inventory") +
                                    (std::get<Cast>(info.param) == Cast::WithSorrel ? "WithSorrel" : "");
                         });

} // namespace
} // namespace heartwick
