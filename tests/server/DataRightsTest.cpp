/*
 * Drives a running server over HTTP to check what a player may ask about an account: a report of
 * the data kept, and a deletion with a delay. The fixture writes the rule files, starts the server
 * on a temporary folder and lends it the clock in `now`. Requests go through Post; Call parses the
 * reply and ErrorOf reduces it to one number, so a test reads as a list of calls and expected
 * codes. Time passes only when a test moves `now`.
 */
#include "server/Server.h"

#include "support/Headless.h"

#include <fstream>
#include <httplib.h>
#include <nlohmann/json.hpp>

namespace
{
namespace fs = std::filesystem;
using nlohmann::json;
using namespace std::chrono_literals;

// No code of the server's: ErrorOf returns it when the reply has no /Error/ErrorType, so it must
// differ from each real error number.
constexpr int Answered = -2;
constexpr int NoSuchUser = 11;
constexpr int AlreadyAsked = 41;
constexpr int NothingPending = 42;
constexpr int Unauthorized = 401;

// The built-in server on a folder of its own, with a clock that the test moves.
class DataRights : public testing::Test
{
protected:
    DataRights()
    {
        // The rule files have to be on disk before Start at the end of this constructor. The
        // catalogue is a JSON array, the others are objects.
        for (const char* name : {"title-data.json", "purchases.json", "coupons.json"})
            Write("rules/" + std::string(name), "{}");
        Write("rules/catalog.json", "[]");
        Write("rules/ads-config.json", R"({"SkipAmountInMin": 45})");
        server::Settings settings{Root() / "data", Root() / "rules", Root() / "content"};
        // The lambda reads the clock anew at each call, so moving `now` takes effect without a
        // restart. It holds `this`, which ties the server to the life of the fixture.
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

    httplib::Result Post(const std::string& token, const std::string& path, const json& body) const
    {
        httplib::Client client("127.0.0.1", running->Port());
        return client.Post("/" + path, {{"X-Authorization", token}}, body.dump(), "application/json");
    }
    json Call(const std::string& token, const std::string& path, const json& body = json::object()) const
    {
        return json::parse(Post(token, path, body)->body);
    }
    int ErrorOf(const std::string& token, const std::string& path, const json& body = json::object()) const
    {
        // Expects a JSON object as the body. Refusals that the tests know by their HTTP status are
        // checked through Post instead.
        return Call(token, path, body).value("/Error/ErrorType"_json_pointer, Answered);
    }
    json Login(bool create = true) const
    {
        return Call("", "login/LoginWithAndroid", {{"DeviceId", "device"}, {"CreateAccount", create}});
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // server is gone before the clock that it reads and the folder that it writes to.
    heartwick::TemporaryFolder folder;
    std::atomic<server::Time> now{std::chrono::sys_days(2027y / 1 / 4) + 12h};
    std::optional<server::Server> running;
};

TEST_F(DataRights, TheReportHoldsWhatIsKeptAndIsNamedByThePlayerAlone)
{
    const json login = Login();
    EXPECT_EQ(login["AdsConfig"]["SkipAmountInMin"], 45);
    const std::string token = login["AuthToken"];
    ASSERT_EQ(ErrorOf(token, "client/SetUserData", {{"Data", {{"hw_save", "cloud"}}}}), Answered);
    EXPECT_NE(ErrorOf(token, "client/RequestGDPRData", {{"Email", "nobody"}}), Answered);
    // Used as a file name, this address would climb two folders up. The expected path is built
    // from the account's number alone, so account 7 would get player-7.json whatever the address
    // says.
    const json reply = Call(token, "client/RequestGDPRData", {{"Email", "../../me@example.com"}});
    const fs::path report = reply.at("Path").get<std::string>();
    EXPECT_EQ(report, Root() / "data" / "data-requests" / fmt::format("player-{}.json", login["VantrelId"].get<int>()));
    const json contents = json::parse(std::ifstream(report));
    EXPECT_EQ(contents["UserData"]["hw_save"], "cloud");
    EXPECT_EQ(contents["SignIn"], json::array({"device"}));
}

TEST_F(DataRights, ADeletionWaitsTwoWeeksAndThenTakesEverything)
{
    const json first = Login();
    const std::string token = first["AuthToken"];
    EXPECT_EQ(ErrorOf(token, "client/CancelAccountDeletion"), NothingPending);
    EXPECT_EQ(ErrorOf(token, "client/RequestAccountDeletion", {{"AdvertisingIdentifier", "id"}}), Answered);
    EXPECT_EQ(ErrorOf(token, "client/RequestAccountDeletion", {{"AdvertisingIdentifier", "id"}}), AlreadyAsked);
    EXPECT_EQ(Login(false)["PendingDeletion"], true);

    // Cancelled, it starts again from the day of the new request.
    EXPECT_EQ(ErrorOf(token, "client/CancelAccountDeletion"), Answered);
    EXPECT_EQ(Login(false)["PendingDeletion"], false);
    now = now.load() + std::chrono::days(10);
    EXPECT_EQ(ErrorOf(token, "client/RequestAccountDeletion", {{"AdvertisingIdentifier", "id"}}), Answered);
    // Day 23 counted from the first request, but day 13 from the second. Had the cancelled request
    // kept its date, this login would already find the account gone.
    now = now.load() + std::chrono::days(13);
    EXPECT_EQ(Login(false)["VantrelId"], first["VantrelId"]);

    ASSERT_EQ(ErrorOf(token, "client/SetUserData", {{"Data", {{"hw_save", "cloud"}}}}), Answered);
    // Now it is exactly 14 days since the second request, and that moment already counts as past
    // the date.
    now = now.load() + std::chrono::days(1);
    // Past its date the account takes nothing more, even before a login has carried the deletion out.
    EXPECT_EQ(Post(token, "client/SetUserData", {{"Data", {{"hw_save", "late"}}}})->status, Unauthorized);
    EXPECT_EQ(Login(false)["Error"]["ErrorType"], NoSuchUser);
    // The old token opens nothing of what the account held, and the number goes to no one else.
    EXPECT_EQ(Post(token, "client/GetUserData", json::object())->status, Unauthorized);
    EXPECT_EQ(Post(token, "client/SetUserData", {{"Data", {{"hw_save", "again"}}}})->status, Unauthorized);
    // The same device signs in again, this time allowed to create, and must get a new number with
    // no deletion pending.
    const json fresh = Login();
    EXPECT_NE(fresh["VantrelId"], first["VantrelId"]);
    EXPECT_EQ(fresh["PendingDeletion"], false);
}
} // namespace
