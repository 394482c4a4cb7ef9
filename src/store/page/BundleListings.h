#pragma once

#include "store/Store2.h"

namespace heartwick
{

class BoyModel;
enum class ServerItem : int;

// The store's "Bundles" category: packs, outfit bundles and characters.
class BundleListings
{
public:
    explicit BundleListings(Store2& owner) : store(owner) {}

    // Needs the catalogue.
    void Refresh();
    // Lets every listing that the player doesn't own take taps again.
    void EnableButtons();
    void UpdateTimelord();

private:
    // A listing that was filled from the catalogue, and how to tell that there is no need to buy it.
    struct Listing
    {
        Ref<Button> BuyButton;
        std::function<bool()> IsOwned;
    };

    void ListStarterPack();
    void ListFullVoices();
    void ListDeluxeDate();
    void ListTimelord();
    // The built-in parallel event, which is sold outside any event.
    void ListEventBundle();
    void ListCharacterPack(std::string_view path, std::string_view idFragment, std::string_view marker,
                           ServerItem owned, std::int64_t downloadSize);
    void ListOutfitBundle(PurchaseType type);
    void ListCharacter(const BoyModel& boy);
    // The phone numbers of the Lovers, which the phone sells too.
    void ListPhoneContacts();
    Ref<Node> FindListing(const BoyModel& boy) const;
    // The limited offers' page says so when it has no one to sell.
    void ShowLimitedOffersNote();
    void HandleInfoButton(const Node& listing, const BoyModel& boy);
    void BuyTimelord(int price);

    void Offer(Node& listing, const VantrelItem& item, std::string_view priceText, std::function<bool()> isOwned,
               std::function<void()> buy);
    void OfferForMoney(Node& listing, const VantrelItem& item, std::function<bool()> isOwned);
    Node& At(std::string_view path) const;

    Store2& store;
    std::vector<Listing> listings;
};

} // namespace heartwick
