/*
 * Exercises the built-in server from outside, as a game or another client would reach it: accounts
 * and tokens, damaged databases, player data, events, polls, purchases, quotas and served files.
 * Each test gets a fresh server from the ServerTest fixture, on its own folder and with its own
 * clock. Tests that change files or look into the database first stop the server with
 * running.reset(), and Launch brings it back on the same folder. Call expects HTTP status 200 even
 * for errors reported in the body, so refusals with 401 or 404 are checked on the raw reply.
 */
#include "ServerFixture.h"

namespace servertest
{
namespace
{
TEST_F(ServerTest, AnAccountAndItsTokenOutliveTheProcessWithoutItsSecretOnDisk)
{
    EXPECT_EQ(Login("secret-device", false)["Error"]["ErrorType"], 11);
    const json first = Login("secret-device");
    EXPECT_EQ(first["Created"], true);

    // Launch replaces the running server: the old one is destroyed before the new one is built on
    // the same folder, so what is still known afterwards came from disk.
    Launch();
    EXPECT_EQ(ErrorOf(first["AuthToken"], "client/GetUserInfo"), Success);
    const json again = Login("secret-device", false);
    EXPECT_EQ(again["Created"], false);
    EXPECT_EQ(again["VantrelId"], first["VantrelId"]);

    running.reset();
    // The database is searched as raw bytes, so the device's name would be found in whatever table
    // it stood.
    EXPECT_EQ(Read("data/backend.db").find("secret-device"), std::string::npos);
    EXPECT_EQ(fs::status(Root() / "data/token.key").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(ServerTest, ADamagedDatabaseIsSetAsideAndWhatWasBoughtIsKept)
{
    constexpr std::size_t PageBytes = 4096;
    // Bought before the damage, this is what each round below must bring back.
    EXPECT_EQ(ErrorOf(Token("one"), "heartwick/PurchaseRur"), Success);
    running.reset();
    const std::string sound = Read("data/backend.db");
    const std::string rubbish(sound.size(), 'x');

    // Three kinds of damage: no database at all, a first page that is intact with rubbish behind
    // it, and an empty file. The second still has a valid header, and SQLite takes the third for a
    // new database, so opening the file is not enough to notice either.
    for (const std::string& damaged : {rubbish, sound.substr(0, PageBytes) + rubbish.substr(PageBytes), std::string()})
    {
        running.reset();
        Write("data/backend.db", damaged);
        Launch();
        // Token would create a missing account, so a lost one shows up here as an empty inventory.
        EXPECT_EQ(Inventory(Token("one")), Ids{"game.rur"});
    }
    // The first round's file must still be there under its number, not overwritten by the rounds
    // after it.
    EXPECT_EQ(Read("data/backend.db.damaged-1"), rubbish);
}

TEST_F(ServerTest, WithTheSpareCopyDamagedTooItStartsAfreshAndOldTokensOpenNothing)
{
    const json old = Login("one");
    running.reset();
    Write("data/backend.db", "not a database");
    Write("data/backend.spare.db", "nor is this");
    Launch();

    // Numbering has begun again, so the new account has the number that the old token names. That
    // token must be refused although an account with its number exists.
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
    // The text up to the last dot is the header and claims of one token, and the rest is the
    // signature of the other. Both halves are genuine, but they don't belong together.
    const std::string theirClaimsMySignature = theirs.substr(0, theirs.rfind('.')) + mine.substr(mine.rfind('.'));
    for (const std::string& forged : {theirClaimsMySignature, mine.substr(0, mine.rfind('.') + 1), std::string("x")})
        EXPECT_EQ(status(forged), 401) << forged;
    // No token at all is a different case from a bad one: the status is 200 and the body carries
    // error 0.
    EXPECT_EQ(ErrorOf("", "client/GetUserInventory"), 0);

    EXPECT_EQ(status(mine), 200);
    // Moves the clock by exactly the lifetime, so a token is already refused at the very moment it
    // expires.
    now = now.load() + server::Settings{}.TokenLifetime;
    EXPECT_EQ(status(mine), 401);
}

TEST_F(ServerTest, ASignedTokenWithAnIdThatIsNoPlayerNumberIsRefusedLikeAForgedOne)
{
    const auto status = [&](const json& claims) {
        return Post("client/GetUserInventory", "{}", {{"X-Authorization", Sign(claims)}})->status;
    };
    const json later = std::chrono::system_clock::to_time_t(now.load() + 24h);
    // Sign logs a device in to make the key, and that login creates account 1, so this token names
    // a real player.
    EXPECT_EQ(status({{"ID", "1"}, {"exp", later}, {"flags", 0}}), 200);
    // The long number does not fit 64 bits, "1x" begins with a valid number, and the last is the
    // right number but not as text.
    for (const json& id : {json("player"), json("12345678901234567890123"), json("-1"), json("1x"), json(""), json(1)})
        EXPECT_EQ(status({{"ID", id}, {"exp", later}, {"flags", 0}}), 401) << id;
    EXPECT_EQ(status({{"ID", "1"}, {"exp", "never"}, {"flags", 0}}), 401);
    EXPECT_EQ(status({{"ID", "1"}}), 401);
    EXPECT_EQ(status(json::array()), 401);
}

TEST_F(ServerTest, AWellSignedTokenOfNoAccountWritesNothing)
{
    const json later = std::chrono::system_clock::to_time_t(now.load() + 24h);
    const json data = {{"Data", {{"hw_save", "stranger's"}}}};
    // These are the number below the first account, the one after it, a far one and the greatest
    // that a signed 64-bit integer holds. The signature is right each time, so only the missing
    // account can cause the refusal.
    for (const char* id : {"0", "2", "999999", "9223372036854775807"})
    {
        const auto reply = Post("client/SetUserData", data.dump(),
                                {{"X-Authorization", Sign({{"ID", id}, {"exp", later}, {"flags", 0}})}});
        EXPECT_EQ(reply->status, 401) << id;
    }
    // The one account that there is, made by signing, still takes the same call.
    EXPECT_EQ(ErrorOf(Sign({{"ID", "1"}, {"exp", later}, {"flags", 0}}), "client/SetUserData", data), Success);
    running.reset();
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((Root() / "data/backend.db").c_str(), &database), SQLITE_OK);
    sqlite3_stmt* count = nullptr;
    // Joins the players of all rows into one text. "1" means a single row of account 1, while a
    // stray row would show as "1,2". An aggregate yields a row even for an empty table, so the
    // step below succeeds in any case.
    sqlite3_prepare_v2(database, "SELECT group_concat(player) FROM user_data", -1, &count, nullptr);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(count, 0)), "1");
    // The statement must go first, since sqlite3_close refuses to close a connection that still
    // has one.
    sqlite3_finalize(count);
    sqlite3_close(database);
}

TEST_F(ServerTest, TheTokenAloneDecidesWhoseDataIsTouched)
{
    const json victim = Login("victim");
    // Pasted into a statement, this key would end the string and drop the table. It has to be
    // stored and returned as plain text.
    const std::string key = "k'); DROP TABLE user_data; --";
    Call(victim["AuthToken"], "client/SetUserData", {{"Data", {{key, "mine"}, {"old", "x"}}}});

    const std::string thief = Token("thief");
    // The body names the victim's number but the token is the thief's, so the reply shows the
    // thief's own empty data.
    EXPECT_EQ(Call(thief, "client/GetUserData", {{"VantrelId", victim["VantrelId"]}})["Data"], json::object());
    Call(thief, "client/SetUserData", {{"VantrelId", victim["VantrelId"]}, {"KeysToRemove", {key}}});

    Call(victim["AuthToken"], "client/SetUserData", {{"KeysToRemove", {"old"}}});
    // The first key outlived the thief's attempt to remove it, and "old" is gone because its owner
    // asked.
    EXPECT_EQ(Call(victim["AuthToken"], "client/GetUserData")["Data"], (json{{key, "mine"}}));
}

TEST_F(ServerTest, RemovesTheListedKeysThatThePlayerHoldsAndPassesOverTheRest)
{
    const std::string token = Login("keeper")["AuthToken"];
    Call(token, "client/SetUserData", {{"Data", {{"a", "1"}, {"b", "2"}, {"c", "3"}}}});
    // Far more keys than any player can hold, with the held ones among them, twice.
    json keys = json::array({"a", "c", "a"});
    for (int i = 0; i < 100'000; ++i)
        keys.push_back(fmt::format("absent {}", i));
    keys.push_back("c");
    // One call both stores and removes: "d" is added while "a" and "c" go, and "b", which is not
    // listed, stays.
    Call(token, "client/SetUserData", {{"Data", {{"d", "4"}}}, {"KeysToRemove", keys}});
    EXPECT_EQ(Call(token, "client/GetUserData")["Data"], (json{{"b", "2"}, {"d", "4"}}));
}

TEST_F(ServerTest, TimeTitleDataCounterAndCatalogueNeedNoToken)
{
    EXPECT_EQ(Call("", "client/GetTime")["Time"], "2027-01-04T12:00:00.000Z");
    // Title data has no "c", and a key that is not there is left out of the reply without an
    // error.
    EXPECT_EQ(Call("", "client/GetTitleData", {{"Keys", {"b", "c"}}})["Data"], (json{{"b", "2"}}));
    EXPECT_EQ(ErrorOf("", "client/ApiCount", {{"ApiCounterName", "RurBundle"}}), Success);
    // Two of the three entries in the fixture's catalogue begin with "game."; the third begins
    // with "other.".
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
    // Bits 0 and 1 are set, but the fixture maps only bits 0 and 3 to items, so bit 1 pays
    // nothing.
    EXPECT_EQ(update(token, "pes1", 0b0011)["ItemIDs"], (json{"game.outfit"}));
    EXPECT_EQ(update(token, "pes1", 0b1011)["ItemIDs"], (json{"game.diamond5"})) << "only the new bit pays";
    // Bit 1 is missing from this bitmap and bit 3 has been paid already, so there is nothing new
    // to give.
    EXPECT_EQ(update(token, "pes1", 0b1001)["ItemIDs"], json::array()) << "and a bit once set stays";
    EXPECT_EQ(Inventory(token), (Ids{"game.outfit", "game.diamond5"}));
    EXPECT_EQ(update(Token("two"), "pes1", 0b1)["ItemIDs"], (json{"game.outfit"}));
    EXPECT_EQ(update(token, "other", 0b1)["ItemIDs"], json::array()) << "an event without a mapping gives nothing";

    // An empty event, a negative bitmap, one that needs a 33rd bit, and a bitmap sent as text.
    for (const auto& [event, bitmap] : {std::pair<json, json>{"", 1}, {"pes1", -1}, {"pes1", 1LL << 32}, {"pes1", "1"}})
        EXPECT_EQ(ErrorOf(token, "events/v1/UpdateEventBitmap", {{"EventId", event}, {"Bitmap", bitmap}}), 47)
            << event << " " << bitmap;
}

TEST_F(ServerTest, AVoteNamesOneOfThePollsAnswersAndOnlyThenUsesOneOfFive)
{
    constexpr int NoSuchPoll = 15;
    constexpr int VotesUsedUp = 14;
    Write("rules/polls.json", R"({"14": ["Boss", "Ace", "Finn"]})");
    // The fixture started the server before there were any polls, so it is launched again with the
    // new file.
    Launch();
    const std::string token = Token("one");
    const auto vote = [&](const json& poll, const json& answer) {
        return ErrorOf(token, "poll/VoteForPoll", {{"Id", poll}, {"QuestionId", answer}});
    };
    // The answers are 1 to 3.
    for (const auto& [poll, answer, error] : {std::tuple<json, json, int>{14, 0, BadRequest},
                                              {14, -1, BadRequest},
                                              {14, 4, BadRequest},
                                              {14, "2", BadRequest},
                                              {7, 1, NoSuchPoll}})
        EXPECT_EQ(vote(poll, answer), error) << poll << " " << answer;

    // Five votes were refused above. Had those counted, none of these would be accepted.
    for (int cast = 0; cast < 5; ++cast)
        EXPECT_EQ(vote(14, 3), Success) << "vote " << cast + 1;
    EXPECT_EQ(vote(14, 1), VotesUsedUp);
    const json poll = Call(token, "poll/GetPoll", {{"Id", 14}});
    // The counts stand in the order of the answers, so the five votes for answer 3 are in the last
    // place.
    EXPECT_EQ(poll["Responses"], (json{0, 0, 5}));
    EXPECT_EQ(poll["VoteStatus"], 5);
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
    // The coupon gave 2, so taking 3 is refused and must leave both in place for the call that
    // takes 2. Once none are left the error changes from 14 to 13.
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
    // A consumable pack can be bought again, where the durable item above is refused the second
    // time with 32.
    EXPECT_EQ(buy("game.diamond9"), Success);
    EXPECT_EQ(buy("game.diamond9"), Success);
    EXPECT_EQ(buy("game.unknown"), 15);
    EXPECT_EQ(ErrorOf(token, "heartwick/PurchaseRur"), Success);
    EXPECT_EQ(ErrorOf(token, "heartwick/PurchaseRur"), 32);
    EXPECT_EQ(ErrorOf(token, "heartwick/PurchaseNobody"), 15);
    EXPECT_EQ(ErrorOf(token, "client/ConsumeUserItem", {{"ItemId", "game.rur"}, {"Quantity", 1}}), 13);
    // The pack itself is not kept, but the hat that the catalogue lists among its additional items
    // is, and once only, though the pack was bought twice.
    EXPECT_EQ(Inventory(token), (Ids{"game.voices", "game.hat", "game.rur"}));
}

TEST_F(ServerTest, OnlyTheNewestSessionReplacesTheCloudSave)
{
    const std::string token = Token("one");
    // Each call opens a new session and thereby outdates the one before; it also returns the save
    // stored so far.
    const auto open = [&] { return Call(token, "client/GetDynamoUserSession"); };
    const auto upload = [&](const json& session, const char* save) {
        return ErrorOf(token, "client/UpdateDynamoUserSession", {{"SessionID", session}, {"Session", save}});
    };
    // No session has been opened yet, so an upload under number 0 is turned down like an outdated
    // one.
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
    // This account was made by the code and has no other way in, so the link can't be removed.
    EXPECT_EQ(ErrorOf(loginByCode()["AuthToken"], "client/UnlinkGooglePlayAccount"), 27);

    const json device = Login("one");
    EXPECT_EQ(ErrorOf(device["AuthToken"], "client/LinkGooglePlayAccount", {{"Token", "code"}}), 28);
    // The code already belongs to the account that loginByCode made, hence 28 without Force. With
    // it, the link moves to the device's account.
    EXPECT_EQ(ErrorOf(device["AuthToken"], "client/LinkGooglePlayAccount", {{"Token", "code"}, {"Force", true}}),
              Success);
    EXPECT_EQ(loginByCode()["VantrelId"], device["VantrelId"]);
    EXPECT_EQ(ErrorOf(device["AuthToken"], "client/UnlinkGooglePlayAccount"), Success);
    // After unlinking, the code belongs to no one, so this login creates another account.
    EXPECT_NE(loginByCode()["VantrelId"], device["VantrelId"]);
}

TEST_F(ServerTest, ServesNoFileOutsideItsContentFolder)
{
    // The key file has to exist before the link to it is made, or the link would lead nowhere and
    // the 404 would prove nothing.
    Token("makes the key");
    fs::create_symlink(Root() / "data/token.key", Root() / "content/link");
    EXPECT_EQ(Client().Get("/content/Android/art_1f")->body, "bytes");
    // Tries parent folders, plain and percent-encoded, a symbolic link, a folder, an absolute path
    // and a name with an encoded zero byte.
    for (const std::string& name : Ids{"../data/token.key", "Android/%2e%2e/%2e%2e/data/token.key", "link", "Android",
                                       Root() / "data/token.key", "Android/art_1f%00"})
        EXPECT_EQ(Client().Get("/content/" + name)->status, 404) << name;
}

TEST_F(ServerTest, OneAddressOpensAccountsOnlySoFastAndOneAccountHoldsOnlySoMuch)
{
    int opened = 0;
    // The bound of 100 ends the loop if no limit applies, and the comparison below then fails.
    while (opened < 100 && !Login(fmt::format("device {}", opened)).contains("Error"))
        ++opened;
    EXPECT_EQ(opened, static_cast<int>(server::AccountQuota::Burst));
    EXPECT_EQ(Login("one more")["Error"]["ErrorType"], ExceededCallLimit);
    // The limit is on creating accounts; signing in to one that exists still works while it is
    // used up.
    EXPECT_EQ(Login("device 0", false)["Created"], false);
    now = now.load() + server::AccountQuota::Refill;
    EXPECT_EQ(Login("one more")["Created"], true);

    const std::string token = Login("device 1", false)["AuthToken"];
    json many = json::object();
    for (int key = 0; key < server::UserDataQuota::MaxEntries; ++key)
        many[fmt::format("k{}", key)] = "v";
    EXPECT_EQ(ErrorOf(token, "client/SetUserData", {{"Data", many}}), Success);
    // The account is now full, but changing a key that it holds adds no entry and is allowed.
    EXPECT_EQ(ErrorOf(token, "client/SetUserData", {{"Data", {{"k0", "changed"}}}}), Success);
    EXPECT_EQ(ErrorOf(token, "client/SetUserData", {{"Data", {{"too many", "v"}}}}), ExceededCallLimit);
    EXPECT_EQ(Call(token, "client/GetUserData")["Data"].size(), std::size_t{server::UserDataQuota::MaxEntries});
    EXPECT_EQ(Call(token, "client/GetUserData", {{"Keys", {"k0"}}})["Data"]["k0"], "changed");

    // 3 MiB each. The values go into keys that exist already, so the limit on bytes is met and not
    // the one on entries.
    const std::string big(3 << 20, 'x');
    int stored = 0;
    while (stored < 10 &&
           ErrorOf(token, "client/SetUserData", {{"Data", {{fmt::format("k{}", stored), big}}}}) == Success)
        ++stored;
    // Whole values only: a limit of 10 MiB, say, would take 3 and refuse the fourth.
    EXPECT_EQ(stored, server::UserDataQuota::MaxBytes / std::ssize(big));
}

TEST_F(ServerTest, TheRelayUnpacksBatchesIntoABoundedLog)
{
    const std::string token = Token("one");
    Post("tracking/v1/TrackEvent", heartwick::Compress(R"([{"eventType":"packed"}])"),
         {{"X-Authorization", token}, {"Content-Encoding", "gzip"}});
    EXPECT_EQ(json::parse(Read("data/telemetry.log"))["events"][0]["eventType"], "packed");

    constexpr auto Limit = server::TelemetryLog::MaxFileBytes;
    // Twelve batches of a quarter of the limit are three times what one file may hold, so the log
    // has to move on to a new file and drop the oldest text to stay within two.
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
    // A client that remembers the port can go on after a pause, so Start must not pick another.
    EXPECT_EQ(running->Port(), port);
    EXPECT_TRUE(Client().Get("/content/Android/art_1f"));

    Write("rules/coupons.json", "{");
    try
    {
        Launch();
        // Leaves the test if Launch returns; the catch below is the expected way, and the message
        // has to name the file.
        FAIL() << "It started with a damaged file";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_TRUE(engine::Contains(error.what(), "coupons.json"));
    }
}
} // namespace
} // namespace servertest
