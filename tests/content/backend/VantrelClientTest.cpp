#include "content/backend/VantrelClient.h"

#include "content/integration/VantrelIntegration.h"
#include "core/save/PlayerPrefs.h"
#include "platform/BuildInfo.h"
#include "platform/Config.h"
#include "support/Headless.h"
#include "support/StubServer.h"

#include <nlohmann/json.hpp>

namespace heartwick
{
namespace
{
using nlohmann::json;
using Paths = std::vector<std::string>;

constexpr const char* DeviceLogin = "login/LoginWithAndroid";
constexpr const char* GamesLogin = "login/LoginWithGooglePlay";
constexpr const char* GamesLink = "client/LinkGooglePlayAccount";

StubServer::Reply SignedIn(std::uint64_t id, const char* token)
{
    return {json{{"VantrelId", id}, {"AuthToken", token}}.dump()};
}

StubServer::Reply Refusal(VantrelError error)
{
    return {json{{"Error", {{"ErrorType", error}}}, {"Data", {{"k", "v"}}}}.dump()};
}

class VantrelClientTest : public testing::Test
{
protected:
    VantrelClientTest()
    {
        platform::GetConfig().BackendUrl = server.Url();
        server.On("client/GetTime", {{R"({"Time": "2027-01-04T12:00:07Z"})"}});
    }

    static VantrelClient& Client() { return VantrelClient::Instance(); }
    static const LoginResponse& Published() { return Client().OnVantrelLogin.Value(); }

    void SignIn()
    {
        Client().SetupVantrel();
        game.Run(0.5);
    }

    void SignInAgainLater()
    {
        Clock::Advance(TimeSpan::FromMinutes(5));
        SignIn();
    }

    std::optional<GetTitleDataResponse> TitleDataFrom(StubServer::Reply reply)
    {
        server.On("client/GetTitleData", {std::move(reply)});
        std::optional<GetTitleDataResponse> heard;
        const Object listener;
        Client().GetTitleData({&listener, [&](const GetTitleDataResponse& response) { heard = response; }});
        game.Run(0.2);
        return heard;
    }

    Paths SignInPaths() const
    {
        Paths paths;
        for (const StubServer::Request& request : server.Requests())
            if (request.Path != "client/GetTime")
                paths.push_back(request.Path);
        return paths;
    }

    json LastBody(const std::string& path) const { return json::parse(server.Requests(path).back().Body); }

