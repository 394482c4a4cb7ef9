#pragma once

#include "core/Prelude.h"
#include "store/PurchaseType.h"
#include "store/VantrelItem.h"

#include <memory>

namespace heartwick
{

class BundleListings;
class DiamondPacks;
class SpecialOffers;

// The store: what the catalogue has on offer, the page that shows it, and what each purchase gives.
class Store2 final : public Component
{
public:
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

    static constexpr int SkipResetCost = 30;

    // The catalogue, absent until it has arrived. Diamond and currency packs ascend by price.
    static ItemList DefaultDiamondItems;
    static ItemList DefaultBundleItems;
    static ItemList SaleDiamondItems;
    static ItemList SaleBundleItems;
    static ItemList PesCurrencyItems;
    static std::optional<VantrelItem> PesStoreBundleItem;
    static bool DiamondBundlesOnSale;

    static bool IsSaleActive();
    static Ref<Node> SaleCountdownTransform();
    // The sale's lists while one is on, else the regular ones.
    static const ItemList& DiamondItems();
    static const ItemList& BundleItems();
    static const VantrelItem* GetVantrelItemByIdSuffix(std::string_view suffix);
    static std::string PriceToString(const VantrelItem& item);
    static void UpdateLocalizedPrices();

    // Raised at the end of every full refresh.
    Event<> OnUiUpdated;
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
    void PurchaseItem(PurchaseType purchaseType, int cost, int quantity = 0, bool forceCloudSave = false);
    void OnConfirmDiamond(PurchaseType purchaseType, int cost, int quantity);
    void BuyTutorialTimeBlocks();
    void CompleteOutfitBundle(const std::string& bundleSpriteKey, PurchaseType purchaseType);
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

    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Color BoostColor;
    Color TimeColor;
    std::vector<SpritePtr> OutfitIcons;
    std::vector<SpritePtr> MiscIcons;

private:
    void InitTabs();
    void BindOfferwallButtons();
    void ReleaseButtons();
    void ApplyPurchase(PurchaseType purchaseType, int quantity);
    void GrantCharacter(PurchaseType purchaseType);
    void OnPaid(const VantrelItem& item, float revenue, const std::string& currency);
    void AbandonPayment(bool failed);

    // Null until the page has been shown for the first time.
    std::unique_ptr<SpecialOffers> specialOffers;
    std::unique_ptr<DiamondPacks> diamondPacks;
    std::unique_ptr<BundleListings> bundleListings;
    float disabledTime = 0;
    bool paymentInProgress = false;
};

} // namespace heartwick
