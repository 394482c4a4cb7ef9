#include "Operations.h"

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
    const std::optional<PlayerId> known = call.Accounts.Find(credential);
    if (!known && !Field<bool>(call, "CreateAccount"))
        throw ServiceError::UnknownUser;
    const PlayerId player = known ? *known : call.Accounts.Create(credential, now);
    call.Accounts.NoteLogin(player, now);

    const Claims claims{player, now + call.Config.TokenLifetime, call.Config.TestDevices ? TestTitleDataFlag : 0};
    return {{"VantrelId", player},
            {"Created", !known},
            {"PendingDeletion", false},
            {"AuthToken", call.Signer.Issue(claims)},
            {"CreationDate", Iso8601(call.Accounts.GetAccount(player).Created)},
            {"AuthExpiration", Iso8601(claims.Expires)},
            {"ManifestHash", call.Config.ManifestHash}};
}

Json Link(const Call& call, const Credential& credential)
{
    const std::optional<PlayerId> holder = call.Accounts.Find(credential);
    if (holder && *holder != call.Player && !Field<bool>(call, "Force"))
        throw ServiceError::LinkedAccountAlreadyClaimed;
    call.Accounts.Link(call.Player, credential);
    return {{"Data", Json::object()}};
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
    for (const std::string& key : Field<std::vector<std::string>>(call, "KeysToRemove"))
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

Json TrackEvents(const Call& call)
{
    if (!call.Request.is_array())
        throw ServiceError::BadRequest;
    call.Telemetry.Append(call.Player, call.Body);
    return Done();
}

// The game's goal track of a parallel event: the bits of the goals that were claimed. Each claimed bit that brings
// an item adds it, once; the reply names the items that the bits bring.
Json UpdateEventBitmap(const Call& call)
{
    constexpr int Bits = 32;
    const auto eventId = Field<std::string>(call, "EventId");
    const std::int64_t bitmap = IntegerField(call, "Bitmap");
    const auto rewards = call.Offers.EventRewards.find(eventId);
    if (rewards == call.Offers.EventRewards.end())
        throw ServiceError::InvalidItemId;
    Json granted = Json::array();
    for (int bit = 0; bit < Bits; ++bit)
    {
        const auto items = rewards->second.find(std::to_string(bit));
        if ((bitmap >> bit & 1) == 0 || items == rewards->second.end())
            continue;
        for (const std::string& item : items->second)
        {
            call.Accounts.AddItem(call.Player, {item});
            granted.push_back(item);
        }
    }
    call.Accounts.SetData(call.Player, "event_" + eventId, std::to_string(bitmap));
    return {{"ItemIDs", granted}};
}

constexpr bool Public = false;

constexpr Operation Operations[] = {
    {"login/LoginWithAndroid", [](const Call& call) { return Login(call, DeviceCredential(call)); }, Public},
    {"login/LoginWithGooglePlay", [](const Call& call) { return Login(call, GamesServicesCredential(call)); }, Public},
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
    {"client/SetUserData", SetUserData},
    {"client/GetDynamoUserSession", OpenSession},
    {"client/UpdateDynamoUserSession", UpdateSession},
    {.Path = "client/RedeemCoupon", .Run = RedeemCoupon, .ChangesInventory = true},
    {.Path = "purchase/RecordPurchase", .Run = RecordPurchase, .ChangesInventory = true},
    {.Path = PurchasePrefix, .Run = PurchaseWithDiamonds, .ChangesInventory = true},
    {.Path = "events/v1/UpdateEventBitmap", .Run = UpdateEventBitmap, .ChangesInventory = true},
    {.Path = "tracking/v1/TrackEvent", .Run = TrackEvents, .DuringMaintenance = true},
};
} // namespace

const Operation* FindOperation(std::string_view path)
{
    const auto* found =
        std::ranges::find(Operations, path.starts_with(PurchasePrefix) ? PurchasePrefix : path, &Operation::Path);
    return found == std::end(Operations) ? nullptr : found;
}
} // namespace server
