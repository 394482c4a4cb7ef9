#pragma once

#include "content/backend/VantrelItem.h"
#include "core/Prelude.h"
#include "store/PurchaseType.h"

#include <memory>

namespace platform
{
class Payments;
struct PaymentResult;
} // namespace platform

namespace heartwick
{

class BundleListings;
class DiamondPacks;
class SpecialOffers;
struct VantrelResponse;

// The store: what the catalogue has on offer, the page that shows it, and what each purchase gives.
class Store2 final : public Component
{
public:
    // The scene's own, or null.
    static Ref<Store2> Current();
    using PurchaseType = heartwick::PurchaseType;
    using VantrelItem = heartwick::VantrelItem;
    using ItemList = std::optional<std::vector<VantrelItem>>;

    enum class StoreTab
    {
        Boosts,
        TimeSkip,
        Bundles,
        Outfits,
        TimeBlocks,
        Diamonds,
        NoConnection,
        PesSpecials,
        PesCurrency,
        NoAccount,
        TutorialTimeBlocks,
    };

    struct PriceAndQuantity
    {
        std::uint32_t Price = 0;
        std::uint32_t Quantity = 0;

        bool operator==(const PriceAndQuantity&) const = default;
    };

    static constexpr int SkipResetCost = 30;

    // The catalogue, absent until it has arrived. Diamond and currency packs ascend by price.
    static ItemList DefaultDiamondItems;
    static ItemList DefaultBundleItems;
    static ItemList SaleDiamondItems;
    static ItemList SaleBundleItems;
    static ItemList PesCurrencyItems;
    static std::optional<VantrelItem> PesStoreBundleItem;
    static bool DiamondBundlesOnSale;

    // A catalogue without diamond packs counts as none.
    static bool HasCatalogue();
    // Whether the back-end speaks of a sale. It is active only while its countdown runs, too.
    static bool IsSaleAnnounced();
    static bool IsSaleActive();
    static Ref<Node> SaleCountdownTransform();
    // The sale's lists while one is on, else the regular ones.
    static const ItemList& DiamondItems();
    static const ItemList& BundleItems();
    static const VantrelItem* GetVantrelItemByIdSuffix(std::string_view suffix);
    // The last bundle item with such an id, or null.
    static const VantrelItem* BundleEndingWith(std::string_view suffix);
    static const VantrelItem* BundleContaining(std::string_view fragment);
    static std::string PriceToString(const VantrelItem& item);
    // Copies the platform's own price texts onto the catalogue.
    static void UpdateLocalizedPrices();
    static void UpdateLocalizedPrice(std::string_view productId, const std::string& localizedPrice);
    // A parallel event's offer, from the catalogue or else as it was last seen there.
    static std::optional<PriceAndQuantity> GetCurrentItemPriceAndQuantity(const std::string& suffix);

    // Raised at the end of every full refresh.
    Event<> OnUiUpdated;
    Event<> OnPesBundleStateUpdated;
    StoreTab SelectTabOnLoad = StoreTab::Diamonds;

    Store2();
    ~Store2() override;

    void UpdateUI();
    void UpdateSpeedBoosts();
    void DisableBundles();
    void ScrollToBundle(std::string bundleName, bool isValueBundle, const std::string& tabName);
    void SetSaleCountdown(bool active);
    void DisableSaleTags();

    // Asks the player to confirm, takes the diamonds and then calls OnConfirmDiamond.
    void PurchaseItem(PurchaseType purchaseType, int cost, int quantity = 0);
    void OnConfirmDiamond(PurchaseType purchaseType, int quantity);
    void BuyTutorialTimeBlocks();
    void UseTimelordSkip();
    void CompleteOutfitBundle(const std::string& bundleSpriteKey);
    void AwardVantrelItem(PurchaseType purchaseType, bool showPopupOnFail, int diamondCost, Callback<> onSuccess = {},
                          Callback<> onFail = {});

    // Runs the platform's payment, records it with the back-end and then calls GrantRealMoneyPurchase.
    void PurchaseWithRealMoney(const VantrelItem& item);
    void GrantRealMoneyPurchase(const VantrelItem& universeItem, float revenue, const std::string& currency);
    static void ShowPurchaseErrorPopup();
    // Keeps the buttons that a tap switched off from coming back for a few seconds.
    void LockButtons();

    // The parallel event's pages.
    void CheckPESPacks();
    void UpdateDiamonds();
    void UpdatePESUI();
    // Where another store platform sends the buyer of the built-in event; this one sells it in the game.
    static void DeepLinkMurderPes();
    // Buys the active event's finish pack through the ordinary purchase; nothing once it is held.
    void BuyFinishPack();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Color BoostColor;
    Color TimeColor;
    std::vector<SpritePtr> OutfitIcons;
    std::vector<SpritePtr> MiscIcons;

private:
    static const VantrelItem* LastBundleItem(const std::function<bool(std::string_view id)>& matches);

    void InitTabs();
    void OpenTutorialOffer();
    void BindOfferwallButtons();
    void ReleaseButtons();
    void ApplyPurchase(PurchaseType purchaseType, int quantity);
    void GrantCharacter(PurchaseType purchaseType);
    void OnPaymentResult(const VantrelItem& item, const platform::PaymentResult& payment);
    void OnPurchaseRecorded(const VantrelItem& item, const platform::PaymentResult& payment,
                            const VantrelResponse& reply);

    Ref<platform::Payments> payments;
    // Null until the page has been shown for the first time.
    std::unique_ptr<SpecialOffers> specialOffers;
    std::unique_ptr<DiamondPacks> diamondPacks;
    std::unique_ptr<BundleListings> bundleListings;
    float disabledTime = 0;
};

} // namespace heartwick
