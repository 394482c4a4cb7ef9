#include "server/Server.h"

#include "server/TelemetryLog.h"
#include "services/telemetry/AnalyticsBatch.h"
#include "support/Headless.h"

#include <fstream>
#include <httplib.h>
#include <nlohmann/json.hpp>

namespace
{
namespace fs = std::filesystem;
using nlohmann::json;
using namespace std::chrono_literals;

constexpr int Success = -2;

class ServerTest : public testing::Test
{
protected:
    ServerTest()
    {
        Write("rules/title-data.json", R"({"a": "1", "b": "2"})");
        Write("rules/purchases.json", R"({"Rur": "game.rur"})");
        Write("rules/coupons.json", R"({"gift": [{"ItemId": "game.diamond5", "Quantity": 2, "Consumable": true}]})");
        Write("rules/catalog.json", R"([{"ItemID": "game.voices", "Price": 499}, {"ItemID": "other.voices"},
            {"ItemID": "game.diamond9", "Consumable": true, "Metadata": {"AdditionalItems": ["game.hat"]}}])");
        Write("rules/event-rewards.json", R"({"pes1": {"0": "game.outfit", "3": "game.diamond5"}})");
        Write("content/Android/art_1f", "bytes");
        Launch();
    }

    void Launch()
    {
        server::Settings settings{Root() / "data", Root() / "rules", Root() / "content"};
        settings.Now = [this] { return now.load(); };
        running.emplace(settings);
        running->Start();
    }

    const fs::path& Root() const { return folder.Path(); }

    void Write(const std::string& name, const std::string& text) const
    {
        fs::create_directories((Root() / name).parent_path());
        std::ofstream(Root() / name) << text;
    }

