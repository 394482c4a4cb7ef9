/*
 * Fills the store's bundle listings from the catalogue and wires their buttons to purchases.
 * Refresh rebuilds everything: each List method looks up its item, sets what its listing shows and
 * passes it to Offer or OfferForMoney, which record the button with an ownership test.
 * EnableButtons then runs those tests to decide which buttons take taps. It can run again on its
 * own after a purchase, since the tests read the current state each time. The time lord bundle has
 * a second state, in which it was bought but waits to be used, and UpdateTimelord switches between
 * the two.
 */
#include "store/page/BundleListings.h"

#include "content/integration/ServerItem.h"
#include "content/integration/VantrelIntegration.h"
#include "core/data/EventData.h"
#include "core/data/Universe.h"
#include "core/format/DisplayNames.h"
#include "core/format/NumberFormatter.h"
#include "core/format/Text.h"
#include "core/hub/GameState.h"
#include "core/hub/Utilities.h"
#include "core/save/PlayerPrefs.h"
#include "presentation/language/Translations.h"
#include "progression/events/TaskManager.h"
#include "romance/album/Album.h"
#include "romance/models/BoyModel.h"
#include "romance/screen/Girls.h"
#include "store/page/Downloads.h"
#include "store/page/StorePath.h"
#include "store/page/Widgets.h"
#include "store/parallel/PesStoreBundleUi.h"
#include "store/purchases/Effects.h"