    StubServer server;
    Headless game;
    ErrorLog log;
};

TEST_F(VantrelClientTest, TheFirstSignInIntroducesTheDeviceAndKeepsAllSixtyFourBitsOfTheId)
{
    constexpr std::uint64_t Id = 18'446'744'073'709'551'613U;
    server.On(DeviceLogin, {SignedIn(Id, "token")});
    setenv("LC_ALL", "iw_IL.UTF-8", 1);
    Client().SetupVantrel();
    SignIn();
    SignInAgainLater();

    ASSERT_EQ(SignInPaths(), Paths{DeviceLogin});
    const json body = LastBody(DeviceLogin);
    EXPECT_EQ(body["CreateAccount"], true);
    EXPECT_EQ(body["VersionIdentifier"], platform::BuildHash().substr(0, 6));
    EXPECT_EQ(body["DeviceInfo"]["Language"], "he-IL");
    EXPECT_FALSE(server.Requests(DeviceLogin)[0].Headers.contains("X-Authorization"));
    using std::filesystem::perms;
    EXPECT_EQ(status(game.DataFolder() / "device-id").permissions(), perms::owner_read | perms::owner_write);

    EXPECT_TRUE(VantrelClient::LoggedIn);
    EXPECT_EQ(Published().VantrelId, Id);
    EXPECT_EQ(VantrelClient::LoginTime, DateTime::FromDate(2027, 1, 4, 12, 0, 7));
    EXPECT_EQ(server.Requests("client/GetTime").at(0).Body, R"({"VantrelId":18446744073709551613})");
    EXPECT_EQ(server.Requests("client/GetTime").at(0).Headers.at("X-Authorization"), "token");
}

TEST_F(VantrelClientTest, AFailedSignInIsPublishedAndNotRepeatedWithinFiveMinutes)
{
    server.On(DeviceLogin, {{"", 401}, SignedIn(7, "token")});
    SignIn();
    EXPECT_TRUE(Published().FailedWith(VantrelError::ServiceUnavailable));
    SignIn();
    EXPECT_FALSE(VantrelClient::LoggedIn);

    std::optional<VantrelResponse> gated;
    Client().GetUserInventory({Static, [&](const VantrelResponse& reply) { gated = reply; }});
    EXPECT_TRUE(gated.value().FailedWith(VantrelError::NotAuthenticated));

    SignInAgainLater();
    EXPECT_EQ(VantrelClient::VantrelId, 7U);
    EXPECT_EQ(SignInPaths(), (Paths{DeviceLogin, DeviceLogin}));
}

TEST_F(VantrelClientTest, WhateverGoesWrongArrivesAsAnError)
{
    const std::string deep = R"({"x":)" + std::string(100'000, '[') + std::string(100'000, ']') + R"(,"y":1})";
    for (const StubServer::Reply& reply : std::vector<StubServer::Reply>{
             {"<html>"}, {"null"}, {"[]"}, {R"({"Data": {"k)"}, {R"({"Data": 5})"}, {deep}, {"{}", 500}})
        EXPECT_TRUE(TitleDataFrom(reply).value().FailedWith(VantrelError::UnknownError)) << reply.Body.substr(0, 20);
    EXPECT_EQ(VantrelIntegration::LastError, "HTTP 500");
    EXPECT_TRUE(log.Has("[Vantrel] [Error]: Error while sending Vantrel data: [HTTP 500]"));

    EXPECT_TRUE(TitleDataFrom(Refusal(VantrelError::InvalidTitleID)).value().FailedWith(VantrelError::InvalidTitleID));
    EXPECT_FALSE(TitleDataFrom({R"({"Error": null, "error": {}, "Data": {"k": null}})"}).value().Error);
    EXPECT_FALSE(TitleDataFrom({""}));
}

TEST_F(VantrelClientTest, TheWholeCatalogueCallsBackOnlyWhenItArrives)
{
    server.On("purchase/GetCatalog", {{"", 401}, {"<html>"}, {R"({"Catalog": [{"ItemID": "hat"}]})"}});
    Paths heard;
    for (int call = 0; call < 3; ++call)
        Client().GetCatalog({}, {Static, [&](const GetCatalogResponse& reply) {
                                     heard.push_back(reply.Catalog.empty() ? "" : reply.Catalog[0].ItemID);
                                 }});
    game.Run(0.2);
    EXPECT_EQ(heard, Paths{"hat"});
    EXPECT_EQ(server.Requests().size(), 3U);
}

TEST_F(VantrelClientTest, MaintenanceLastsUntilAReplySaysOtherwise)
{
    server.On("client/ApiCount", {Refusal(VantrelError::InMaintenance)});
    Client().AddApiCount("nobody listens");
    game.Run(0.2);
    EXPECT_TRUE(VantrelClient::InMaintenance.Value());
    EXPECT_FALSE(TitleDataFrom(Refusal(VantrelError::InMaintenance)).value().Data);

    TitleDataFrom({"", 503});
    EXPECT_TRUE(VantrelClient::InMaintenance.Value());
    TitleDataFrom({"{}"});
    EXPECT_FALSE(VantrelClient::InMaintenance.Value());
}

TEST_F(VantrelClientTest, RefusedCallsWaitForAGoodSignInAndAreSentAgainOnce)
{
    server.On(DeviceLogin, {SignedIn(7, "old"), {"", 500}, SignedIn(7, "new")});
    server.On("client/GetUserInventory", {{"", 401}, {"", 401}, {R"({"Items": [{"ItemId": "hat"}]})"}});
    SignIn();

    Paths heard;
    for (int call = 0; call < 2; ++call)
        Client().GetUserInventory(
            {Static, [&](const GetUserInventoryResponse& reply) { heard.push_back(reply.Items.at(0).ItemId); }});
    game.Run(0.5);
    EXPECT_EQ(server.Requests(DeviceLogin).size(), 1U);
    SignInAgainLater();
    EXPECT_EQ(heard, Paths{});

    SignInAgainLater();
    EXPECT_EQ(heard, (Paths{"hat", "hat"}));
    EXPECT_EQ(server.Requests("client/GetUserInventory").size(), 4U);
    EXPECT_EQ(server.Requests("client/GetUserInventory").back().Headers.at("X-Authorization"), "new");
}

TEST_F(VantrelClientTest, RequestsGoOutAsTheServiceExpectsThem)
{
    server.On(DeviceLogin, {SignedIn(7, "token")});
    server.On("client/ConsumeUserVirtualCurrency", {{R"({"ConsumedCurrency": {"CurrencyB": 3, "Other": 1}})"}});
    SignIn();

    const auto ignore = [](const VantrelResponse&) {};
    std::map<CurrencyType, int> consumed;
    Client().SetUserData({{}, {{"a", "\xff"}}, {}}, {});
    Client().RedeemCoupon({{}, "unheard"}, {});
    Client().StartEvent({{}, "fair"}, {Static, ignore});
    Client().AwardPurchasedItem("RurBundle", {Static, ignore});
    Client().AwardPurchasedItem("RizevBundle", {Static, ignore});
    Client().UpdateDynamoUserSession({{}, "save", 2, 9}, {Static, ignore});
    Client().ConsumeUserVirtualCurrency(
        {{}, CurrencyType::All},
        {Static, [&](const ConsumeUserVirtualCurrencyResponse& reply) { consumed = reply.ConsumedCurrency; }});
    game.Run(0.2);

    const std::pair<const char*, const char*> expected[] = {
        {"client/SetUserData", "{\"VantrelId\":7,\"Data\":{\"a\":\"\uFFFD\"},\"KeysToRemove\":[]}"},
        {"events/v1/StartEvent", R"({"VantrelId":0,"ItemId":"fair"})"},
        {"heartwick/PurchaseRur", R"({"VantrelId":7})"},
        {"heartwick/PurchaseRizevBundle", R"({"VantrelId":7})"},
        {"client/UpdateDynamoUserSession", R"({"VantrelId":7,"Session":"save","SequenceID":2,"SessionID":9})"},
        {"client/ConsumeUserVirtualCurrency", R"({"VantrelId":7,"Currencies":15})"}};
    for (const auto& [path, body] : expected)
        EXPECT_EQ(server.Requests(path).at(0).Body, body);
    EXPECT_TRUE(server.Requests("client/RedeemCoupon").empty());
    EXPECT_TRUE(log.Has("UpdateDynamoUserSession was called before GetDynamoUserSession"));
    EXPECT_EQ(consumed, (std::map<CurrencyType, int>{{CurrencyType::EventTokenRefunds, 3}}));
}

struct GamesServicesCase
{
    const char* Name;
    bool WasLinked;
    StubServer::Reply Probe;
    StubServer::Reply Link;
    Paths Sent;
    std::uint64_t Player;
    bool IsLinked;
};

class GamesServicesSignIn : public VantrelClientTest, public testing::WithParamInterface<GamesServicesCase>
{
};

TEST_P(GamesServicesSignIn, KeepsThePlayerOnOneAccount)
{
    const GamesServicesCase& test = GetParam();
    platform::GetConfig().GamesServicesCode = "code";
    if (test.WasLinked)
        PlayerPrefs::SetString(VantrelClient::AuthMethodKey, "google_play");
    server.On(DeviceLogin, {test.Probe});
    server.On(GamesLink, {test.Link});
    server.On(GamesLogin, {SignedIn(2, "games")});
    SignIn();

    ASSERT_EQ(SignInPaths(), test.Sent);
    EXPECT_EQ(Published().VantrelId, test.Player);
    EXPECT_EQ(Published().Error.has_value(), test.Player == 0);
    EXPECT_EQ(VantrelClient::LinkedToGooglePlay(), test.IsLinked);
    for (const std::string& path : test.Sent)
        EXPECT_EQ(LastBody(path)[path == GamesLink ? "Force" : "CreateAccount"], path != DeviceLogin) << path;
}

const GamesServicesCase GamesServicesCases[] = {
    {"AlreadyLinked", true, {}, {}, {GamesLogin}, 2, true},
    {"DeviceAccount", false, SignedIn(1, "device"), {"{}"}, {DeviceLogin, GamesLink}, 1, true},
    {"LinkRefused",
     false,
     SignedIn(1, "device"),
     Refusal(VantrelError::InvalidLink),
     {DeviceLogin, GamesLink},
     1,
     false},
    {"NoDeviceAccount", false, Refusal(VantrelError::UnknownUser), {}, {DeviceLogin, GamesLogin}, 2, true},
    {"ProbeLost", false, {"", 502}, {}, {DeviceLogin}, 0, false},
    {"ProbeGarbled", false, {"<html>"}, {}, {DeviceLogin}, 0, false},
    {"ProbeInMaintenance", false, Refusal(VantrelError::InMaintenance), {}, {DeviceLogin}, 0, false},
};

INSTANTIATE_TEST_SUITE_P(, GamesServicesSignIn, testing::ValuesIn(GamesServicesCases),
                         [](const auto& info) { return info.param.Name; });

TEST_F(VantrelClientTest, ThePlayerCanLinkAndUnlinkTheGamesServices)
{
    server.On(DeviceLogin, {SignedIn(7, "token")});
    server.On(GamesLink, {{R"({"Error": {"ErrorType": 28}, "Data": {"PlayerId": "9"}})"}, {"{}"}});
    server.On("client/UnlinkGooglePlayAccount", {{"{}"}});
    SignIn();

    const auto link = [&] {
        std::string outcome;
        Client().LinkGooglePlay(
            false, {Static, [&] { outcome = "linked"; }},
            {Static, [&](VantrelError error, const std::string& holder) { outcome = ToString(error) + holder; }});
        game.Run(0.2);
        return outcome;
    };
    EXPECT_EQ(link(), "NotAuthenticated");
    platform::GetConfig().GamesServicesCode = "code";
    EXPECT_EQ(link(), "LinkedAccountAlreadyClaimed9");
    EXPECT_EQ(link(), "linked");
    EXPECT_TRUE(VantrelClient::LinkedToGooglePlay());

    Client().UnlinkGooglePlay({});
    game.Run(0.2);
    EXPECT_FALSE(VantrelClient::LinkedToGooglePlay());
}

TEST(LoginResponse, ClaimsAreReadInEitherAlphabetWithoutPadding)
{
    const auto claimsOf = [](std::string token) {
        LoginResponse login;
        login.AuthToken = std::move(token);
        return login.GetAuthTokenData();
    };
    const std::string standard = ReplaceAll(ToBase64(R"({"ID":"???>>>","flags":4294904832} )"), "=", "");
    ASSERT_TRUE(Contains(standard, "/") && Contains(standard, "+") && standard.size() % 4 != 0);
    for (const std::string& claims : {standard, ReplaceAll(ReplaceAll(standard, "/", "_"), "+", "-")})
    {
        EXPECT_EQ(claimsOf("h." + claims + ".s").value().flags, 0xFFFF0C00U);
        EXPECT_EQ(claimsOf("h." + claims).value().Username(), 0xFFFF);
    }
    for (const char* broken : {"", "nodots", "h.!!!.s", "h.W10.s"})
        EXPECT_FALSE(claimsOf(broken)) << broken;
}
} // namespace
} // namespace heartwick
