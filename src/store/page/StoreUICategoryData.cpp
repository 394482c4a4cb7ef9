/*
 * Runs one category of the store: it puts the category's tabs into the shared tab bar and shows
 * the panel of the chosen one. SetActiveCategory leads to InitTabs, which settles which tabs
 * exist, and that to SetTab, which opens one and then updates the offline notices, the diamonds
 * layout, the page report and the event's disclaimer. The tab buttons belong to the frame and
 * serve whichever category set them up last. lastTabIndex outlives a switch, so a category reopens
 * on the tab it was left on if that still exists.
 */
#include "store/page/StoreUICategoryData.h"

#include "core/data/Universe.h"
#include "core/format/Text.h"
#include "core/hub/GameState.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "presentation/events/PesManager.h"
#include "presentation/language/Translations.h"
#include "services/ads/AdManager.h"
#include "store/Store2.h"
#include "store/page/StorePath.h"
#include "store/page/Widgets.h"

namespace heartwick
{
namespace
{

using Translations::GetTranslation;

constexpr int TabButtonCount = 4;
constexpr int DiamondsTabIndex = 0;
// Always shows, since it is where the bundles say that there is no connection.
constexpr int RegularBundlesTabIndex = 2;
constexpr Color CategorySelectedColor = Color::FromBytes(255, 170, 233);

std::string_view NameOf(StoreCategories category)
{
    // Indexed by the enum's value, so the order has to follow StoreCategories. The names go into
    // node paths as well as telemetry's page ids, so a change here reaches both.
    constexpr std::string_view names[] = {"Currency", "Bundles", "Special"};
    return names[static_cast<int>(category)];
}

std::string TranslatedTabName(const std::string& name)
{
    static const std::map<std::string_view, std::string_view> keys{
        {"Speed Boosts", "uielement_353"},    {"Value Bundles", "uielement_264"}, {"Time Skips", "uielement_350"},
        {"Limited Offers", "uielement_263"},  {"Phone Flings", "uielement_642"},  {"Diamonds", "uielement_356"},
        {"Regular Bundles", "uielement_643"}, {"Skip Reset", "uielement_355"},    {"Time Blocks", "uielement_463"},
    };
    const auto key = keys.find(name);
    return key == keys.end() ? name : GetTranslation(key->second, name);
}

// Stretches or squeezes the packs to fill the page with the offerwall's row. Only when that takes too much of a
// squeeze does the page scroll.
AsyncTask FitDiamondsPanel(Ref<ScrollView> page, bool withOfferwall)
{
    constexpr float tightestGap = -25;
    constexpr float squeeze = -15;
    // HandleDiamondsPage has switched the offer wall rows just before this task starts, so the
    // measuring waits for the next frame.
    co_await NextFrame{};
    Node& packs = page->At("Content/Diamonds Tab");
    const float preferredHeight = packs.At<LayoutGroup>(".").PreferredSize(1);
    // Back to the natural height first, or the stretch of an earlier run would count in the gap.
    // The flush brings the content's size up to date before it is read.
    packs.SetSize({packs.Size().x, preferredHeight});
    Layout::Flush();

    // The height left under the content, negative when the content is taller than the page. With
    // an offerwall, a gap of 40 makes the packs 40 higher and a gap of -20 makes them 15 lower,
    // while at -25 or less they keep their preferred height and the page scrolls.
    const float gap = page->GetNode().Size().y - page->Content()->Size().y;
    const bool scrolls = withOfferwall && gap <= tightestGap;
    if (withOfferwall && !scrolls)
        packs.SetSize({packs.Size().x, preferredHeight + (gap > 0 ? gap : squeeze)});
    // A page that stops scrolling has to stand at its top, since the player can no longer move it
    // there.
    if (!scrolls)
        page->SetOffset(0);
    page->SetEnabled(scrolls);
}

} // namespace

StoreUICategoryData::StoreUICategoryData(StoreUI& owner, StoreCategories shownCategory, std::vector<SpriteLabel> tabs)
    : frame(owner), category(shownCategory), tabsData(std::move(tabs)),
      categoryButton(frame.At<Button>(fmt::format("Top/Parent/Nav Bar/Parent/{} Button", NameOf(category)))),
      contentPanel(frame.At(fmt::format("Content/{} Content", NameOf(category))))
{
    BindTap(*categoryButton, frame, [this] { frame.ClickCategory(*this); });
}

std::string StoreUICategoryData::GetPageId() const
{
    return fmt::format("{}{}", NameOf(category), lastTabIndex);
}

Node& StoreUICategoryData::TabButton(int index) const
{
    return frame.At(fmt::format("Top/Parent/Tabs/Parent/Tab {}", index));
}

void StoreUICategoryData::SetActiveCategory(bool active)
{
    categoryButton->At<Image>(".").SetColor(active ? CategorySelectedColor : Color::White());
    contentPanel->SetActive(active);
    if (active)
        InitTabs();
}

// A list of bundles has its tab only while something is listed in it.
bool StoreUICategoryData::HasTab(int index) const
{
    // InitTabs asks about all the buttons of the bar, however few tabs the category has, so an
    // index past either end just means no tab.
    if (index < 0 || index >= TabButtonCount || index >= std::ssize(tabsData))
        return false;
    if (category != StoreCategories::Bundles || index == RegularBundlesTabIndex)
        return true;
    const auto listings = contentPanel->At(tabsData[index].TabPanelName).At("Content").Children();
    return std::ranges::any_of(listings, [](const Ref<Node>& listing) { return listing->ActiveSelf(); });
}

void StoreUICategoryData::OnOffersChanged()
{
    // The bar is set up again only when a tab has to appear or vanish, because that ends in
    // SetTab, which scrolls the list to its top and queues another page report. Otherwise the
    // player keeps their place.
    for (int index = 0; index < TabButtonCount; ++index)
        if (TabButton(index).ActiveSelf() != HasTab(index))
            return InitTabs();
    HandleOffline();
}

void StoreUICategoryData::InitTabs()
{
    for (int index = 0; index < TabButtonCount; ++index)
    {
        Node& tab = TabButton(index);
        tab.SetActive(HasTab(index));
        if (!tab.ActiveSelf())
            continue;
        tab.At<Image>("Icon").SetSprite(tabsData[index].Sprite);
        tab.At<Label>("Text").SetText(TranslatedTabName(tabsData[index].Name));
        // Bound with the frame as owner, so that BindTap drops the handler which the previous
        // category left on the shared button.
        BindTap(tab.At<Button>("."), frame, [this, index] { SetTab(index); });
    }
    // lastTabIndex starts at 0, which among the bundles is a list that may be empty. The tab that
    // always shows is opened then.
    SetTab(HasTab(lastTabIndex) ? lastTabIndex : RegularBundlesTabIndex);
}

void StoreUICategoryData::SetTab(int index)
{
    if (!HasTab(index))
        return;
    const int tabCount = std::min(TabButtonCount, static_cast<int>(tabsData.size()));
    for (int tab = 0; tab < tabCount; ++tab)
    {
        TabButton(tab).At<Image>(".").SetSprite(tab == index ? frame.TabSelectedSprite : frame.TabDeselectedSprite);
        if (const Ref<Node> panel = contentPanel->Find(tabsData[tab].TabPanelName))
        {
            panel->SetActive(tab == index);
            if (const Ref<ScrollView> list = tab == index ? panel->GetInChildren<ScrollView>() : nullptr)
                list->SetOffset(0);
        }
    }
    // Has to be set before the calls below: HandleOffline and ShowDisclaimer read it to learn
    // which tab is open.
    lastTabIndex = index;
    HandleOffline();
    // The event's currency tab has no offer walls to make room for.
    if (category == StoreCategories::Currency && index == DiamondsTabIndex)
        HandleDiamondsPage();
    frame.QueuePageReport();
    if (Universe::Rules().EventStoreLook)
        ShowDisclaimer();
}

void StoreUICategoryData::HandleOffline()
{
    const bool offline = !Store2::HasCatalogue();
    // Both flags are false on other tabs, so opening one of those also takes down the notices and
    // hides the diamond packs.
    const bool onDiamonds = category == StoreCategories::Currency && lastTabIndex == DiamondsTabIndex;
    const bool onBundles = category == StoreCategories::Bundles && lastTabIndex == RegularBundlesTabIndex;
    frame.At(StorePath::NoConnection).SetActive(offline && onBundles);
    frame.At(StorePath::NoConnectionDiamonds).SetActive(offline && onDiamonds);
    frame.At(StorePath::DiamondsTab).SetActive(!offline && onDiamonds);
}

void StoreUICategoryData::HandleDiamondsPage()
{
    if (!Store2::HasCatalogue())
        return;
    ScrollView& page = frame.At<ScrollView>(StorePath::DiamondsScrollView);
    const bool offerwall = AdManager::TapjoyOfferAvailable.Value();
    const bool dual = AdManager::IronSourceOfferAvailable.Value();
    page.At("Content/Offer Wall Layout").SetActive(offerwall && !dual);
    page.At("Content/Dual Offer Wall Layout").SetActive(offerwall && dual);
    // Without an offerwall one layout is enough, so later visits skip it; with one, the fit is
    // made again on each visit. The optional starts unset, which does not equal false, so the
    // first visit gets its layout either way.
    if (!offerwall && cachedOfferwallEnabled == false)
        return;
    cachedOfferwallEnabled = offerwall;
    // An earlier fit may still be waiting for its frame and must not resize the packs after this
    // one.
    layoutTask.Stop();
    layoutTask = GameState::currentState->StartTask(FitDiamondsPanel(page, offerwall));
}

void StoreUICategoryData::ShowDisclaimer() const
{
    frame.At("Content/Need Help").SetActive(false);
    frame.At<Label>("Content/PES Disclaimer/Text").SetText(GetPESDisclaimer(tabsData[lastTabIndex].Name));
    frame.At("Content/PES Disclaimer").SetActive(true);
}

std::string StoreUICategoryData::GetPESDisclaimer(const std::string& name)
{
    // Puts the already translated name of the goods into the translated sentence.
    const auto staysInEvent = [](const std::string& what) {
        return Format(GetTranslation("uielement_721", "{0} cannot be transferred to your Main Game."), what);
    };
    const std::string currency = PesManager::ActivePES ? PesManager::ActivePES->CurrencyNamePlural : "";
    if (name == "PES Currency" || name == currency)
        return staysInEvent(GetTranslation("currency_name_p", currency));
    // Goes by the untranslated tab names, so renaming a tab in tabsData without changing it here
    // would give it the diamonds text at the end.
    if (name == "Time Blocks" || name == "Speed Boosts" || name == "Time Skips")
        return staysInEvent(TranslatedTabName(name));
    if (name == "Starter Pack")
        return staysInEvent(GetTranslation("uielement_336", "Bundles"));
    return GetTranslation("uielement_662", "Diamonds are shared between the Main Game and Parallel Event.");
}

} // namespace heartwick