namespace heartwick
{
namespace
{

bool IsOnOffer(std::string_view marker)
{
    return Contains(VantrelIntegration::StoreBundleData, marker);
}

// An item with a price of zero counts as missing, so callers need only one null test before they
// list it.
const VantrelItem* PricedBundle(std::string_view idFragment)
{
    const VantrelItem* item = Store2::BundleContaining(idFragment);
    return item && item->Price > 0 ? item : nullptr;
}

std::function<bool()> Owns(ServerItem item)
{
    return [item] { return VantrelIntegration::HasItem(item); };
}

// Ownership depends on the kind of character: DLC ones are unlocked, MobileEdgeCase ones are
// server items, and the rest need two consecutive events completed. With a
// LowestEquivalentNewGirlEvent of 40, both 40 and 41 must be done.
bool OwnsCharacter(const BoyModel& boy)
{
    if (boy.GirlType == GirlType::DLC)
        return Girls::IsUnlocked(boy.Id);
    if (boy.GirlType == GirlType::MobileEdgeCase)
        return VantrelIntegration::HasItem(ServerItemNamed(boy.Name));
    const int firstEvent = boy.LowestEquivalentNewGirlEvent;
    return TaskManager::IsCompletedEventSet(firstEvent) && TaskManager::IsCompletedEventSet(firstEvent + 1);
}

// The label's own text is the pattern. It is kept aside the first time, so that a later size fills it anew.
std::string SizePattern(Label& label)
{
    static std::vector<std::pair<Ref<Label>, std::string>> patterns;
    // Labels that no longer exist are dropped first, so the static list doesn't grow with each new
    // scene.
    std::erase_if(patterns, [](const auto& entry) { return !entry.first; });
    for (const auto& [known, pattern] : patterns)
        if (known == &label)
            return pattern;
    return patterns.emplace_back(&label, label.Text()).second;
}

// Zero bytes means there is nothing to download, and the label is hidden rather than showing a
// size of zero.
void ShowSize(Label& label, std::int64_t bytes)
{
    label.GetNode().SetActive(bytes > 0);
    if (bytes > 0)
        label.SetText(Format(SizePattern(label), NumberFormatter::ToSizePrefix(static_cast<double>(bytes))));
}

// The earliest event that gives this character's pinup decides: if events 12 and 7 both do, only
// the release date of 7 counts. Without such an event, or without a date for it, the pinup is
// unreleased.
bool IsPinupReleased(const BoyModel& boy)
{
    std::optional<short> firstEvent;
    for (const EventData& event : Universe::Events)
        if (event.RewardType == EventRewardType::ExclusivePinup && event.RewardBoyID == boy.Id)
            firstEvent = std::min(firstEvent.value_or(event.EventID), event.EventID);
    if (!firstEvent || !Album::PinupReleaseDates.contains(*firstEvent))
        return false;
    // A test device can shift its clock by a stored number of days, to see a pinup before its
    // date.
    const int testDays = VantrelIntegration::IsTestDevice() ? PlayerPrefs::GetInt("GameStateDateOffset") : 0;
    return Clock::UtcNow().AddDays(testDays) >= Album::PinupReleaseDates.at(*firstEvent);
}

// Only ever switches the pinup parts on, and skips those that a listing doesn't have.
void UpdateBundlePinupText(const Node& listing, const BoyModel& boy)
{
    if (IsPinupReleased(boy))
        for (const std::string_view name : {"Pinup Icon", "Pinup Text"})
            if (const Ref<Node> child = listing.Find(name))
                child->SetActive(true);
}

} // namespace

Node& BundleListings::At(std::string_view path) const
{
    return store.At(StorePath::BundlesTab).At(path);
}

void BundleListings::Refresh()
{
    // The recorded buttons belong to the previous fill; without this, each Refresh would add them
    // a second time.
    listings.clear();
    ListStarterPack();
    if (Universe::Rules().SellsMainBundles)
    {
        const std::int64_t foxes = CharacterDownloadSize(GirlName::Zud) + CharacterDownloadSize(GirlName::Zedo) +
                                   CharacterDownloadSize(GirlName::Fuyu);
        ListCharacterPack(StorePath::Kitsune, ".kitsune", "kitsunebundle.", ServerItem::KitsuneBundle, foxes);
        ListCharacterPack(StorePath::Virevidozure, ".virevidozure", "virevidozure.", ServerItem::Virevidozure,
                          CharacterDownloadSize(GirlName::Virevidozure));
        ListFullVoices();
        for (const PurchaseType type : OutfitBundleTypes)
            ListOutfitBundle(type);
        ListEventBundle();
    }
    for (const BoyModel& boy : Universe::Boys())
        if (IsAnyOf(boy.GirlType, GirlType::DLC | GirlType::LTE | GirlType::MobileEdgeCase))
            ListCharacter(boy);
    // Has to follow the loop above, because it reads which listings the loop left active.
    ShowLimitedOffersNote();
    if (Universe::Rules().SellsMainBundles)
        ListPhoneContacts();
    ListTimelord();
    ListDeluxeDate();
    // Comes last because it goes through the listings that the calls above recorded.
    EnableButtons();
}

void BundleListings::ListEventBundle()
{
    const Ref<PesStoreBundleUi> listing = store.Find<PesStoreBundleUi>(StorePath::PesStoreBundle);
    if (!listing)
        return;
    // The listing is hidden when the catalogue has no such bundle, so an earlier fill doesn't stay
    // on show.
    if (Store2::PesStoreBundleItem)
        listing->Init(*Store2::PesStoreBundleItem);
    else
        listing->GetNode().SetActive(false);
}

// The common end of every listing: tags the button with the item's id, sets the price and sale
// mark, and records the ownership test. An empty buy leaves the button's tap unbound, for a
// listing whose button is wired elsewhere.
void BundleListings::Offer(Node& listing, const VantrelItem& item, std::string_view priceText,
                           std::function<bool()> isOwned, std::function<void()> buy)
{
    Button& button = listing.At<Button>("Button");
    TagItem(button, item.Id);
    button.At<Label>("Price").SetText(priceText);
    listing.At("Sale").SetActive(item.OnSale());
    listings.push_back({button, std::move(isOwned)});
    if (buy)
        BindTap(button, store, [this, &button, buy = std::move(buy)] {
            // Taps are blocked before the purchase starts, so a second tap can't begin another.
            // EnableButtons makes this button usable again, unless the item is owned by then.
            store.LockButtons();
            button.SetInteractable(false);
            buy();
        });
}

void BundleListings::OfferForMoney(Node& listing, const VantrelItem& item, std::function<bool()> isOwned)
{
    // The tap handler holds its own copy of the item, since it runs long after the reference
    // passed in here may have gone.
    Offer(listing, item, Store2::PriceToString(item), std::move(isOwned),
          [this, item] { store.PurchaseWithRealMoney(item); });
}

void BundleListings::EnableButtons()
{
    for (const Listing& listing : listings)
    {
        const bool owned = listing.IsOwned();
        listing.BuyButton->SetInteractable(!owned);
        // The stamp sits beside the button, not under it, and some listings have none.
        if (const Ref<Node> stamp = listing.BuyButton->Find("../Owned"))
            stamp->SetActive(owned);
    }
}

// The offer's own component shows this listing, and the scene binds its button.
void BundleListings::ListStarterPack()
{
    if (const VantrelItem* item = Store2::BundleEndingWith(".starterpack"))
        Offer(GameState::currentState->At(StorePath::StarterPack), *item, Store2::PriceToString(*item),
              Owns(ServerItem::StarterPack), {});
}

void BundleListings::ListCharacterPack(std::string_view path, std::string_view idFragment, std::string_view marker,
                                       ServerItem owned, std::int64_t downloadSize)
{
    const VantrelItem* item = PricedBundle(idFragment);
    if (!item)
        return;
    Node& listing = At(path);
    // Being in the catalogue isn't enough: the store's bundle data must also name the marker, or
    // the listing is filled but hidden.
    listing.SetActive(IsOnOffer(marker));
    // Owners get a size of zero, which hides the download label.
    ShowSize(listing.At<Label>("Download"), VantrelIntegration::HasItem(owned) ? 0 : downloadSize);
    OfferForMoney(listing, *item, Owns(owned));
}

void BundleListings::ListFullVoices()
{
    const VantrelItem* item = PricedBundle(".fullvoices");
    if (!item)
        return;
    Node& listing = At(StorePath::FullVoices);
    listing.SetActive(true);
    ShowSize(listing.At<Label>("Text"), FullVoicesDownloadSize());
    OfferForMoney(listing, *item, Owns(ServerItem::FullVoices));
}

void BundleListings::ListDeluxeDate()
{
    const VantrelItem* item = Universe::Rules().SellsMainBundles ? PricedBundle(".revuvdlc") : nullptr;
    Node& listing = At(StorePath::RevuvDeluxeDate);
    // A player who owns the date keeps seeing the listing after the offer has gone. Without an
    // item it is hidden, whoever owns it.
    listing.SetActive(item && (IsOnOffer("RevuvDate.") || VantrelIntegration::HasItem(ServerItem::RevuvDate)));
    if (item)
        OfferForMoney(listing, *item, Owns(ServerItem::RevuvDate));
}

void BundleListings::ListOutfitBundle(PurchaseType type)
{
    const std::string spriteKey = GetOutfitBundleName(type);
    const VantrelItem* item = PricedBundle("." + spriteKey);
    // Returning here leaves the listing as it was, so this method can show an outfit bundle but
    // never hides one.
    if (!item || !IsOnOffer(ToLower(EnumName(type))))
        return;
    Node& listing = At(StorePath::OutfitBundle(type));
    listing.SetActive(true);
    At(StorePath::OutfitsLabel).SetActive(true);
    ShowSize(listing.At<Label>("Text"), OutfitBundleDownloadSize(spriteKey));

    const auto isOwned = [spriteKey] { return Girls::HasAllOutfits(spriteKey); };
    const int price = SaturateCast<int>(item->Price);
    // The hybrid bundle alone is sold for real money; the others show a bare number and go through
    // PurchaseItem.
    if (type == PurchaseType::HybridBundle)
        OfferForMoney(listing, *item, isOwned);
    else
        Offer(listing, *item, std::to_string(price), isOwned, [this, type, price] { store.PurchaseItem(type, price); });
}

Ref<Node> BundleListings::FindListing(const BoyModel& boy) const
{
    const auto in = [&](std::string_view pattern) { return At(".").Find(Format(pattern, boy.Name)); };
    if (boy.GirlType == GirlType::DLC)
        return in(StorePath::DLCBoyBundle);
    // An LTE character without a phone has a listing of its own. If the scene lacks it, or the
    // character has a phone, the phone fling's listing is used instead.
    const Ref<Node> withoutPhone =
        boy.GirlType == GirlType::LTE && boy.PhoneId < 1 ? in(StorePath::LTEBoyBundle) : nullptr;
    return withoutPhone ? withoutPhone : in(StorePath::PhoneFlingsBundle);
}

void BundleListings::ListCharacter(const BoyModel& boy)
{
    const VantrelItem* item = Store2::BundleEndingWith("." + ToLower(boy.Name));
    const Ref<Node> listing = FindListing(boy);
    if (!item || !listing)
    {
        if (boy.GirlType == GirlType::MobileEdgeCase)
            Log::Warning("Key not found on MobileEdgeCaseBoysItems or MobileEdgeCaseButtons for: {}", boy.Name);
        return;
    }
    const std::string name = Utilities::ToFriendlyString(boy.GirlName);
    // The dot closes the name, so a longer name that merely begins with this one doesn't count as
    // a match.
    listing->SetActive(IsOnOffer(name + "."));
    UpdateBundlePinupText(*listing, boy);
    ShowSize(listing->At<Label>("Download"), CharacterDownloadSize(boy.GirlName));

    // Keeps the id instead of the reference and looks the character up at each test, so the stored
    // test doesn't depend on this model object staying in place.
    const auto isOwned = [id = boy.Id] { return OwnsCharacter(Universe::Boys()[id]); };
    if (boy.GirlType == GirlType::DLC)
    {
        HandleInfoButton(*listing, boy);
        OfferForMoney(*listing, *item, isOwned);
        return;
    }
    const int price = SaturateCast<int>(item->Price);
    Offer(*listing, *item, Format("<sprite index=4>{0}", price), isOwned, [this, name, price] {
        // The purchase type is found by name at the tap; a name without one buys nothing.
        if (const auto type = PurchaseTypeNamed(name + "Bundle"))
            store.PurchaseItem(*type, price);
    });
}

void BundleListings::ShowLimitedOffersNote()
{
    // Looks at each child's own flag, so the result doesn't depend on whether the page itself is
    // open.
    const auto& offers = At(StorePath::LTEPair).Children();
    const bool anyListed = std::ranges::any_of(offers, [](const auto& listing) { return listing->ActiveSelf(); });
    At(StorePath::LTENothingOnOffer).SetActive(!anyListed);
}

void BundleListings::HandleInfoButton(const Node& listing, const BoyModel& boy)
{
    const std::string bio = fmt::format("/Popups/Store Bio Popups/{} Store Bio", EnumName(boy.GirlName));
    BindTap(listing.At<Button>("Info"), store, [this, bio] { store.At(bio).SetActive(true); });
}

void BundleListings::ListTimelord()
{
    Node& listing = At(StorePath::TimeLord);
    const VantrelItem* item = Universe::Rules().SellsMainBundles ? PricedBundle(".timelord") : nullptr;
    if (!item)
    {
        listing.At<Label>("Button/Price").SetText(Translations::GetTranslation("uielement_550", "Coming Soon"));
        return;
    }
    listing.SetActive(true);
    const int price = SaturateCast<int>(item->Price);
    // Never counts as owned, so EnableButtons keeps the button usable and the bundle can be bought
    // again.
    Offer(
        listing, *item, std::to_string(price), [] { return false; }, [this, price] { BuyTimelord(price); });
    SetDiscountValue(listing.Find("Button/Discount"), *item);
    // Has to follow Offer, which may switch the sale mark on; a pending bundle hides it again.
    UpdateTimelord();
}

// Part of the bundle is the x8 boost, so a player who has that is asked first.
void BundleListings::BuyTimelord(int price)
{
    // Tests the one bit among the purchased boosts; without it there is nothing to confirm and the
    // purchase starts at once.
    if ((GameState::currentState->PurchasedSpeedBoosts & BoostBit::Times8) == 0)
    {
        store.PurchaseItem(PurchaseType::Timelord, price);
        return;
    }
    Node& popup = store.At("/Popups/Confirm Timelord");
    // Bound each time the popup opens, so that Yes buys at the price passed in now.
    BindTap(popup.At<Button>("Dialog/Yes Button"), store, [this, &popup, price] {
        popup.SetActive(false);
        store.PurchaseItem(PurchaseType::Timelord, price);
    });
    popup.SetActive(true);
}

// A bundle that was bought but not used yet swaps the parts that sell it for the "Use" part; once
// the stored flag is no longer 1, the next call swaps them back.
void BundleListings::UpdateTimelord()
{
    const Node& listing = At(StorePath::TimeLord);
    const bool pending = PlayerPrefs::GetInt(PendingTimelordKey) == 1;
    for (const std::string_view part : {"Header", "Time Skip", "Time Blocks", "Multiplier", "Button"})
        listing.At(part).SetActive(!pending);
    listing.At("Use").SetActive(pending);
    // Only hides the mark: whether it shows otherwise depends on the item, which Offer has
    // handled.
    if (pending)
        listing.At("Sale").SetActive(false);
}

} // namespace heartwick
