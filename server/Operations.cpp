#include "Operations.h"

#include "EventRecord.h"
#include "Files.h"
#include "ServiceError.h"

#include <algorithm>
#include <date/date.h>

namespace server
{
namespace
{
constexpr std::uint32_t TestTitleDataFlag = 2048;
constexpr std::string_view PurchasePrefix = "heartwick/Purchase";

std::string Iso8601(Time time)
{
    return date::format(std::locale::classic(), "%FT%TZ", std::chrono::floor<std::chrono::milliseconds>(time));
}

// A member that is missing or null has its default; one of the wrong type makes the request a bad one.
template <class T>
T Field(const Call& call, const char* name)
{
    if (!call.Request.is_object())
        throw ServiceError::BadRequest;
    const auto member = call.Request.find(name);
    return member == call.Request.end() || member->is_null() ? T{} : member->get<T>();
}

std::int64_t IntegerField(const Call& call, const char* name)
{
    const Json& member = call.Request.at(name);
    if (!member.is_number_integer())
        throw ServiceError::BadRequest;
    return member.get<std::int64_t>();
}

Json Done()
{
    return Json::object();
}

// A request that names no keys asks for all of them.
Json SelectData(const Call& call, std::map<std::string, std::string> data)
{
    const auto keys = Field<std::vector<std::string>>(call, "Keys");
    if (!keys.empty())
        std::erase_if(data, [&](const auto& entry) { return std::ranges::find(keys, entry.first) == keys.end(); });
    return {{"Data", data}};
}

// Without event popups, the promotion does not announce the parallel events either.
Json TitleData(const Call& call)
{
    constexpr std::string_view EventPopupMarker = "pespopup.";
    std::map<std::string, std::string> data = call.Offers.TitleData;
    if (!call.Config.EventPopups)
        for (auto& [key, value] : data)
            if (key.ends_with("Promotion"))
                for (std::size_t at; (at = value.find(EventPopupMarker)) != std::string::npos;)
                    value.erase(at, EventPopupMarker.size());
    return SelectData(call, std::move(data));
}

Credential ReadCredential(const Call& call, std::string_view provider, const char* member)
{
    Credential credential{provider, Field<std::string>(call, member)};
    if (credential.Secret.empty())
        throw ServiceError::InvalidCustomId;
    return credential;
}

Credential DeviceCredential(const Call& call)
{
    return ReadCredential(call, Credential::Device, "DeviceId");
}

// There is no games service to ask, so the code itself is the secret that opens the account.
Credential GamesServicesCredential(const Call& call)
{
    return ReadCredential(call, Credential::GamesServices, "Token");
}

Json Login(const Call& call, const Credential& credential)
{
    const Time now = call.Config.Now();
    std::optional<PlayerId> known = call.Accounts.Find(credential);
    // A deletion whose time has come is carried out before anything else, so the device finds no account. The
    // refusal that may follow is answered rather than thrown, which would undo the deletion.
    const bool deleted = known && call.Accounts.DeleteIfDue(*known, now);
    if (deleted)
        known.reset();
    if (!known && !Field<bool>(call, "CreateAccount"))
    {
        if (deleted)
            return {{"Error", {{"ErrorType", static_cast<int>(ServiceError::UnknownUser)}}}};
        throw ServiceError::UnknownUser;
    }
    if (!known && !call.NewAccounts.Take(call.Address, now))
        throw ServiceError::ExceededCallLimit;
    const PlayerId player = known ? *known : call.Accounts.Create(credential, now);
    call.Accounts.NoteLogin(player, now);

    const Claims claims{player, now + call.Config.TokenLifetime, call.Config.TestDevices ? TestTitleDataFlag : 0};
    Json reply = {{"VantrelId", player},
                  {"Created", !known},
                  {"PendingDeletion", call.Accounts.DeletionPending(player)},
                  {"AuthToken", call.Signer.Issue(claims)},
                  {"CreationDate", Iso8601(call.Accounts.GetAccount(player).Created)},
                  {"AuthExpiration", Iso8601(claims.Expires)},
                  {"ManifestHash", call.Config.ManifestHash}};
    if (!call.Offers.AdsConfig.empty())
        reply["AdsConfig"] = Json::parse(call.Offers.AdsConfig);
    return reply;
}

Json Link(const Call& call, const Credential& credential)
{
    const std::optional<PlayerId> holder = call.Accounts.Find(credential);
    if (holder && *holder != call.Player && !Field<bool>(call, "Force"))
        throw ServiceError::LinkedAccountAlreadyClaimed;
    call.Accounts.Link(call.Player, credential);
    return {{"Data", Json::object()}};
}

// A custom id and an Apple device's id are secrets that the device keeps, as an Android device's id is.
Credential CustomIdCredential(const Call& call)
{
    return ReadCredential(call, "custom-id", "CustomId");
}

Credential AppleDeviceCredential(const Call& call)
{
    return ReadCredential(call, "apple-device", "DeviceId");
}

// The other stores' ways in carry a proof that only their own service can check, and this back-end can ask none of
// them; taking the proof on trust would let anybody who names a player open his account, so they are refused.
Json RefuseUncheckableLogin(const Call&)
{
    throw ServiceError::BadRequest;
}

Json UnlinkGamesServices(const Call& call)
{
    call.Accounts.Unlink(call.Player, Credential::GamesServices);
    return Done();
}

Json GetTime(const Call& call)
{
    return {{"Time", Iso8601(call.Config.Now())}};
}

Json CountApiCall(const Call& call)
{
    call.Accounts.Count(Field<std::string>(call, "ApiCounterName"));
    return Done();
}

Json GetUserInfo(const Call& call)
{
    const Account account = call.Accounts.GetAccount(call.Player);
    return {{"Created", Iso8601(account.Created)},
            {"LastLogin", Iso8601(account.LastLogin)},
            {"TotalPurchases", account.Purchases}};
}

Json GetInventory(const Call& call)
{
    Json items = Json::array();
    for (const Grant& item : call.Accounts.GetInventory(call.Player))
        items.push_back({{"ItemId", item.ItemId}, {"Quantity", item.Quantity}, {"Consumable", item.Consumable}});
    return {{"Items", items}};
}

Json ConsumeItem(const Call& call)
{
    call.Accounts.ConsumeItem(call.Player, Field<std::string>(call, "ItemId"), IntegerField(call, "Quantity"));
    return Done();
}

Json SetUserData(const Call& call)
{
    for (const auto& [key, value] : Field<std::map<std::string, std::string>>(call, "Data"))
        call.Accounts.SetData(call.Player, key, value);
    // Only the keys that the player holds, at most the quota's, cost the database a change: a long list of others
    // would hold every player behind it.
    std::map<std::string, std::string> held = call.Accounts.GetData(call.Player);
    for (const std::string& key : Field<std::vector<std::string>>(call, "KeysToRemove"))
        if (held.erase(key))
            call.Accounts.RemoveData(call.Player, key);
    return Done();
}

Json OpenSession(const Call& call)
{
    const Session session = call.Accounts.OpenSession(call.Player);
    return {{"Session", session.Save}, {"SessionID", session.Id}};
}

Json UpdateSession(const Call& call)
{
    call.Accounts.StoreSave(call.Player,
                            {call.Request.at("Session").get<std::string>(), IntegerField(call, "SessionID")});
    return Done();
}

// The older form of the cloud save: the same save and session as the newer one, with a sequence number that this
// back-end does not keep.
Json GetSession(const Call& call)
{
    return {{"Session", call.Accounts.GetSession(call.Player).Save}, {"SequenceID", 0}};
}

Json UpdateOlderSession(const Call& call)
{
    const auto sequence = Field<std::int64_t>(call, "SequenceID");
    if (!std::in_range<std::uint8_t>(sequence))
        throw ServiceError::BadRequest;
    UpdateSession(call);
    return {{"SequenceID", sequence}};
}

Json GetNewestSessionId(const Call& call)
{
    return {{"SessionID", call.Accounts.GetSession(call.Player).Id}};
}

Json GetCombinedUserData(const Call& call)
{
    Json reply = SelectData(call, call.Accounts.GetData(call.Player));
    reply["Items"] = GetInventory(call)["Items"];
    return reply;
}

// This back-end keeps no refunds in a currency, so there is never any to hand out.
Json ConsumeVirtualCurrency(const Call& call)
{
    Field<std::int32_t>(call, "Currencies");
    return {{"ConsumedCurrency", Json::object()}};
}

Json RedeemCoupon(const Call& call)
{
    const auto coupon = call.Offers.Coupons.find(Field<std::string>(call, "CouponCode"));
    if (coupon == call.Offers.Coupons.end())
        throw ServiceError::InvalidCoupon;
    call.Accounts.UseCoupon(call.Player, coupon->first);
    for (const Grant& grant : coupon->second)
        call.Accounts.AddItem(call.Player, grant);
    return Done();
}

Json GetCatalog(const Call& call)
{
    const auto prefix = Field<std::string>(call, "Prefix");
    Json catalog = Json::array();
    for (const Product& product : call.Offers.Catalog)
        if (product.ItemId.starts_with(prefix))
            catalog.push_back(Json::parse(product.Json));
    return {{"Catalog", catalog}};
}

void AwardDurable(const Call& call, const std::string& itemId)
{
    if (!call.Accounts.AddItem(call.Player, {itemId}))
        throw ServiceError::DurableItemAlreadyAwarded;
}

Json PurchaseWithDiamonds(const Call& call)
{
    const auto purchase = call.Offers.Purchases.find(std::string(call.Path.substr(PurchasePrefix.size())));
    if (purchase == call.Offers.Purchases.end())
        throw ServiceError::InvalidItemId;
    AwardDurable(call, purchase->second);
    return Done();
}

// The game hands out a consumable product itself; in the inventory it would be paid out a second time.
Json RecordPurchase(const Call& call)
{
    const auto product = std::ranges::find(call.Offers.Catalog, Field<std::string>(call, "ItemId"), &Product::ItemId);
    if (product == call.Offers.Catalog.end())
        throw ServiceError::InvalidItemId;
    if (!product->Consumable)
        AwardDurable(call, product->ItemId);
    for (const std::string& extra : product->AdditionalItems)
        call.Accounts.AddItem(call.Player, {extra});
    call.Accounts.NotePurchase(call.Player);
    return Done();
}

// A parallel event's goals: the bits that the player has newly claimed give the items of the event's mapping.
Json UpdateEventBitmap(const Call& call)
{
    constexpr std::size_t MaxEventName = 100;
    constexpr int BitmapBits = 32;
    const auto event = Field<std::string>(call, "EventId");
    const std::int64_t bitmap = IntegerField(call, "Bitmap");
    if (event.empty() || event.size() > MaxEventName || bitmap < 0 || bitmap >= std::int64_t{1} << BitmapBits)
        throw ServiceError::BadRequest;
    const std::int64_t gained = call.Accounts.MergeEventBitmap(call.Player, event, bitmap);
    Json items = Json::array();
    const auto mapping = call.Offers.EventRewards.find(event);
    for (int bit = 0; bit < BitmapBits && mapping != call.Offers.EventRewards.end(); ++bit)
        if (const auto item = mapping->second.find(std::to_string(bit));
            (gained >> bit & 1) != 0 && item != mapping->second.end())
        {
            call.Accounts.AddItem(call.Player, {item->second});
            items.push_back(item->second);
        }
    return {{"ItemIDs", items}};
}

Json GetEventRewardMapping(const Call& call)
{
    return {{"RewardMapping", call.Accounts.EventBitmap(call.Player, Field<std::string>(call, "EventId"))}};
}

// A goal's reward comes with its bit (UpdateEventBitmap), so a claim on its own has nothing more to give.
Json ClaimReward(const Call& call)
{
    if (Field<std::string>(call, "EventId").empty())
        throw ServiceError::BadRequest;
    return Done();
}

// The events begin by the event record's dates, the same for everybody; the reply hands that record back.
Json StartEvent(const Call& call)
{
    Field<std::string>(call, "ItemId");
    Json reply = {{"Data", Json::object()}};
    if (const auto record =
            EventRecord(call.Config.RulesDir, call.Config.UpdatePrompt, call.Config.EventPopups, call.Config.Now()))
        reply["EventData"] = Json::parse(*record);
    return reply;
}

// This back-end ranks nobody: a player has no rank, and the lists are empty.
Json GetRank(const Call& call)
{
    Field<std::string>(call, "Event");
    return {{"Rank", 0}, {"Score", 0.0}};
}

Json GetRankings(const Call& call)
{
    Field<std::string>(call, "Event");
    return {{"Users", Json::array()}};
}

Json CheckedEmail(const Call& call)
{
    if (Field<std::string>(call, "Email").find('@') == std::string::npos)
        throw ServiceError::BadRequest;
    return Done();
}

// There is no support desk behind this back-end: the last ticket is kept in the player's data, for the operator.
Json SubmitSupportTicket(const Call& call)
{
    constexpr std::size_t MaxTicket = 16 << 10;
    const auto subject = Field<std::string>(call, "Subject");
    const auto message = Field<std::string>(call, "Message");
    if (message.empty() || subject.size() + message.size() > MaxTicket)
        throw ServiceError::BadRequest;
    call.Accounts.SetData(call.Player, "SupportTicket", Json{{"Subject", subject}, {"Message", message}}.dump());
    return Done();
}

Json SetUsername(const Call& call)
{
    const auto username = Field<std::int64_t>(call, "Username");
    if (!std::in_range<std::uint16_t>(username))
        throw ServiceError::BadRequest;
    call.Accounts.SetData(call.Player, "Username", std::to_string(username));
    return Done();
}

Json TrackEvents(const Call& call)
{
    if (!call.Request.is_array())
        throw ServiceError::BadRequest;
    call.Telemetry.Append(call.Player, call.Body);
    return Done();
}

// Each player has this many votes in every poll.
constexpr std::int64_t VotesPerPlayer = 5;

const std::vector<std::string>& FindPoll(const Call& call)
{
    const auto poll = call.Offers.Polls.find(std::to_string(IntegerField(call, "Id")));
    if (poll == call.Offers.Polls.end())
        throw ServiceError::InvalidItemId;
    return poll->second;
}

Json GetPoll(const Call& call)
{
    const std::vector<std::string>& answers = FindPoll(call);
    const std::string poll = std::to_string(IntegerField(call, "Id"));
    const auto tally = call.Accounts.Tally(poll);
    Json reply = {{"Questions", answers},
                  {"Responses", Json::array()},
                  {"ImageUrls", Json::array()},
                  {"QuestionIds", Json::array()},
                  {"VoteStatus", call.Accounts.VotesCast(call.Player, poll)}};
    for (std::size_t index = 0; index < answers.size(); ++index)
    {
        const auto question = static_cast<std::int64_t>(index) + 1;
        reply["QuestionIds"].push_back(question);
        reply["Responses"].push_back(tally.contains(question) ? tally.at(question) : 0);
    }
    return reply;
}

// The answers are numbered from 1, as the poll lists them; any other number names no answer, and costs no vote.
Json VoteForPoll(const Call& call)
{
    const std::vector<std::string>& answers = FindPoll(call);
    const std::int64_t question = IntegerField(call, "QuestionId");
    if (question < 1 || question > static_cast<std::int64_t>(answers.size()))
        throw ServiceError::BadRequest;
    if (!call.Accounts.CastVote(call.Player, std::to_string(IntegerField(call, "Id")), question, VotesPerPlayer))
        throw ServiceError::InvalidInventoryQuantity;
    return Done();
}

// The report is written where the player's own files are, under a name that only his id makes.
Json RequestData(const Call& call)
{
    if (Field<std::string>(call, "Email").find('@') == std::string::npos)
        throw ServiceError::BadRequest;
    const std::filesystem::path report =
        call.Config.DataDir / "data-requests" / ("player-" + std::to_string(call.Player) + ".json");
    std::filesystem::create_directories(report.parent_path());
    WriteSecretFile(report, call.Accounts.ExportData(call.Player));
    return {{"Path", report.string()}};
}

Json RequestDeletion(const Call& call)
{
    call.Accounts.RequestDeletion(call.Player, Field<std::string>(call, "AdvertisingIdentifier"), call.Config.Now());
    return Done();
}

Json CancelDeletion(const Call& call)
{
    call.Accounts.CancelDeletion(call.Player);
    return Done();
}

constexpr bool Public = false;

constexpr Operation Operations[] = {
    {"login/LoginWithAndroid", [](const Call& call) { return Login(call, DeviceCredential(call)); }, Public},
    {"login/LoginWithGooglePlay", [](const Call& call) { return Login(call, GamesServicesCredential(call)); }, Public},
    {"login/LoginWithCustomId", [](const Call& call) { return Login(call, CustomIdCredential(call)); }, Public},
    {"login/LoginWithKongregate", RefuseUncheckableLogin, Public},
    {"login/LoginWithNutaku", RefuseUncheckableLogin, Public},
    {"login/LoginWithSteam", RefuseUncheckableLogin, Public},
    {"login/LoginWithIos", [](const Call& call) { return Login(call, AppleDeviceCredential(call)); }, Public},
    {"login/LoginWithGameCenter", RefuseUncheckableLogin, Public},
    {"client/GetTime", GetTime, Public},
    {"client/GetTitleData", TitleData, Public},
    {"client/ApiCount", CountApiCall, Public},
    {"purchase/GetCatalog", GetCatalog, Public},
    {"purchase/GetFilteredCatalog", GetCatalog, Public},
    {"client/LinkAndroidDevice", [](const Call& call) { return Link(call, DeviceCredential(call)); }},
    {"client/LinkGooglePlayAccount", [](const Call& call) { return Link(call, GamesServicesCredential(call)); }},
    {"client/UnlinkGooglePlayAccount", UnlinkGamesServices},
    {"client/GetUserInfo", GetUserInfo},
    {"client/GetUserInventory", GetInventory},
    {.Path = "client/ConsumeUserItem", .Run = ConsumeItem, .ChangesInventory = true},
    {"client/GetUserData", [](const Call& call) { return SelectData(call, call.Accounts.GetData(call.Player)); }},
    {.Path = "client/SetUserData", .Run = SetUserData, .MaxBodyBytes = LargeBodyBytes},
    {"client/GetCombinedUserData", GetCombinedUserData},
    {.Path = "client/ConsumeUserVirtualCurrency", .Run = ConsumeVirtualCurrency, .ChangesInventory = true},
    {"client/GetDynamoUserSession", OpenSession},
    {"client/GetUserSession", GetSession},
    {.Path = "client/UpdateUserSession", .Run = UpdateOlderSession, .MaxBodyBytes = LargeBodyBytes},
    {"client/GetNewestSessionId", GetNewestSessionId},
    {.Path = "client/UpdateDynamoUserSession", .Run = UpdateSession, .MaxBodyBytes = LargeBodyBytes},
    {.Path = "client/RedeemCoupon", .Run = RedeemCoupon, .ChangesInventory = true},
    {.Path = "purchase/RecordPurchase", .Run = RecordPurchase, .ChangesInventory = true},
    {.Path = PurchasePrefix, .Run = PurchaseWithDiamonds, .ChangesInventory = true},
    {"poll/GetPoll", GetPoll},
    {"poll/VoteForPoll", VoteForPoll},
    {"client/RequestGDPRData", RequestData},
    {"client/RequestAccountDeletion", RequestDeletion},
    {"client/CancelAccountDeletion", CancelDeletion},
    {"client/LinkSupportAccount", CheckedEmail},
    {"client/SubmitSupportTicket", SubmitSupportTicket},
    {"client/SetUsername", SetUsername},
    {"events/v1/ClaimReward", ClaimReward},
    {"events/v1/GetEventRewardMapping", GetEventRewardMapping},
    {"events/v1/StartEvent", StartEvent},
    {"leaderboard/v1/GetRank", GetRank},
    {"leaderboard/v1/GetNeighbours", GetRankings},
    {"leaderboard/v1/GetTopRanking", GetRankings},
    {.Path = "events/v1/UpdateEventBitmap", .Run = UpdateEventBitmap, .ChangesInventory = true},
    {.Path = "tracking/v1/TrackEvent", .Run = TrackEvents, .DuringMaintenance = true, .MaxBodyBytes = LargeBodyBytes},
};
} // namespace

const Operation* FindOperation(std::string_view path)
{
    const auto* found =
        std::ranges::find(Operations, path.starts_with(PurchasePrefix) ? PurchasePrefix : path, &Operation::Path);
    return found == std::end(Operations) ? nullptr : found;
}
} // namespace server
