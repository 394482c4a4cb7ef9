/*
 * Checks the limits on what a coupon may grant, and that the server has an answer for the calls
 * the game makes. The coupon tests write their own rules and call Launch again, once expecting it
 * to throw and once to go on with a database edited by hand. The route tests need no server: they
 * walk the game's enums and look each path up with FindOperation. The last two send requests to
 * the server that the fixture has started.
 */
#include "ServerFixture.h"

#include "content/backend/VantrelCall.h"
#include "server/Operations.h"
#include "store/PurchaseType.h"

namespace servertest
{
namespace
{
using Ids = std::vector<std::string>;

// An item that is not listed gives 0, so a missing item and one with a count of 0 look the same to
// the caller.
std::int64_t QuantityOf(const json& inventory, std::string_view itemId)
{
    for (const json& item : inventory.at("Items"))
        if (item.at("ItemId") == itemId)
            return item.at("Quantity");
    return 0;
}

TEST_F(ServerTest, ACouponThatCountsNoneOrLessOrMoreThanAGameReadsIsRefusedByName)
{
    // The last two are 2^31, one more than a signed 32-bit number holds, and 2^32, which would
    // turn into 0 if cut to 32 bits. They are text because each is pasted into the JSON and then
    // looked for in the message.
    for (const std::string count : {"0", "-5", "2147483648", "4294967296"})
    {
        SCOPED_TRACE(count);
        // The bad count stands in the second item of the second coupon, behind valid ones, so a
        // check of just the first entry would miss it.
        Write("rules/coupons.json", R"({"welcome": [{"ItemId": "game.diamond25", "Quantity": 1}],
            "broken": [{"ItemId": "game.diamond25", "Quantity": 1}, {"ItemId": "game.diamond25", "Quantity": )" +
                                        count + "}]}");
        try
        {
            Launch();
            // Unlike FAIL, this does not leave the test, so the remaining counts are still tried.
            ADD_FAILURE() << "It took the coupon";
        }
        catch (const std::runtime_error& error)
        {
            const std::string why = error.what();
            EXPECT_THAT(why, testing::HasSubstr("coupons.json"));
            EXPECT_THAT(why, testing::HasSubstr("\"broken\""));
            EXPECT_THAT(why, testing::HasSubstr("game.diamond25"));
            EXPECT_THAT(why, testing::HasSubstr(count));
        }
    }
}

// An older database may hold a count below none; what a coupon brings later is the player's all the same, and a sum
// stops at what a game can read.
TEST_F(ServerTest, NoCountOnDiskSwallowsALaterGrantOrGrowsPastWhatAGameReads)
{
    // The two hoards add up to 4294967294, which must end as 2147483647; a 32-bit sum would wrap
    // to -2.
    Write("rules/coupons.json", R"({"gift": [{"ItemId": "game.diamond5", "Quantity": 2, "Consumable": true}],
        "hoard": [{"ItemId": "game.diamond9", "Quantity": 2147483647, "Consumable": true},
                  {"ItemId": "game.diamond9", "Quantity": 2147483647, "Consumable": true}]})");
    Launch();
    const json login = Login("one");
    const std::string token = login["AuthToken"];
    // The server has to let go of the database before the test writes to it directly.
    running.reset();
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((Root() / "data/backend.db").c_str(), &database), SQLITE_OK);
    const std::string plant = "INSERT INTO inventory VALUES(" + login["VantrelId"].dump() + ", 'game.diamond5', -5, 1)";
    EXPECT_EQ(sqlite3_exec(database, plant.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
    // It starts on the same folder, so the token from before still opens the account.
    Launch();

    EXPECT_EQ(ErrorOf(token, "client/RedeemCoupon", {{"CouponCode", "gift"}}), Success);
    EXPECT_EQ(ErrorOf(token, "client/RedeemCoupon", {{"CouponCode", "hoard"}}), Success);
    const json inventory = Call(token, "client/GetUserInventory");
    // Plain addition would give -5 + 2 = -3. The expected 2 means that a negative count is taken
    // as none before the grant is added.
    EXPECT_EQ(QuantityOf(inventory, "game.diamond5"), 2);
    EXPECT_EQ(QuantityOf(inventory, "game.diamond9"), 2147483647);
}

TEST(ServerRoutes, EveryCallThatTheGameCanSendHasAnOperation)
{
    // Walks the values by number, which relies on the enumerators running from 0 up to Count
    // without a gap.
    for (int call = 0; call < static_cast<int>(heartwick::VantrelCall::Count); ++call)
    {
        const std::string_view path = heartwick::PathOf(static_cast<heartwick::VantrelCall>(call));
        EXPECT_NE(server::FindOperation(path), nullptr) << path;
    }
    // This end is inclusive: HybridBundle itself is checked, and a value placed after it would not
    // be.
    for (int type = 0; type <= static_cast<int>(heartwick::PurchaseType::HybridBundle); ++type)
    {
        const std::string path = heartwick::PurchasePath(heartwick::EnumName(heartwick::PurchaseType{type}));
        EXPECT_NE(server::FindOperation(path), nullptr) << path;
    }
}

// The developer menu's start of an event reads no field of the reply; it must be an answer, not a refusal.
TEST_F(ServerTest, StartingAnEventIsAnsweredWithTheEventRecord)
{
    // The fixture has already started the server and no second Launch follows, so the file has to
    // be picked up while the server runs.
    Write("rules/event-data.json", R"({"EventData": [{"AssetBundle": "universe/pes/one"}]})");
    const json reply =
        Call(Token("one"), "events/v1/StartEvent", {{"ItemId", "ca.quillmere.heartwick.steam.pes1_storebundle"}});
    EXPECT_FALSE(reply.contains("Error")) << reply;
    EXPECT_EQ(reply.value("/EventData/EventData/0/AssetBundle"_json_pointer, ""), "universe/pes/one") << reply;
}
// A store's proof that this back-end can't check opens no account, new or old; the device's own secrets do.
TEST_F(ServerTest, ASignInThatCanNotBeCheckedIsRefused)
{
    const int badRequest = 47;
    // CreateAccount is set so that the refusal can't come from the account merely being absent,
    // which has a code of its own.
    for (const auto& [path, field] : {std::pair{"login/LoginWithSteam", "SteamAuthToken"},
                                      {"login/LoginWithKongregate", "CustomId"},
                                      {"login/LoginWithNutaku", "CustomId"},
                                      {"login/LoginWithGameCenter", "PlayerId"}})
        EXPECT_EQ(ErrorOf("", path, {{field, "anybody"}, {"CreateAccount", true}}), badRequest) << path;
    for (const auto& [path, field] :
         {std::pair{"login/LoginWithCustomId", "CustomId"}, {"login/LoginWithIos", "DeviceId"}})
    {
        const json reply = Call("", path, {{field, "kept on the device"}, {"CreateAccount", true}});
        EXPECT_FALSE(reply.value("AuthToken", "").empty()) << path << ": " << reply;
    }
}

} // namespace
} // namespace servertest
