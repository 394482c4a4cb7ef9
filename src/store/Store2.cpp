/*
 * Runs the store page: builds its three parts when it is first shown, refreshes them, and reacts
 * to language, boosts and the sale countdown. OnEnable creates the parts before it refreshes
 * anything. UpdateUI is the full refresh, run on showing, on a language change and when the
 * countdown switches. Buttons that a tap switched off come back through ReleaseButtons, either
 * called directly or when the time set by LockButtons runs out in Update.
 */
#include "store/Store2.h"

#include "content/telemetry/AnalyticsManager.h"
#include "core/data/Universe.h"
#include "core/hub/GameState.h"
#include "core/hub/SceneComponents.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "platform/Payments.h"
#include "presentation/language/Translations.h"
#include "services/ads/AdManager.h"
#include "services/privacy/PrivacySettings.h"
#include "store/StoreUI.h"
#include "store/page/BundleListings.h"
#include "store/page/Deals.h"
#include "store/page/DiamondPacks.h"
#include "store/page/SpecialOffers.h"
#include "store/page/StorePath.h"
#include "store/page/Widgets.h"
#include "tutorial/IntroScreen.h"

namespace heartwick
{
namespace
{

constexpr float LockSeconds = 5;

void SnapTo(ScrollView& list, const Node& target, float deviation)
{
    // Sizes and positions must be up to date before they are measured.
    Layout::Flush();
    const Node& content = *list.Content();
    // How far the target's centre lies below the content's top edge, with y pointing up: a top at
    // 0 and a centre at -340 give 340.
    const float depth = content.LocalRect().Max.y - content.WorldToLocal(target.WorldRect().Center()).y;
    list.StopMovement();
    list.SetOffset(SnapOffset(depth, list.GetNode().Size().y, content.Size().y, deviation));
}

// Takes its references by value, since the coroutine can outlive the call that starts it. It waits
// one frame at most; a target still hidden then is only logged.
AsyncTask SnapWhenShown(Ref<ScrollView> list, Ref<Node> target, float deviation)
{
    if (!target->ActiveInHierarchy())
        co_await NextFrame{};
    if (target->ActiveInHierarchy())
        SnapTo(*list, *target, deviation);
    else
        Log::Warning("Trying to center an object that is still deactivated: {}", target->Name());
}

} // namespace

Ref<Store2> Store2::Current()
{
    return TheOnly<Store2>("Store Revamp");
}

// Defined here, where the three part classes are complete, because the header only declares them
// and unique_ptr needs the whole type to delete them.
Store2::Store2() = default;
Store2::~Store2() = default;

void Store2::Describe(Fields& fields)
{
    fields("Payments", payments);
    fields("BoostColor", BoostColor);
    fields("TimeColor", TimeColor);
    fields("OutfitIcons", OutfitIcons);
    fields("MiscIcons", MiscIcons);
}

void Store2::InitTabs()
{
    // The three are created together, because UpdateUI tests only specialOffers before it uses
    // them.
    specialOffers = std::make_unique<SpecialOffers>(*this);
    diamondPacks = std::make_unique<DiamondPacks>(*this);
    bundleListings = std::make_unique<BundleListings>(*this);
    BindOfferwallButtons();

    // The settings open over the store, so its language can change while it shows.
    Translations::CurrentLanguage.AddLateListener(this, [this](int) {
        At<StoreUI>(".").RefreshCategoryAndTab();
        UpdateUI();
    });
    GameState& game = *GameState::currentState;
    for (ReactiveProperty<float>* boost : {&game.TimeMultiplier, &game.PendingPrestige})
        boost->AddLateListener(this, [this](float) { specialOffers->UpdateSkipResetText(); });
}

void Store2::OnEnable()
{
    if (!specialOffers)
        InitTabs();
    if (Universe::Rules().HasGuide && IntroScreen::TimeblockTutorialState == 1)
        OpenTutorialOffer();
    if (const Ref<Node> badge = Find("/Bottom UI/StoreBTN/Notification"))
        badge->SetActive(false);
    At<StoreUI>(".").RefreshCategoryAndTab();
    UpdateDiamonds();
    UpdateUI();
}

void Store2::OpenTutorialOffer()
{
    At<StoreUI>(".").SetCategoryAndTab(StoreCategories::Special, 0);
    At(StorePath::TutorialTab).SetActive(true);
    IntroScreen::Current()->TimeBlockStoreStart();
}

void Store2::OnDisable()
{
    // A tab asked for through SelectTabOnLoad holds until the page is hidden; after that Diamonds
    // applies again unless another is set.
    SelectTabOnLoad = StoreTab::Diamonds;
    AnalyticsManager::ClearViewId();
}

void Store2::Update()
{
    if (disabledTime > 0)
    {
        disabledTime -= Clock::DeltaTime();
        if (disabledTime <= 0)
            ReleaseButtons();
    }
    specialOffers->Update();
}

void Store2::UpdateUI()
{
    // The starter pack's popup lies outside the page, so its price is set even before the page has
    // been shown. In that case the rest is skipped and OnUiUpdated is not raised.
    if (const VantrelItem* starterItem = BundleEndingWith(".starterpack"))
        At<Label>("/Popups/Starter Pack/Dialog/Buy Now/Text").SetText(PriceToString(*starterItem));
    if (!specialOffers)
        return;

    specialOffers->Refresh();
    if (HasCatalogue())
    {
        diamondPacks->Refresh();
        bundleListings->Refresh();
    }
    UpdatePESUI();
    OnUiUpdated.Invoke();
}

void Store2::UpdateSpeedBoosts()
{
    if (specialOffers)
        specialOffers->UpdateSpeedBoosts();
}

void Store2::DisableBundles()
{
    // Calls EnableButtons, whatever this method's name suggests; ReleaseButtons goes through here
    // for the bundle part.
    if (bundleListings)
        bundleListings->EnableButtons();
}

void Store2::LockButtons()
{
    // Switches nothing off by itself. It starts the five seconds anew, after which Update calls
    // ReleaseButtons.
    disabledTime = LockSeconds;
}

void Store2::ReleaseButtons()
{
    disabledTime = 0;
    if (diamondPacks)
        diamondPacks->SetTappable(true);
    DisableBundles();
}

void Store2::BindOfferwallButtons()
{
    // AdsDisabled is read at each tap, not when binding, so a change of the setting counts at
    // once.
    const auto bind = [this](Button& button, std::function<void()> action) {
        BindTap(button, *this, [action] {
            if (!PrivacySettings::AdsDisabled)
                action();
        });
    };
    const auto showTapjoy = [] { AdManager::ShowOfferwall(OfferwallType::Tapjoy); };
    const Node& rows = *At(StorePath::DiamondsTab).Parent();
    Node& notice = At("/Popups/IronSource Deprecation Popup");
    bind(rows.At<Button>("Offer Wall Layout/Offer Wall/Button"), showTapjoy);
    bind(rows.At<Button>("Dual Offer Wall Layout/Tapjoy/Button"), showTapjoy);
    // This wall is reached through the notice's accept button instead of directly.
    bind(rows.At<Button>("Dual Offer Wall Layout/IronSource/Button"), [&notice] { notice.SetActive(true); });
    bind(notice.At<Button>("Parent/Dialog/Bottom/Accept Button"),
         [] { AdManager::ShowOfferwall(OfferwallType::IronSource); });
}

void Store2::SetSaleCountdown(bool active)
{
    const Ref<Node> countdown = SaleCountdownTransform();
    if (!countdown)
        return;
    // The icon makes room for the countdown above it.
    constexpr Vec2 lowered{0, -15};
    countdown->At("../Icon").SetAnchoredPosition(active ? lowered : Vec2{0, 0});
    // Has to be read before SetActive. Only a real switch refreshes the page, and UpdateUI must
    // come after it, because IsSaleActive looks at this node.
    const bool changed = countdown->ActiveSelf() != active;
    countdown->SetActive(active);
    // Which prices are in force hangs on the countdown, and the page may be open already.
    if (changed)
        UpdateUI();
}

void Store2::DisableSaleTags()
{
    if (diamondPacks)
        diamondPacks->UpdateDiamondsSaleBanner(false);
    At("/Top UI/Sale").SetActive(false);
    SetSaleCountdown(false);
}

void Store2::ScrollToBundle(std::string bundleName, bool isValueBundle, const std::string& tabName)
{
    // Three names share one entry: "Zud" leads to "Content/Kitsune Bundle".
    if (bundleName == "Zud" || bundleName == "Fuyu" || bundleName == "Zedo")
        bundleName = "Kitsune";
    const Ref<ScrollView> list = At(StorePath::BundlesTab).Find<ScrollView>(tabName + " Scroll View");
    const Ref<Node> target = list ? list->Find("Content/" + bundleName + " Bundle") : nullptr;
    if (target)
        GameState::currentState->StartTask(SnapWhenShown(list, target, isValueBundle ? 5.0f : 12.0f));
    else
        Log::Warning("Target bundle shouldn't be null for: {} Tab: {}", bundleName, tabName);
}

} // namespace heartwick
