#include "server/Server.h"

#include "server/Quotas.h"
#include "server/TelemetryLog.h"
#include "services/telemetry/AnalyticsBatch.h"
#include "support/Headless.h"
#include "support/Memory.h"

#include <arpa/inet.h>
#include <fstream>
#include <httplib.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;
using heartwick::PeakBytes;
using heartwick::PeakIsMeaningful;
using heartwick::ResetPeak;
using nlohmann::json;
using namespace std::chrono_literals;

constexpr int Success = -2;
constexpr int BadRequest = 47;
constexpr int ExceededCallLimit = 5;

std::string Base64Url(std::string_view bytes)
{
    std::string text(bytes.size() / 3 * 4 + 5, '\0');
    text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size())));
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    std::erase(text, '=');
    return text;
}

// A connection that sends what it is told, when it is told.
class RawConnection
{
public:
    explicit RawConnection(int port) : socket(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        connected = connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    RawConnection(const RawConnection&) = delete;
    ~RawConnection() { close(socket); }

    bool Connected() const { return connected; }
    void Send(std::string_view bytes) const { send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

private:
    int socket;
    bool connected = false;
};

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

    // A token that this server's key signs, with any claims at all.
    std::string Sign(const json& claims) const
    {
        Token("makes the key");
        const std::string key = Read("data/token.key");
        const std::string text = Base64Url(R"({"alg":"HS256","typ":"JWT"})") + "." + Base64Url(claims.dump());
        std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
        unsigned int length = 0;
        HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
             reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data(), &length);
        return text + "." + Base64Url(std::string_view(reinterpret_cast<const char*>(digest.data()), length));
    }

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

TEST_F(ServerTest, ASignedTokenWithAnIdThatIsNoPlayerNumberIsRefusedLikeAForgedOne)
{
    const auto status = [&](const json& claims) {
        return Post("client/GetUserInventory", "{}", {{"X-Authorization", Sign(claims)}})->status;
    };
    const json later = std::chrono::system_clock::to_time_t(now.load() + 24h);
    EXPECT_EQ(status({{"ID", "1"}, {"exp", later}, {"flags", 0}}), 200);
    for (const json& id : {json("player"), json("12345678901234567890123"), json("-1"), json("1x"), json(""), json(1)})
        EXPECT_EQ(status({{"ID", id}, {"exp", later}, {"flags", 0}}), 401) << id;
    EXPECT_EQ(status({{"ID", "1"}, {"exp", "never"}, {"flags", 0}}), 401);
    EXPECT_EQ(status({{"ID", "1"}}), 401);
    EXPECT_EQ(status(json::array()), 401);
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

TEST_F(ServerTest, ABodyLongerThanItsOperationNeedsOrNestedDeepIsMalformed)
{
    const std::string token = Token("one");
    const std::string padding(100 << 10, 'x');
    EXPECT_EQ(ErrorOf("", "login/LoginWithAndroid", {{"DeviceId", "two"}, {"CreateAccount", true}, {"Pad", padding}}),
              BadRequest);
    EXPECT_EQ(Login("two", false)["Error"]["ErrorType"], 11);
    // A save may be long.
    EXPECT_EQ(ErrorOf(token, "client/SetUserData", {{"Data", {{"hw_save", padding}}}}), Success);

    json nested = json::array();
    for (int depth = 0; depth < 40; ++depth)
        nested = json::array({nested});
    EXPECT_EQ(ErrorOf(token, "tracking/v1/TrackEvent", nested), BadRequest);
    EXPECT_EQ(
        ErrorOf(token, "tracking/v1/TrackEvent", json::array({{{"eventType", "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["}}})),
        Success);
}

TEST_F(ServerTest, DeepBracketsTakeLittleMemory)
{
    constexpr std::size_t Allowed = 50 << 20;
    const std::string token = Token("one");
    const std::string deep(4 << 20, '[');
    ResetPeak();
    const std::size_t before = PeakBytes();
    for (int repeat = 0; repeat < 3; ++repeat)
    {
        for (const auto& [path, key] :
             {std::pair<std::string, std::string>("login/LoginWithAndroid", ""), {"tracking/v1/TrackEvent", token}})
        {
            const auto reply = Post(path, deep, {{"X-Authorization", key}});
            ASSERT_TRUE(reply) << path;
            EXPECT_EQ(reply->body, R"({"Error":{"ErrorType":47}})") << path;
        }
    }
    if (PeakIsMeaningful)
    {
        EXPECT_LT(PeakBytes(), before + Allowed);
    }
    EXPECT_EQ(ErrorOf(token, "client/GetUserInfo"), Success);
}

TEST_F(ServerTest, OneAddressOpensAccountsOnlySoFastAndOneAccountHoldsOnlySoMuch)
{
    int opened = 0;
    while (opened < 100 && !Login(fmt::format("device {}", opened)).contains("Error"))
        ++opened;
    EXPECT_EQ(opened, static_cast<int>(server::AccountQuota::Burst));
    EXPECT_EQ(Login("one more")["Error"]["ErrorType"], ExceededCallLimit);
    EXPECT_EQ(Login("device 0", false)["Created"], false);
    now = now.load() + server::AccountQuota::Refill;
    EXPECT_EQ(Login("one more")["Created"], true);

    const std::string token = Login("device 1", false)["AuthToken"];
    json many = json::object();
    for (int key = 0; key < server::UserDataQuota::MaxEntries; ++key)
        many[fmt::format("k{}", key)] = "v";
    EXPECT_EQ(ErrorOf(token, "client/SetUserData", {{"Data", many}}), Success);
    EXPECT_EQ(ErrorOf(token, "client/SetUserData", {{"Data", {{"k0", "changed"}}}}), Success);
    EXPECT_EQ(ErrorOf(token, "client/SetUserData", {{"Data", {{"too many", "v"}}}}), ExceededCallLimit);
    EXPECT_EQ(Call(token, "client/GetUserData")["Data"].size(), std::size_t{server::UserDataQuota::MaxEntries});
    EXPECT_EQ(Call(token, "client/GetUserData", {{"Keys", {"k0"}}})["Data"]["k0"], "changed");

    const std::string big(3 << 20, 'x');
    int stored = 0;
    while (stored < 10 &&
           ErrorOf(token, "client/SetUserData", {{"Data", {{fmt::format("k{}", stored), big}}}}) == Success)
        ++stored;
    EXPECT_EQ(stored, server::UserDataQuota::MaxBytes / std::ssize(big));
}

TEST_F(ServerTest, IdleAndTricklingConnectionsLeaveOrdinaryRequestsAnswered)
{
    constexpr int Idle = 200;
    constexpr int Trickling = 20;
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int connection = 0; connection < Idle; ++connection)
        idle.push_back(std::make_unique<RawConnection>(running->Port()));
    ASSERT_TRUE(std::ranges::all_of(idle, &RawConnection::Connected));

    std::atomic<bool> done = false;
    std::vector<std::jthread> tricklers;
    for (int client = 0; client < Trickling; ++client)
        tricklers.emplace_back([this, &done] {
            const RawConnection connection(running->Port());
            const std::string_view request = "POST /client/GetTime HTTP/1.1\r\nHost: x\r\n";
            for (std::size_t sent = 0; sent < request.size() && !done; ++sent)
            {
                connection.Send(request.substr(sent, 1));
                std::this_thread::sleep_for(300ms);
            }
        });

    for (int request = 0; request < 20; ++request)
    {
        std::this_thread::sleep_for(100ms);
        httplib::Client client = Client();
        client.set_connection_timeout(1s);
        client.set_read_timeout(1s);
        client.set_write_timeout(1s);
        const auto reply = client.Post("/client/GetTime", "{}", "application/json");
        ASSERT_TRUE(reply) << "request " << request << ": " << httplib::to_string(reply.error());
        EXPECT_EQ(json::parse(reply->body)["Time"], "2027-01-04T12:00:00.000Z");
    }
    done = true;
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
