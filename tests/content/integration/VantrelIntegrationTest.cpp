/*
 * Runs the whole game against a stub back-end and checks what login, title data, inventory,
 * catalogue and cloud user data do to the player's state. A test first overrides the default
 * answers it cares about, then calls Begin, which plays a script that starts the game and logs in.
 * After that it reads the game's state, the saved preferences, the log and the requests that the
 * stub recorded. Work that waits for the back-end only shows after the game has been run on for a
 * moment, hence the short waits before many checks.
 */
#include "content/integration/VantrelIntegration.h"

#include "content/backend/BundleEventData.h"
#include "content/backend/VantrelClient.h"
#include "core/data/OutfitModel.h"
#include "core/data/Universe.h"
#include "core/economy/FreeTime.h"
#include "core/economy/PlayerResources.h"
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "driver/Driver.h"
#include "platform/Config.h"
#include "presentation/toasts/Notifications.h"
#include "progression/events/TaskManager.h"
#include "romance/character/Girl.h"
#include "romance/models/BoyModel.h"
#include "store/Store2.h"
#include "support/Characters.h"
#include "support/StubServer.h"

#include <nlohmann/json.hpp>

namespace heartwick
{
namespace
{
using namespace VantrelIntegration;
using nlohmann::json;

constexpr const char* Login = "login/LoginWithAndroid";
constexpr const char* SetData = "client/SetUserData";
constexpr const char* GetData = "client/GetUserData";
const StubServer::Reply Refused{R"({"Error": {"ErrorType": 13}})"};

// The whole game, against a back-end whose every answer the test chooses.
class VantrelIntegrationTest : public testing::Test
{
protected:
    // The game is already constructed here but plays nothing until Begin, so a test can still
    // replace any of these answers before the first login.
    VantrelIntegrationTest()
    {
        platform::GetConfig().BackendUrl = server.Url();
        server.On(Login, {{goodLogin.dump()}});
        server.On("client/GetTime", {{R"({"Time": "2027-01-04T12:00:00Z"})"}});
        // These paths answer with empty data, so a test only has to set up the ones it is about.
        for (const char* path :
             {"client/GetTitleData", "client/GetUserInventory", "client/ConsumeUserItem", "client/GetUserInfo", GetData,
              SetData, "client/GetDynamoUserSession", "purchase/GetFilteredCatalog", "tracking/v1/TrackEvent"})
            server.On(path, {{R"({"Data": {}})"}});
    }

    // The saved lines go in before "ready", so they change the stored preferences before the game
    // loads them. The player starts with 7 diamonds, which is the 7 in the sums below.
    void Begin(const std::string& saved = "")
    {
        game.Play("include returning-player.inc\nset GameStateDiamonds int 7\n" + saved + "\nready\nwait 1");
    }

    // Must be called before Begin if the first login is to see the items. The quantity has 64 bits
    // so that a test can send counts that do not fit in 32.
    void Stock(const std::vector<std::pair<std::string, std::int64_t>>& items)
    {
        json reply = {{"Items", json::array()}};
        for (const auto& [key, quantity] : items)
            reply["Items"].push_back({{"ItemId", "ca.quillmere.heartwick.android." + key}, {"Quantity", quantity}});
        server.On("client/GetUserInventory", {{reply.dump()}});
    }

    void HoldUserData(const json& data) { server.On(GetData, {{json{{"Data", data}}.dump()}}); }
    // Looks at the latest request only. At least one must have been sent to the path, since back()
    // on an empty list is undefined.
    json Sent(const char* path) const { return json::parse(server.Requests(path).back().Body); }

    // Goes by the localization id and not by the shown text, so the check holds in any language.
    static bool ToldOfFailedLoad()
    {
        return std::ranges::any_of(Notifications::Pending(),
                                   [](const auto& toast) { return toast.LocalizationId == "uielement_818"; });
    }

