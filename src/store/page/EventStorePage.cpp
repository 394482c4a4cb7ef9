// The store page inside a parallel event: packs of the event's currency for shared diamonds, and its prices.

#include "content/integration/ItemGrant.h"
#include "content/integration/ServerItem.h"
#include "content/integration/VantrelIntegration.h"
#include "core/data/Universe.h"
#include "core/format/CountdownBehaviour.h"
#include "core/format/Numbers.h"
#include "core/format/Text.h"
#include "core/hub/Diamonds.h"
#include "core/hub/GameState.h"
#include "core/time/ServerClock.h"
#include "engine/scene/SceneBuilder.h"
#include "presentation/events/PesManager.h"
#include "presentation/language/LocalizedNumber.h"
#include "presentation/language/Translations.h"
#include "presentation/screens/PurchasePopups.h"
#include "progression/goals/StrongFinish.h"
#include "store/Store2.h"
#include "store/page/DiamondPacks.h"
#include "store/page/EventPacks.h"
#include "store/page/StoreItem.h"

namespace heartwick
{
namespace
{

constexpr std::string_view EventCurrencyTab = "Content/Currency Content/Event Currency/Content/Diamonds Tab";
constexpr std::string_view PricedTabs[] = {"Content/Special Content/Time Blocks",
                                           "Content/Special Content/Speed Boosts",
                                           "Content/Special Content/Time Skips"};
// Taken from the button paths, so the number of packs that UpdatePESUI needs follows the layout.
constexpr std::size_t EventPackCount = std::size(PackButtonPaths);
constexpr std::string_view EventSpecials = "Content/Special Content/PES Special/Content";
constexpr float StoreLockSeconds = 5;
constexpr float LongTitleSize = 40;
constexpr std::uint32_t LongTitle = 999;

// The event's starter pack, built once for the page from the event's own object.
void SetupPesStarterPack(Store2& store, const PesManager& pes)
{
    // A child named "Starter Pack" is the sign that the work is done, which makes it harmless to
    // call this at every refresh of the page.
    const Ref<Node> specials = store.Find(EventSpecials);
    if (!specials || specials->Find("Starter Pack") || pes.StarterpackBundlePrefab.empty())
        return;
    // Has to come before the build, because the new pack ends up with a name that begins the same
    // way.
    for (const Ref<Node>& child : specials->Children())
        if (child->Name().starts_with("Starter"))
            child->DestroyNow();
    // A pack that can't be built costs only the pack: the error is logged, and OfferStarterPack
    // later finds no node and returns.
    Node* pack = nullptr;
    try
    {
        pack = &BuildNode(pes.StarterpackBundlePrefab, *specials);
    }
    catch (const std::exception& error)
    {
        Log::Warning("[Store2] The event's starter pack could not be built: {}", error.what());
        return;
    }
    // Its texts are set in the money counter's typeface.
    const Ref<Node> money = GameState::currentState ? GameState::currentState->Find("Top UI/Money Text") : nullptr;
    // Without a money counter to copy from, the labels keep the font they were built with.
    if (const Ref<Label> moneyText = money ? money->Get<Label>() : nullptr)
        for (const Ref<Label>& label : pack->GetAllInChildren<Label>(true))
            label->SetFont(moneyText->Style().Font);
    // What the pack holds, as its grant gives it: its cash, and its currency, which is the event's own.
    if (const Ref<LocalizedNumber> cash = pack->GetInChildren<LocalizedNumber>(true))
        cash->SetNumber(GrantOf(ItemRule::EventStarterPack).Cash);
    if (const Ref<Label> kind = pack->Find<Label>("Hard Currency/Type"))
        kind->SetText(fmt::format("({})", Translations::GetTranslation("uielement_656", "Event Currency")));
    // This name is what the check at the top and OfferStarterPack search for, so the three have to
    // change together.
    pack->SetName("Starter Pack");
    pack->SetActive(true);
    // The answer about the server's time may come when the pack is already gone, so the callback
    // holds a reference that it can test instead of the raw pointer.
    const Ref<Node> packRef = pack;
    const DateTime end = pes.StarterpackAvailableUntil;
    Utilities::CheckCachedServerTime({pack, [packRef, end](bool valid) {
                                          if (!packRef)
                                              return;
                                          // If the server's time isn't valid, Clock::UtcNow
                                          // decides whether the pack is still on offer.
                                          const DateTime now = valid ? Utilities::ServerNow() : Clock::UtcNow();
                                          const Ref<CountdownBehaviour> countdown =
                                              packRef->GetInChildren<CountdownBehaviour>(true);
                                          if (!countdown)
                                          {
                                              Log::Info("[Store2] PES Starter Pack is missing countdown behaviour!");
                                              return;
                                          }
                                          // An expired pack shows its "Unavailable" child if it
                                          // has one and disappears otherwise; its countdown is
                                          // never given an end date. The exact end moment still
                                          // counts as available.
                                          if (now > end)
                                          {
                                              if (const Ref<Node> over = packRef->Find("Unavailable"))
                                                  over->SetActive(true);
                                              else
                                                  packRef->SetActive(false);
                                              return;
                                          }
                                          countdown->EndDate = end;
                                      }});
    store.CheckPESPacks();
}

// Wires up the pack that SetupPesStarterPack has built. It runs at every refresh, so price,
// ownership and tap handler are all set anew each time.
void OfferStarterPack(Store2& store, const PesManager& pes)
{
    const Ref<Node> pack = store.Find(fmt::format("{}/Starter Pack", EventSpecials));
    if (!pack)
        return;
    Button& button = pack->At<Button>("Button");
    // An event without a pack id is treated like an id that the catalogue doesn't know: both give
    // null, and the button stays disabled.
    const VantrelItem* item = pes.StarterpackItemId.empty() ? nullptr : Store2::BundleContaining(pes.StarterpackItemId);
    // What the catalogue doesn't sell, or not yet, can't be bought.
    if (!item)
        return button.SetInteractable(false);
    const bool owned = VantrelIntegration::HasItem(ServerItem::PESStarterPack);
    button.SetInteractable(!owned);
    // The price stands on the button, and gives way to a word of thanks once the pack is held.
    if (const Ref<Label> value = pack->Find<Label>("Value (1)"))
        value->SetText(owned ? Translations::GetTranslation("pes_starter_purchased", "Purchased!")
                             : Store2::PriceToString(*item));
    // Copied for the handler, since the pointer leads into the catalogue and the tap comes much
    // later.
    const VantrelItem bought = *item;
    // Without this, each refresh would add one more handler, and after three refreshes a single
    // tap would ask for three purchases.
    button.OnClick.RemoveAllListeners();
    button.OnClick.AddListener(&store, [&store, bought, target = Ref<Button>(&button)] {
        store.LockButtons();
        store.PurchaseWithRealMoney(bought);
        // Disabled right after the request, so that a second tap can't start another purchase. The
        // button is tested first because the calls before may have outlived it.
        if (target)
            target->SetInteractable(false);
    });
}

// The finish pack's offer on the panel of its skips; the panel itself swaps offer and skips once it is held.
void OfferFinishPack(Store2& store, const PesManager& pes)
{
    const Ref<Node> panel = store.Find(fmt::format("{}/Strong Finish", EventSpecials));
    // Null when either the panel or the button in it is missing, so the one check below covers
    // both.
    const Ref<Button> button = panel ? panel->Find<Button>("Dialog/Button") : nullptr;
    if (!button)
        return;
    const VantrelItem* item = pes.FinishpackItemId.empty() ? nullptr : Store2::BundleContaining(pes.FinishpackItemId);
    if (!item)
        return button->SetInteractable(false);
    button->SetInteractable(!VantrelIntegration::HasItem(ServerItem::PESFinishPack));
    if (const Ref<Label> price = button->Find<Label>("Price"))
        price->SetText(Store2::PriceToString(*item));
    button->OnClick.RemoveAllListeners();
    // Unlike the starter pack's handler, this one carries no item: BuyFinishPack looks the pack up
    // again at the moment of the tap.
    button->OnClick.AddListener(&store, [&store, button] {
        store.BuyFinishPack();
        if (button)
            button->SetInteractable(false);
    });
    if (const Ref<StrongFinish> skips = panel->Get<StrongFinish>())
        skips->UpdateState();
}

} // namespace

// Checks everything itself and doesn't lean on the state of a button. With no event, no pack id or
// a pack already held it returns silently; only an id that the catalogue lacks is logged, since
// that points to a mismatch in the data.
void Store2::BuyFinishPack()
{
    // The shared pointer keeps the event's manager alive until the function ends, even if the
    // active event changes meanwhile.
    const std::shared_ptr<PesManager> pes = PesManager::ActivePES;
    if (!Universe::PES || !pes || pes->FinishpackItemId.empty() ||
        VantrelIntegration::HasItem(ServerItem::PESFinishPack))
        return;
    const VantrelItem* item = BundleContaining(pes->FinishpackItemId);
    if (!item)
    {
        Log::Warning("[Store2] The catalogue has no finish pack \"{}\"", pes->FinishpackItemId);
        return;
    }
    LockButtons();
    PurchaseWithRealMoney(*item);
}

// Compares units per diamond. With a first pack of 100 units for 10 diamonds, firstRatio is 10;
// 600 units for 50 diamonds make 12 per diamond, hence 12 * 100 / 10 - 100 = 20 percent. A ratio
// of 11.25 gives 12.5, which rounds to 12 in the default rounding mode. A pack worse than the
// first one gives a negative number.
int EventPackBonus(std::uint32_t quantity, std::uint32_t price, double firstRatio)
{
    // Both values are divisors below. UpdatePESUI passes a ratio of 0 when the first pack has no
    // price, and then every bonus is 0.
    if (price == 0 || firstRatio <= 0)
        return 0;
    // Halves go to the even neighbour.
    return static_cast<int>(std::nearbyint(static_cast<double>(quantity) / price * 100 / firstRatio - 100));
}

// Runs at each refresh of the event's page and again after a currency pack is bought, so that the
// counter shows the new balance. Outside an event it does nothing.
void Store2::UpdateDiamonds()
{
    if (!Universe::PES)
        return;
    if (const Ref<Label> count = Find<Label>("Top/Parent/Nav Bar/Parent/Diamond Count/Text"))
    {
        count->SetText(FormatGroupedInteger(Utilities::GetDiamonds()));
        count->GetNode().Parent()->SetActive(true);
    }
}

// This platform sells the built-in event through the game's own purchase, so there is no store page to open.
void Store2::DeepLinkMurderPes() {}

// Brings the page in line with the running event and can be called again at any time, as handlers
// are replaced and the starter pack is built only once. Nodes looked up with Find may be missing
// and are skipped; those reached with At belong to the fixed layout.
void Store2::UpdatePESUI()
{
    if (!Universe::PES || !PesManager::ActivePES)
        return;
    UpdateDiamonds();
    const Ref<GameState> hub = GameState::currentState;
    const Ref<Image> currencyIcon =
        hub ? hub->Find<Image>("Popups/Confirm Purchase/Dialog/Pay Button/Alternate Icon") : nullptr;
    // Only images directly under a node named "Currency" are changed, so the other art on these
    // tabs keeps its sprites.
    if (currencyIcon && currencyIcon->GetSprite())
        for (const std::string_view tab : PricedTabs)
            if (const Ref<Node> panel = Find(tab))
                for (const Ref<Image>& image : panel->GetAllInChildren<Image>(true))
                    if (image->GetNode().Parent() && image->GetNode().Parent()->Name() == "Currency")
                        image->SetSprite(currencyIcon->GetSprite());

    // Setup goes first, because the offer looks for the node that setup builds and names.
    SetupPesStarterPack(*this, *PesManager::ActivePES);
    OfferStarterPack(*this, *PesManager::ActivePES);
    OfferFinishPack(*this, *PesManager::ActivePES);

    const Ref<Node> packsTab = Find(EventCurrencyTab);
    // The loop below reads one item for each button and the ratio reads the first, so a shorter
    // list can't be used.
    if (!packsTab || !PesCurrencyItems || PesCurrencyItems->size() < EventPackCount)
        return;
    const std::vector<VantrelItem>& packs = *PesCurrencyItems;
    // Units per diamond of the first pack, the measure for the other packs' bonuses. The cast
    // keeps the fraction: 25 units for 10 diamonds are 2.5, not 2.
    const double firstRatio = packs[0].Price ? static_cast<double>(packs[0].Quantity) / packs[0].Price : 0;
    const std::shared_ptr<PesManager> pes = PesManager::ActivePES;
    for (std::size_t i = 0; i < EventPackCount; ++i)
    {
        const VantrelItem& item = packs[i];
        Node& button = packsTab->At(PackButtonPaths[i]);
        // A button without the tag still gets its price and handler; the gap is only logged.
        if (const Ref<StoreItem> tag = button.Get<StoreItem>())
            tag->ItemId = item.Id;
        else
            Log::Info("[Store2] {} is missing the StoreItem component", button.Name());
        if (const SpritePtr icon = pes->GetDiamondIcon(i))
            button.At<Image>("Art/Diamonds/Pile").SetSprite(icon);
        Label& title = button.At<Label>("Title");
        title.SetText(std::to_string(item.Quantity));
        // Indices 2 and 5 are the large buttons in PackButtonPaths, and they keep their title size
        // even for four digits.
        if (item.Quantity > LongTitle && i != 2 && i != 5)
            title.SetFontSize(LongTitleSize);
        button.At<Label>("Button/Price").SetText(fmt::format("<sprite=6> {}", item.Price));
        Node& discount = button.At("Discount");
        // The first pack is the measure itself and its bonus would be 0, so it has no ribbon.
        discount.SetActive(i > 0);
        if (i > 0)
            discount.At<Label>("Text").SetText(Format(Translations::GetTranslation("uielement_2", "{0}% Bonus"),
                                                      EventPackBonus(item.Quantity, item.Price, firstRatio)));
        Button& buy = button.At<Button>(".");
        buy.OnClick.RemoveAllListeners();
        // The tap only opens the confirmation. The currency is awarded in the callback handed to
        // the popup, and the item is copied into both lambdas because they outlive this loop.
        buy.OnClick.AddListener(this, [this, item] {
            PurchasePopups::Confirm(static_cast<int>(item.Price),
                                    {this,
                                     [this, item] {
                                         Utilities::AwardDiamondsPlayerInitiated(static_cast<int>(item.Quantity),
                                                                                 "store_bundle", item.Id);
                                         UpdateDiamonds();
                                     }},
                                    {.Description = "", .ItemType = item.Id, .ForceDiamonds = true});
        });
    }
    // An event has its own boost panel, which takes the place of the two regular ones.
    // SpecialOffers fills it.
    for (const char* path : {"Content/Special Content/Speed Boosts/Speed Boosts",
                             "Content/Special Content/Speed Boosts/Consumable Boosts"})
        if (const Ref<Node> panel = Find(path))
            panel->SetActive(false);
    if (const Ref<Node> boosts = Find("Content/Special Content/Speed Boosts/PES Boosts"))
        boosts->SetActive(true);
}

} // namespace heartwick