    std::string Read(const std::string& name) const
    {
        std::ifstream stream(Root() / name);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    httplib::Client Client() const { return httplib::Client("127.0.0.1", running->Port()); }

    httplib::Result Post(const std::string& path, const std::string& body, httplib::Headers headers) const
    {
        return Client().Post("/" + path, headers, body, "application/json");
    }

    json Call(const std::string& token, const std::string& path, const json& body = json::object()) const
    {
        const auto reply = Post(path, body.dump(), {{"X-Authorization", token}});
        EXPECT_EQ(reply->status, 200) << path;
        return json::parse(reply->body);
    }

    int ErrorOf(const std::string& token, const std::string& path, const json& body = json::object()) const
    {
        return Call(token, path, body).value("/Error/ErrorType"_json_pointer, Success);
    }

    json Login(const std::string& device, bool create = true) const
    {
        return Call("", "login/LoginWithAndroid", {{"DeviceId", device}, {"CreateAccount", create}});
    }

    std::string Token(const std::string& device) const { return Login(device)["AuthToken"]; }

    std::vector<std::string> Inventory(const std::string& token) const
    {
        std::vector<std::string> ids;
        const json reply = Call(token, "client/GetUserInventory");
        for (const json& item : reply.at("Items"))
            ids.push_back(item.at("ItemId"));
        return ids;
    }

    heartwick::TemporaryFolder folder;
    std::atomic<server::Time> now{std::chrono::sys_days(2027y / 1 / 4) + 12h};
    std::optional<server::Server> running;
};

using Ids = std::vector<std::string>;

TEST_F(ServerTest, AnAccountAndItsTokenOutliveTheProcessWithoutItsSecretOnDisk)
{
    EXPECT_EQ(Login("secret-device", false)["Error"]["ErrorType"], 11);
    const json first = Login("secret-device");
    EXPECT_EQ(first["Created"], true);

    Launch();
    EXPECT_EQ(ErrorOf(first["AuthToken"], "client/GetUserInfo"), Success);
    const json again = Login("secret-device", false);
    EXPECT_EQ(again["Created"], false);
    EXPECT_EQ(again["VantrelId"], first["VantrelId"]);

    running.reset();
    EXPECT_EQ(Read("data/backend.db").find("secret-device"), std::string::npos);
    EXPECT_EQ(fs::status(Root() / "data/token.key").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(ServerTest, ADamagedDatabaseIsSetAsideAndWhatWasBoughtIsKept)
{
    constexpr std::size_t PageBytes = 4096;
    EXPECT_EQ(ErrorOf(Token("one"), "heartwick/PurchaseRur"), Success);
    running.reset();
    const std::string sound = Read("data/backend.db");
    const std::string rubbish(sound.size(), 'x');

    for (const std::string& damaged : {rubbish, sound.substr(0, PageBytes) + rubbish.substr(PageBytes), std::string()})
    {
        running.reset();
        Write("data/backend.db", damaged);
        Launch();
        EXPECT_EQ(Inventory(Token("one")), Ids{"game.rur"});
    }
    EXPECT_EQ(Read("data/backend.db.damaged-1"), rubbish);
}

TEST_F(ServerTest, WithTheSpareCopyDamagedTooItStartsAfreshAndOldTokensOpenNothing)
{
    const json old = Login("one");
    running.reset();
    Write("data/backend.db", "not a database");
    Write("data/backend.spare.db", "nor is this");
    Launch();

    EXPECT_EQ(Login("two")["VantrelId"], old["VantrelId"]);
    EXPECT_EQ(Post("client/GetUserData", "{}", {{"X-Authorization", old["AuthToken"]}})->status, 401);
}

TEST_F(ServerTest, ForgedAndExpiredTokensAreRefused)
{
    const auto status = [&](const std::string& token) {
        return Post("client/GetUserInventory", "{}", {{"X-Authorization", token}})->status;
    };
    const std::string mine = Token("one");
    const std::string theirs = Token("two");
    const std::string theirClaimsMySignature = theirs.substr(0, theirs.rfind('.')) + mine.substr(mine.rfind('.'));
    for (const std::string& forged : {theirClaimsMySignature, mine.substr(0, mine.rfind('.') + 1), std::string("x")})
        EXPECT_EQ(status(forged), 401) << forged;
    EXPECT_EQ(ErrorOf("", "client/GetUserInventory"), 0);

    EXPECT_EQ(status(mine), 200);
    now = now.load() + server::Settings{}.TokenLifetime;
    EXPECT_EQ(status(mine), 401);
}

TEST_F(ServerTest, TheTokenAloneDecidesWhoseDataIsTouched)
{
    const json victim = Login("victim");
    const std::string key = "k'); DROP TABLE user_data; --";
    Call(victim["AuthToken"], "client/SetUserData", {{"Data", {{key, "mine"}, {"old", "x"}}}});

    const std::string thief = Token("thief");
    EXPECT_EQ(Call(thief, "client/GetUserData", {{"VantrelId", victim["VantrelId"]}})["Data"], json::object());
    Call(thief, "client/SetUserData", {{"VantrelId", victim["VantrelId"]}, {"KeysToRemove", {key}}});

    Call(victim["AuthToken"], "client/SetUserData", {{"KeysToRemove", {"old"}}});
    EXPECT_EQ(Call(victim["AuthToken"], "client/GetUserData")["Data"], (json{{key, "mine"}}));
}

TEST_F(ServerTest, TimeTitleDataCounterAndCatalogueNeedNoToken)
{
    EXPECT_EQ(Call("", "client/GetTime")["Time"], "2027-01-04T12:00:00.000Z");
    EXPECT_EQ(Call("", "client/GetTitleData", {{"Keys", {"b", "c"}}})["Data"], (json{{"b", "2"}}));
    EXPECT_EQ(ErrorOf("", "client/ApiCount", {{"ApiCounterName", "RurBundle"}}), Success);
    EXPECT_EQ(Call("", "purchase/GetFilteredCatalog", {{"Prefix", "game."}})["Catalog"].size(), 2U);
    EXPECT_EQ(json::parse(Client().Get("/purchase/GetCatalog")->body)["Catalog"].size(), 3U);

    running->SetMaintenance(true);
    EXPECT_EQ(ErrorOf("", "client/GetTime"), 23);
}

TEST_F(ServerTest, AnEventsBitsGiveTheirItemsOnceEachAndArePlayersOwn)
{
    const std::string token = Token("one");
    const auto update = [&](const std::string& player, const json& event, const json& bitmap) {
        return Call(player, "events/v1/UpdateEventBitmap", {{"EventId", event}, {"Bitmap", bitmap}});
    };
    EXPECT_EQ(update(token, "pes1", 0b0011)["ItemIDs"], (json{"game.outfit"}));
    EXPECT_EQ(update(token, "pes1", 0b1011)["ItemIDs"], (json{"game.diamond5"})) << "only the new bit pays";
    EXPECT_EQ(update(token, "pes1", 0b1001)["ItemIDs"], json::array()) << "and a bit once set stays";
    EXPECT_EQ(Inventory(token), (Ids{"game.outfit", "game.diamond5"}));
    EXPECT_EQ(update(Token("two"), "pes1", 0b1)["ItemIDs"], (json{"game.outfit"}));
    EXPECT_EQ(update(token, "other", 0b1)["ItemIDs"], json::array()) << "an event without a mapping gives nothing";

    for (const auto& [event, bitmap] : {std::pair<json, json>{"", 1}, {"pes1", -1}, {"pes1", 1LL << 32}, {"pes1", "1"}})
        EXPECT_EQ(ErrorOf(token, "events/v1/UpdateEventBitmap", {{"EventId", event}, {"Bitmap", bitmap}}), 47)
            << event << " " << bitmap;
}

TEST_F(ServerTest, ACouponPaysOnceAndItsItemIsConsumedOnce)
{
    const std::string token = Token("one");
    const auto consume = [&](int quantity) {
        return ErrorOf(token, "client/ConsumeUserItem", {{"ItemId", "game.diamond5"}, {"Quantity", quantity}});
    };
    EXPECT_EQ(ErrorOf(token, "client/RedeemCoupon", {{"CouponCode", "nope"}}), 21);
    EXPECT_EQ(ErrorOf(token, "client/RedeemCoupon", {{"CouponCode", "gift"}}), Success);
    EXPECT_EQ(ErrorOf(token, "client/RedeemCoupon", {{"CouponCode", "gift"}}), 24);
    EXPECT_EQ(consume(3), 14);
    EXPECT_EQ(consume(-1), 14);
    EXPECT_EQ(consume(2), Success);
    EXPECT_EQ(consume(2), 13);
    EXPECT_EQ(Inventory(token), Ids{});
}

TEST_F(ServerTest, DurablePurchasesAreKeptAndDiamondPacksAreNot)
{
    const std::string token = Token("one");
    const auto buy = [&](const char* id) { return ErrorOf(token, "purchase/RecordPurchase", {{"ItemId", id}}); };
    EXPECT_EQ(buy("game.voices"), Success);
    EXPECT_EQ(buy("game.voices"), 32);
    EXPECT_EQ(buy("game.diamond9"), Success);
    EXPECT_EQ(buy("game.diamond9"), Success);
    EXPECT_EQ(buy("game.unknown"), 15);
    EXPECT_EQ(ErrorOf(token, "heartwick/PurchaseRur"), Success);
    EXPECT_EQ(ErrorOf(token, "heartwick/PurchaseRur"), 32);
    EXPECT_EQ(ErrorOf(token, "heartwick/PurchaseNobody"), 15);
    EXPECT_EQ(ErrorOf(token, "client/ConsumeUserItem", {{"ItemId", "game.rur"}, {"Quantity", 1}}), 13);
    EXPECT_EQ(Inventory(token), (Ids{"game.voices", "game.hat", "game.rur"}));
}

TEST_F(ServerTest, OnlyTheNewestSessionReplacesTheCloudSave)
{
    const std::string token = Token("one");
    const auto open = [&] { return Call(token, "client/GetDynamoUserSession"); };
    const auto upload = [&](const json& session, const char* save) {
        return ErrorOf(token, "client/UpdateDynamoUserSession", {{"SessionID", session}, {"Session", save}});
    };
    EXPECT_EQ(upload(0, "early"), 35);
    const json older = open()["SessionID"];
    const json newer = open()["SessionID"];
    EXPECT_EQ(upload(newer, "fresh"), Success);
    EXPECT_EQ(upload(older, "stale"), 35);
    EXPECT_EQ(open()["Session"], "fresh");
}

TEST_F(ServerTest, LinkingNeedsForceToTakeAnAccountAndUnlinkingLeavesAWayIn)
{
    const auto loginByCode = [&] {
        return Call("", "login/LoginWithGooglePlay", {{"Token", "code"}, {"CreateAccount", true}});
    };
    EXPECT_EQ(ErrorOf(loginByCode()["AuthToken"], "client/UnlinkGooglePlayAccount"), 27);

    const json device = Login("one");
    EXPECT_EQ(ErrorOf(device["AuthToken"], "client/LinkGooglePlayAccount", {{"Token", "code"}}), 28);
    EXPECT_EQ(ErrorOf(device["AuthToken"], "client/LinkGooglePlayAccount", {{"Token", "code"}, {"Force", true}}),
              Success);
    EXPECT_EQ(loginByCode()["VantrelId"], device["VantrelId"]);
    EXPECT_EQ(ErrorOf(device["AuthToken"], "client/UnlinkGooglePlayAccount"), Success);
    EXPECT_NE(loginByCode()["VantrelId"], device["VantrelId"]);
}

TEST_F(ServerTest, ServesNoFileOutsideItsContentFolder)
{
    Token("makes the key");
    fs::create_symlink(Root() / "data/token.key", Root() / "content/link");
    EXPECT_EQ(Client().Get("/content/Android/art_1f")->body, "bytes");
    for (const std::string& name : Ids{"../data/token.key", "Android/%2e%2e/%2e%2e/data/token.key", "link", "Android",
                                       Root() / "data/token.key", "Android/art_1f%00"})
        EXPECT_EQ(Client().Get("/content/" + name)->status, 404) << name;
}

TEST_F(ServerTest, GoesOnServingAfterHostileBodies)
{
    const std::string token = Token("one");
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    for (const std::string& body : Ids{"", "{\"Data\":", "<html>", "[]", R"({"Data": 5})", R"({"Data":)" + deep + "}"})
        EXPECT_EQ(Post("client/SetUserData", body, {{"X-Authorization", token}})->body,
                  R"({"Error":{"ErrorType":47}})");

    const std::string bomb = heartwick::Compress(std::string(32 << 20, ' '));
    for (const char* path : {"tracking/v1/TrackEvent", "no/such/path"})
    {
        // The server may hang up before the client has sent it all.
        const auto reply = Post(path, bomb, {{"X-Authorization", token}, {"Content-Encoding", "gzip"}});
        EXPECT_TRUE(!reply || reply->status == 413) << path;
    }
    EXPECT_EQ(Client().Put("/client/GetTime", "{}", "application/json")->status, 405);
    EXPECT_EQ(Client().Get("/content/Android/art_1f", {{"Range", "bytes=0-,0-,0-"}})->status, 416);
    EXPECT_EQ(ErrorOf(token, "client/GetUserInfo"), Success);
}

TEST_F(ServerTest, TheRelayUnpacksBatchesIntoABoundedLog)
{
    const std::string token = Token("one");
    Post("tracking/v1/TrackEvent", heartwick::Compress(R"([{"eventType":"packed"}])"),
         {{"X-Authorization", token}, {"Content-Encoding", "gzip"}});
    EXPECT_EQ(json::parse(Read("data/telemetry.log"))["events"][0]["eventType"], "packed");

    constexpr auto Limit = server::TelemetryLog::MaxFileBytes;
    for (int batch = 0; batch < 12; ++batch)
        Call(token, "tracking/v1/TrackEvent", json::array({std::string(Limit / 4, 'x')}));
    EXPECT_LE(Read("data/telemetry.log").size() + Read("data/telemetry.log.old").size(), 2 * Limit);
}

TEST_F(ServerTest, ComesBackOnTheSamePortAndNamesADamagedRulesFile)
{
    const int port = running->Port();
    running->Stop();
    EXPECT_FALSE(Client().Get("/content/Android/art_1f"));
    running->Start();
    EXPECT_EQ(running->Port(), port);
    EXPECT_TRUE(Client().Get("/content/Android/art_1f"));

    Write("rules/coupons.json", "{");
    try
    {
        Launch();
        FAIL() << "It started with a damaged file";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_TRUE(engine::Contains(error.what(), "coupons.json"));
    }
}
} // namespace