    // The token has three parts divided by dots, and the middle one is Base64 of a JSON object
    // with the flags.
    json goodLogin = {{"VantrelId", 7}, {"AuthToken", "h." + ToBase64(R"({"flags": 0})") + ".s"}};
    // Declared before the game, so it is destroyed after it and the game never outlives its
    // back-end.
    StubServer server;
    Driver game;
};

TEST_F(VantrelIntegrationTest, TitleDataEventsAndCatalogueReachTheGame)
{
    // The flag 1024 is bit 10, which makes this a test device; the default login has no flags set.
    goodLogin["AuthToken"] = "h." + ToBase64(R"({"flags": 1024})") + ".s";
    goodLogin["AdsConfig"] = {{"SkipAmountInMin", 45}};
    server.On(Login, {{goodLogin.dump()}});
    const json titleData = {{"androidStoreBundles", "rpgbundle."}, {"androidEventJson", server.Url() + "events"}};
    server.On("client/GetTitleData", {{json{{"Data", titleData}}.dump()}});
    // The second answer is a web page and not JSON. The events that were read before must survive
    // it, so MinUpdateVersion is still 3 after the extra download below.
    server.On("events", {{R"({"MinUpdateVersion": 3})"}, {"<html>"}});
    server.On("purchase/GetFilteredCatalog", {{R"({"Catalog": [{"ItemID": "x.android.diamond5", "Price": 99}]})"}});
    Begin();

    EXPECT_TRUE(IsTestDevice());
    EXPECT_EQ(StoreBundleData, "rpgbundle.");
    EXPECT_EQ(VantrelIntegration::AdsConfig().SkipAmountInMin, 45);
    // The catalogue is asked for by prefix, so only this platform's items come back.
    EXPECT_EQ(Sent("purchase/GetFilteredCatalog")["Prefix"], "ca.quillmere.heartwick.android");
    EXPECT_EQ(Store2::DefaultDiamondItems.value().at(0).Price, 99U);

    VantrelClient::Instance().StartTask(DownloadBundleEventData(JsonDataUrl));
    game.Wait(0.2);
    EXPECT_EQ(OnEventDataReady.Value()->MinUpdateVersion, 3);
}

TEST_F(VantrelIntegrationTest, TheGoodLoginAfterMaintenanceStillAppliesTheInventory)
{
    // The stub gives its answers in order: the first login is turned away, the second succeeds.
    server.On(Login, {{R"({"Error": {"ErrorType": 23}})"}, {goodLogin.dump()}});
    Stock({{"fullvoices", 1}});
    Begin();
    // Without a login there is no address for the events, and the inventory has not been applied.
    EXPECT_EQ(JsonDataUrl, "No Events");
    EXPECT_FALSE(HasItem(ServerItem::FullVoices));

    Clock::Advance(TimeSpan::FromMinutes(5));
    VantrelClient::Instance().SetupVantrel();
    game.Wait(1);
    EXPECT_TRUE(HasItem(ServerItem::FullVoices));
    // The events count as loaded after the late login too, so nothing that waits for them hangs.
    EXPECT_TRUE(LoadedLTE.Value());
}

TEST_F(VantrelIntegrationTest, ARefusedAccountSaysOnceWhyTheGamePlaysOffline)
{
    // The log also has to keep ordinary lines here, since the message is looked up in Lines and
    // not in Errors.
    const ErrorLog log(true);
    server.On(Login, {{R"({"Error": {"ErrorType": 5}})"}});
    Begin();
    Clock::Advance(TimeSpan::FromMinutes(5));
    VantrelClient::Instance().SetupVantrel();
    game.Wait(1);
    // Both logins are really sent and refused, so the single message below is not due to a skipped
    // second attempt.
    EXPECT_EQ(server.Requests(Login).size(), 2U);
    EXPECT_FALSE(VantrelClient::LoggedIn);
    // Error type 5 is reported by its name, ExceededCallLimit, and not by its number.
    const auto told = std::ranges::count_if(log.Lines, [](const std::string& line) {
        return line == "The cloud is unavailable, so the game plays offline: the login was refused with "
                       "ExceededCallLimit.";
    });
    EXPECT_EQ(told, 1) << fmt::format("{}", fmt::join(log.Lines, "\n"));
}

TEST_F(VantrelIntegrationTest, TheInventoryReplacesWhatWasGrantedAndPaysOutOnce)
{
    // Zoru is in the saved set but not in the inventory, so applying the inventory has to take it
    // away.
    AutoResizeBitArray revoked;
    revoked.Set(static_cast<int>(ServerItem::Zoru));
    Stock({{"diamondx", 1},
           {"diamond500", 2},
           {"starterpack", 1},
           {"rur", 1},
           {"dadobutler", 1},
           {"zodavpf", 1},
           {"kitsunebundle", 1}});
    Begin("set VantrelAwardedItems string " + revoked.ToBase64());
    // Applies the same inventory a second time, which must not pay anything again.
    ConsumeCachedVantrelInventory();
    game.Wait(1);

    // Two of diamond500 give 1000, and the other items bring 130 in all: 7 + 1000 + 130 = 1137.
    // The item diamondx names no number and adds nothing.
    EXPECT_EQ(PlayerResources::Diamonds(), 7 + 1000 + 130);
    // Only diamond500 is consumed, in one request for both; the lasting items stay in the
    // inventory.
    EXPECT_EQ(server.Requests("client/ConsumeUserItem").size(), 1U);
    EXPECT_EQ(FreeTime::PurchasedTime(), 5);
    EXPECT_EQ(FlingPurchases, PhoneFlingPurchases::Zodav);
    game.Play("expect saved GameStateDiamonds = 1137\nexpect saved GirlDadoLifeOutfits ~ [0-9]");

    // Reads the set back from the saved preferences, which shows that it was stored and not only
    // held in memory.
    LoadServerItems();
    EXPECT_TRUE(HasItem(ServerItem::StarterPack) && HasItem(ServerItem::Rur) && HasItem(ServerItem::DadoButler));
    // The key kitsunebundle does not set the KitsuneBundle bit; the key that does is "kitsune", as
    // the next test shows.
    EXPECT_FALSE(HasItem(ServerItem::Zoru) || HasItem(ServerItem::KitsuneBundle));
}

TEST_F(VantrelIntegrationTest, EachItemGrantsItsBitAndItsOutfits)
{
    struct Case
    {
        const char* Key;
        // Empty for a key that grants outfits or an event but no bit.
        std::optional<ServerItem> Item;
        // By the name that the tables give him, since they are read only once the game starts.
        const char* Wearer = "";
        // Compared with the sprite key of the outfit, together with the wearer's id.
        const char* Outfit = "";
        // False where the outfit must stay locked even though the item was granted.
        bool Dressed = true;
    };
    const Case cases[] = {{"zoru", ServerItem::Zoru},
                          {"ruvo", ServerItem::Ruvo},
                          {"revuvdlc", ServerItem::RevuvDate},
                          {"kitsune", ServerItem::KitsuneBundle},
                          {"virevidozure", ServerItem::Virevidozure},
                          {"nsfw", ServerItem::NSFW},
                          {"rpgbundle", ServerItem::RPGBundle, "Scale", "rpg"},
                          {"rpgbundle", ServerItem::RPGBundle, "Vezuz", "rpg", false},
                          {"revuvkimono", ServerItem::RevuvKimono, "Revuv", "kimono"},
                          {"rurboy", ServerItem::Rur, "Rur", "boxers", false},
                          {"seth", ServerItem::Seth, "Seth", "boxers"},
                          {"rizevboy", std::nullopt, "Rizev", "pirate", false},
                          {"ace", std::nullopt, "Ace", "kimono"},
                          {"preregistration", std::nullopt, "Dado", "butler"}};
    std::vector<std::pair<std::string, std::int64_t>> stock{{"refundb", 3}};
    // A key with two rows, such as rpgbundle, is put in stock twice, so its grant must bear being
    // repeated.
    for (const Case& each : cases)
        stock.emplace_back(each.Key, 1);
    Stock(stock);
    Begin();

    for (const Case& each : cases)
    {
        EXPECT_TRUE(!each.Item || HasItem(*each.Item)) << each.Key;
        // Rows without a wearer find nobody and skip the outfit check.
        if (const Ref<Girl> wearer = Girl::FindGirl(CharacterNamed(each.Wearer)))
        {
            const bool dressed = std::ranges::any_of(Universe::Outfits, [&](const OutfitModel& outfit) {
                return outfit.BoyId == wearer->Data->Id && outfit.SpriteKey == each.Outfit && wearer->HasOutfit(outfit);
            });
            EXPECT_EQ(dressed, each.Dressed) << each.Key;
        }
    }
    // Rizev's event without his outfits', and both of Ace's: events 4, 7 and 8.
    EXPECT_EQ(PlayerPrefs::GetString("CompletedEvents"), ToBase64("\x90\x01"));
    // The refund of three tokens is handed to the running event at once.
    EXPECT_EQ(TaskManager::Current()->EventTokenRefund, 0);
    // For refundb the quantity is the number of tokens, so a count of 3 gives three.
    EXPECT_EQ(TaskManager::Current()->GetClaimedEventTokens(), 3);
    // The inventory is applied twice, and the pre-registration pays once.
    EXPECT_EQ(PlayerResources::Diamonds(), 7 + 20);
}

TEST_F(VantrelIntegrationTest, AnItemThatGrantsNothingIsLoggedWithWhy)
{
    // Why is the text that the log must give. The rule is looked up by what follows the last dot,
    // so timeblocks.large is reported as the unknown key "large", while the line still shows the
    // whole item id.
    const struct
    {
        const char* Key;
        int Quantity;
        const char* Why;
    } cases[] = {
        // As a damaged diamond item always was.
        {"diamondx", 1, "It names no number of diamonds."},
        {"sparkle", 1, R"(No rule knows the key "sparkle".)"},
        // Time blocks are sold for diamonds, so no grant knows them.
        {"timeblocks.large", 1, R"(No rule knows the key "large".)"},
        {"diamond500", 0, "A count of 0 grants nothing."},
        {"refunda", -40, "A count of -40 grants nothing."},
        {"refundb", 0, "A count of 0 grants nothing."},
        {"capebundle", 1, "It names no outfit bundle."},
        {"zorkimono", 1, "It names no outfit."},
    };
    // A good item among the bad ones, to show that they do not stop the rest from being applied.
    std::vector<std::pair<std::string, std::int64_t>> stock{{"fullvoices", 1}};
    for (const auto& [key, quantity, why] : cases)
        stock.emplace_back(key, quantity);
    Stock(stock);
    const ErrorLog log(true);
    Begin();

    for (const auto& [key, quantity, why] : cases)
    {
        const std::string line =
            fmt::format("Skipped the inventory item ca.quillmere.heartwick.android.{}: {}", key, why);
        // Exactly one line for each item, even if the inventory is applied more than once.
        EXPECT_EQ(std::ranges::count(log.Lines, line), 1) << line << "\n"
                                                          << fmt::format("{}", fmt::join(log.Lines, "\n"));
    }
    EXPECT_FALSE(std::ranges::any_of(log.Lines, [](const std::string& line) { return Contains(line, "fullvoices"); }));
    // A skipped item is an ordinary log line and not an error.
    EXPECT_TRUE(log.Errors.empty());
    // An item that grants nothing must not be consumed either, or the player would lose it for no
    // return.
    EXPECT_TRUE(server.Requests("client/ConsumeUserItem").empty());
    EXPECT_EQ(PlayerResources::Diamonds(), 7);
    EXPECT_TRUE(HasItem(ServerItem::FullVoices));
}

// A count that no item can hold costs that item alone, and is logged as any other item that grants nothing.
TEST_F(VantrelIntegrationTest, ACountOutOfRangeSkipsOnlyItsItem)
{
    // Cut down to 32 bits, these counts would turn into 0 and -1 and look like ordinary bad
    // counts. The messages have to show the full 64-bit numbers instead.
    Stock({{"diamond500", std::int64_t{1} << 32}, {"diamond20", 1}, {"rur", -(std::int64_t{1} << 32) - 1}});
    const ErrorLog log(true);
    Begin();
    game.Wait(1);

    for (const char* line : {"Skipped the inventory item ca.quillmere.heartwick.android.diamond500: Its count "
                             "4294967296 is out of range.",
                             "Skipped the inventory item ca.quillmere.heartwick.android.rur: Its count -4294967297 is "
                             "out of range."})
        EXPECT_EQ(std::ranges::count(log.Lines, line), 1) << line << "\n"
                                                          << fmt::format("{}", fmt::join(log.Lines, "\n"));
    // Only diamond20 pays out: 7 + 20 = 27.
    EXPECT_EQ(PlayerResources::Diamonds(), 7 + 20);
    EXPECT_FALSE(HasItem(ServerItem::Rur));
    EXPECT_TRUE(log.Errors.empty());
}

TEST_F(VantrelIntegrationTest, DuringASaleTheCatalogueWaitsForTheServersClock)
{
    // With the sale running, prices depend on the time, so a catalogue is only fetched once the
    // server's time is known.
    server.On("client/GetTitleData", {{json{{"Data", {{"androidPromotion", GameState::SaleString}}}}.dump()}});
    Begin();
    const auto catalogues = [&] { return server.Requests("purchase/GetFilteredCatalog").size(); };
    ASSERT_EQ(catalogues(), 1U);

    // By now the time that it holds is too old to go by.
    Clock::Advance(TimeSpan::FromMinutes(20));
    // The server now answers with no time at all, so the held time cannot be renewed and no second
    // catalogue may be requested.
    server.On("client/GetTime", {{""}});
    SubscribeToLogin();
    game.Wait(1);
    EXPECT_EQ(catalogues(), 1U);
}

TEST_F(VantrelIntegrationTest, AConsumptionThatIsRefusedPaysNothing)
{
    Stock({{"diamond500", 1}, {"refunda", 40}});
    server.On("client/ConsumeUserItem", {Refused});
    Begin();
    // Both items are tried, so one refusal does not keep the next from being sent.
    EXPECT_EQ(server.Requests("client/ConsumeUserItem").size(), 2U);
    EXPECT_EQ(PlayerResources::Diamonds(), 7);
}

TEST_F(VantrelIntegrationTest, DiamondsConsumedDuringAResetArriveInTheNextScene)
{
    Begin();
    // The reset starts before the answer to this consumption has arrived, so the payment falls
    // between two scenes. It must reach the new one: 7 + 40 = 47.
    ConsumeVantrelItem({"heartwick.refunda", 40});
    GameState::currentState->Prestige();
    game.Play("ready\nwait 1\nexpect saved GameStateDiamonds = 47");
}

TEST_F(VantrelIntegrationTest, CompletedEventsAreMergedOnlyIntoACopyThatWasRead)
{
    server.On(GetData, {Refused});
    Begin();
    // Returns the number of writes so far, not the number that this call caused.
    const auto mark = [&](std::vector<std::uint8_t> bits) {
        MarkLTEComplete(std::move(bits));
        game.Wait(0.3);
        return server.Requests(SetData).size();
    };
    // The cloud copy could not be read, so writing now could wipe events that it holds.
    EXPECT_EQ(mark({0x01}), 0U);

    HoldUserData({{"hw_lte", ToBase64("\x10")}});
    // The copy already has bit 4 (0x10), so there is nothing new to send.
    EXPECT_EQ(mark({0x10}), 0U);
    ASSERT_EQ(mark({0x01, 0x02}), 1U);
    // The bytes are joined bit by bit: 0x10 | 0x01 = 0x11, and the second byte 0x02 is added
    // behind it.
    EXPECT_EQ(Sent(SetData)["Data"]["hw_lte"], ToBase64("\x11\x02"));
    EXPECT_EQ(CompletedEventsVantrel, ToBase64("\x11\x02"));

    EraseLTE({});
    game.Wait(0.3);
    // The braces make a JSON array with one string in it, which is the form the key list is sent
    // in.
    EXPECT_EQ(Sent(SetData)["KeysToRemove"], json{"hw_lte"});
    EXPECT_EQ(CompletedEventsVantrel, "");
}

TEST_F(VantrelIntegrationTest, ADamagedCloudSaveIsNeitherDeletedNorImported)
{
    HoldUserData({{"hw_save", "lzfc not a save"}});
    Begin("allow PlayerPrefs.Import");
    SetMigrationSave("garbage");
    for (const auto load : {LoadSaveFromUserData, LoadMigrationSave})
    {
        // Cleared for each loader, so the toast found below belongs to this one and not to the one
        // before.
        Notifications::Clear();
        load();
        EXPECT_TRUE(ToldOfFailedLoad());
        game.Wait(0.5);
        // The game was not torn down for an import that cannot succeed.
        EXPECT_TRUE(GameState::UniverseReady.Value());
        EXPECT_EQ(PlayerResources::Diamonds(), 7);
    }
    // No write at all means that the damaged save was not removed from the cloud.
    EXPECT_TRUE(server.Requests(SetData).empty());
}

TEST_F(VantrelIntegrationTest, AWaitingSaveIsLoadedOnlyOnceTheBackEndHasLetItGo)
{
    Begin();
    // Changes only the stored value, to make a save that can be told from the running game with
    // its 7 diamonds.
    PlayerPrefs::SetInt("GameStateDiamonds", 321);
    HoldUserData({{"hw_save", PlayerPrefs::Export()}});
    // Set after the export, so the waiting save does not carry this change. The link must still be
    // there once that save has been loaded.
    PlayerPrefs::SetString(VantrelClient::AuthMethodKey, "google_play");
    CheckLTE();
    game.Wait(0.3);
    EXPECT_TRUE(game.Find("Popups/Support Popup/Dialog/Buttons/Load Button")->ActiveSelf());

    // The first attempt to remove the save is refused and the second is accepted.
    server.On(SetData, {Refused, {"{}"}});
    LoadSaveFromUserData();
    game.Wait(0.3);
    // As long as the back-end still holds the save it is not imported, or the same save could be
    // loaded again later.
    EXPECT_EQ(PlayerResources::Diamonds(), 7);

    LoadSaveFromUserData();
    game.Wait(0.3);
    EXPECT_TRUE(VantrelClient::LinkedToGooglePlay());
    game.Play("ready");
    EXPECT_EQ(Sent(SetData)["KeysToRemove"], json{"hw_save"});
    EXPECT_EQ(PlayerResources::Diamonds(), 321);
}

TEST(GrantedItems, AnOldSetIsMigratedAndADamagedOneIsEmpty)
{
    const Headless game;
    const ErrorLog log;
    // A set that cannot be decoded counts as empty and leaves an error in the log.
    PlayerPrefs::SetString("VantrelAwardedItems", "not Base64!");
    EXPECT_FALSE(HasItem(ServerItem::NSFW));
    EXPECT_FALSE(log.Errors.empty());

    // The old form was one integer with a bit for each item. Bit 31 is the sign bit, so a negative
    // number has to be migrated correctly too.
    PlayerPrefs::SetInt("PlayfabAwardedItems", Bit32(31) | Bit32(4));
    LoadServerItems();
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayfabAwardedItems"));
    // The old key is gone by now, so this load can only find the items in the new set.
    LoadServerItems();
    EXPECT_TRUE(HasItem(ServerItem::Vezuz) && HasItem(ServerItem::StarterPack));
    // Numbers outside the set, below it or beyond its end, are simply not held.
    EXPECT_FALSE(HasItem(ServerItem::RevuvDate) || HasItem(ServerItem{-1}) || HasItem(ServerItem{999}));
}
} // namespace
} // namespace heartwick
