/*
 * Draws the boosts, time skips, time blocks and the skip reset, and binds their buttons to
 * purchases. Tiered offers come in three sizes, and the size index 0 to 2 selects the card, the
 * catalogue id, the purchase type and the boost's state alike, so these orders must agree. A
 * refresh sets prices and taps first and the boost state last, because that step reads which
 * permanent boosts have a price and overrules their buttons. In between, a tick once a second
 * keeps timers and boosts current.
 */
#include "store/page/SpecialOffers.h"

#include "core/data/Universe.h"
#include "core/format/Countdown.h"
#include "core/format/Numbers.h"
#include "core/format/Text.h"
#include "core/hub/GameState.h"
#include "presentation/language/Translations.h"
#include "store/page/StorePath.h"
#include "store/page/Widgets.h"

namespace heartwick
{
namespace
{

using Translations::GetTranslation;

constexpr std::array<std::string_view, 3> SizeNames{"small", "medium", "large"};
constexpr int Sizes = SizeNames.size();
constexpr std::uint32_t HoursPerDay = 24;
constexpr float OwnedAlpha = 0.5f;

// Relies on the three sizes of an offer being consecutive values of PurchaseType, from small to
// large.
PurchaseType TypeOf(const SpecialOffers::Tiers& tiers, int size)
{
    return static_cast<PurchaseType>(static_cast<int>(tiers.First) + size);
}

std::string IdFragment(const SpecialOffers::Tiers& tiers, int size)
{
    return std::string(tiers.IdStem).append(SizeNames[size]);
}

// A parallel event sets its own prices, through the catalogue. An offer there that gives nothing is not for sale:
// a boost of x0 would stop the whole event.
std::optional<Store2::PriceAndQuantity> OfferOf(const SpecialOffers::Tiers& tiers, int size)
{
    // Without alternate prices the built-in offer holds. With them, an item that the catalogue
    // lacks gives no offer, just like one with quantity 0.
    if (Universe::Rules().AlternatePrices.empty())
        return tiers.Offers[size];
    const auto offer = Store2::GetCurrentItemPriceAndQuantity(IdFragment(tiers, size));
    return offer && offer->Quantity > 0 ? offer : std::nullopt;
}

void SetColoredText(Label& label, std::string_view text, Color color)
{
    label.SetText(text);
    label.SetColor(color);
}

// Matches the number that RefreshTimeSkips shows: 1 is an hour, 8 are hours, 24 is a day and 48
// are days.
std::string TimeSkipUnit(std::uint32_t hours)
{
    if (hours >= HoursPerDay)
        return hours == HoursPerDay ? GetTranslation("uielement_567", "Day") : GetTranslation("uielement_357", "Days");
    return hours == 1 ? GetTranslation("uielement_707", "Hour") : GetTranslation("uielement_444", "Hours");
}

} // namespace

// Gives a reference into the current game state, so UpdateTimers can clear the end time through
// it. Needs a current state, and a size outside 0 to 2 throws.
DateTime& TimedBoostEnd(int size)
{
    constexpr std::array ends{&GameState::Boost2EndTime, &GameState::Boost4EndTime, &GameState::Boost8EndTime};
    return (*GameState::currentState).*ends.at(size);
}

void SpecialOffers::Refresh()
{
    RefreshPermanentBoosts();
    RefreshTimedBoosts();
    RefreshTimeSkips();
    RefreshTimeBlocks();
    RefreshSkipReset();
    UpdateSpeedBoosts();
}

// The face is the node that carries the labels. For most offers it is the button's own card, for
// time blocks a child of the button.
void SpecialOffers::Sell(Button& button, Node& face, const Tiers& tiers, int size, const Offer& offer)
{
    const PurchaseType type = TypeOf(tiers, size);
    TagItem(button, EnumName(type));
    face.At<Label>("Button/Price").SetText(offer ? std::to_string(offer->Price) : "-");
    // Without an offer the price is a dash and the button is disabled. Callers that know more,
    // such as a boost already owned, have to set the button after this.
    button.SetInteractable(offer.has_value());
    if (offer)
        BindTap(button, store, [this, type, deal = *offer] {
            store.PurchaseItem(type, SaturateCast<int>(deal.Price), SaturateCast<int>(deal.Quantity));
        });

    // Only an item in the catalogue can be on sale; without one the sale marks stay as they are.
    if (const VantrelItem* item = Store2::BundleContaining(IdFragment(tiers, size)))
    {
        face.At("Sale").SetActive(item->OnSale());
        SetDiscountValue(face.Find("Button/Discount"), *item);
    }
}

// Refresh and update both get their cards from here, so they always work on the same panel.
Node& SpecialOffers::PermanentBoostsPanel() const
{
    return store.At(Universe::Rules().EventStoreLook ? StorePath::PesBoostsPanel : StorePath::SpeedBoostsPanel);
}

void SpecialOffers::RefreshPermanentBoosts()
{
    double maxBoost = 1;
    for (int size = 0; size < Sizes; ++size)
    {
        const Offer offer = OfferOf(SpeedBoosts, size);
        // A reference into the game's state: a priced offer changes the boost's value there, not
        // just on the card. Without an offer the earlier value stays, is shown, and still counts
        // toward the maximum.
        int& factor = GameState::PESBoostValues[size];
        if (offer)
            factor = SaturateCast<int>(offer->Quantity);
        // Kept for UpdateSpeedBoosts, which sets these buttons again every second and would
        // otherwise enable a boost that has no price.
        boostIsPriced[size] = offer.has_value();
        // Boosts multiply, so factors of 2, 4 and 8 would make a maximum of 64.
        maxBoost *= factor;

        Node& card = PermanentBoostsPanel().Child(size);
        SetColoredText(card.At<Label>("Item"), Format("x{0}", factor), store.BoostColor);
        Sell(card.At<Button>("."), card, SpeedBoosts, size, offer);
    }
    store.At(StorePath::BoostsTab)
        .At<Label>("PES Boosts/Layout/Footer")
        .SetText(Format(GetTranslation("uielement_720", "Max Boost of x{0}"), maxBoost));
}

void SpecialOffers::RefreshTimedBoosts()
{
    Node& panel = store.At(StorePath::ConsumableBoostsPanel);
    panel.Parent()->SetActive(Universe::Rules().SellsTimedBoosts);
    for (int size = 0; size < Sizes; ++size)
    {
        Store2::PriceAndQuantity offer = TimedBoosts.Offers[size];
        // The catalogue may change only the price. The factor stays the built-in one, which the
        // timers and the speed text use too.
        if (const VantrelItem* item = Store2::BundleContaining(IdFragment(TimedBoosts, size)))
            offer.Price = item->Price;
        Node& card = panel.Child(size);
        Sell(card.At<Button>("."), card, TimedBoosts, size, offer);
    }
    // Sell has just enabled all three buttons, so those of running boosts must be disabled again.
    UpdateTimers();
}

void SpecialOffers::RefreshTimeSkips()
{
    for (int size = 0; size < Sizes; ++size)
    {
        const Offer offer = OfferOf(TimeSkips, size);
        // A skip that isn't for sale still shows its built-in length above the dash.
        const std::uint32_t hours = offer.value_or(TimeSkips.Offers[size]).Quantity;
        Node& card = store.At(StorePath::TimeSkipPanel).Child(size);
        // From 24 hours on, whole days are shown: 72 hours read "3" with the unit "Days".
        SetColoredText(card.At<Label>("Item"), std::to_string(hours < HoursPerDay ? hours : hours / HoursPerDay),
                       store.TimeColor);
        SetColoredText(card.At<Label>("Unit"), TimeSkipUnit(hours), store.TimeColor);
        Sell(card.At<Button>("."), card, TimeSkips, size, offer);
    }
}

void SpecialOffers::RefreshTimeBlocks()
{
    constexpr std::array<std::string_view, Sizes> paths{"Top Container/Time Slot Purchase 1",
                                                        "Top Container/Time Slot Purchase 2", "Time Slot Purchase 3"};
    for (int size = 0; size < Sizes; ++size)
    {
        Button& button = store.At(StorePath::TimeBlocksTab).At<Button>(paths[size]);
        Node& face = button.At("Background");
        // The labels tell what is sold, which inside an event is the catalogue's quantity.
        const Offer offer = OfferOf(TimeBlocks, size);
        const std::uint32_t blocks = offer.value_or(TimeBlocks.Offers[size]).Quantity;
        face.At<Label>("Title").SetText(blocks == 1
                                            ? GetTranslation("uielement_187", "1 Time Block")
                                            : Format(GetTranslation("uielement_63", "{0} Time Blocks"), blocks));
        face.At<Label>("Description")
            .SetText(blocks == 1
                         ? GetTranslation("uielement_482", "Adds 1 Time Block to total capacity.")
                         : Format(GetTranslation("uielement_492", "Adds {0} Time Blocks to total capacity."), blocks));
        Sell(button, face, TimeBlocks, size, offer);
    }
}

void SpecialOffers::RefreshSkipReset()
{
    Button& button = store.At(StorePath::SkipResetTab).At<Button>(StorePath::SkipResetButton);
    button.At<Label>("Price").SetText(std::to_string(Store2::SkipResetCost));
    // The cost is a constant, so unlike the tiered offers this one asks neither the catalogue nor
    // the event's prices.
    BindTap(button, store, [this] { store.PurchaseItem(PurchaseType::SkipReset, Store2::SkipResetCost); });
    UpdateSkipResetText();
}

void SpecialOffers::UpdateSkipResetText()
{
    const GameState& game = *GameState::currentState;
    const float current = game.TimeMultiplier.Value();
    // The reset adds the pending boost to the current one, up to the maximum: 1.5 with 2 pending
    // gives 3.5, unless the maximum is lower.
    const float next = std::min(GameState::MaximumPrestige, current + game.PendingPrestige.Value());
    const std::string pattern =
        GetTranslation("uielement_337", "Current Boost: x{0}\n<b>Boost After Skip Reset: x{1}</b>");
    store.At(StorePath::SkipResetTab)
        .At<Label>(StorePath::SkipResetBoost)
        .SetText(Format(pattern, FormatFixed(current, 2, Translations::CultureContext),
                        FormatFixed(next, 2, Translations::CultureContext)));
}

void SpecialOffers::UpdateSpeedBoosts()
{
    const GameState& game = *GameState::currentState;
    std::uint32_t permanentFactor = 1;
    std::uint32_t timedFactor = 1;
    for (int size = 0; size < Sizes; ++size)
    {
        // Each size has one bit, so a value of 5 means that the small and the large boost are
        // owned.
        const bool owned = (game.PurchasedSpeedBoosts & Bit32(size)) != 0;
        Node& card = PermanentBoostsPanel().Child(size);
        card.At<Image>("Button").SetAlpha(owned ? OwnedAlpha : 1);
        // An owned boost can't be bought twice, and one without a price can't be bought at all.
        card.At<Button>(".").SetInteractable(!owned && boostIsPriced[size]);
        permanentFactor *= owned ? SpeedBoosts.Offers[size].Quantity : 1;

        // Running timed boosts are only dimmed here; UpdateTimers is what disables their buttons.
        const bool running = Clock::UtcNow() < TimedBoostEnd(size);
        store.At(StorePath::ConsumableBoostsPanel).Child(size).At<Image>("Button").SetAlpha(running ? OwnedAlpha : 1);
        timedFactor *= running ? TimedBoosts.Offers[size].Quantity : 1;
    }
    const Node& tab = store.At(StorePath::BoostsTab);
    const std::string currently = GetTranslation("uielement_568", "Currently x{0} Speed");
    tab.At<Label>("Speed Boosts/Current").SetText(Format(currently, permanentFactor));
    tab.At<Label>("Consumable Boosts/Current").SetText(Format(currently, timedFactor));
    if (Universe::PES)
    {
        // "n0": whole numbers, grouped, halves away from zero.
        const auto whole = [](double value) {
            return FormatGroupedInteger(static_cast<std::int64_t>(std::round(value)), Translations::CultureContext);
        };
        const double purchased = GameState::PurchasedMultiplier();
        const double goals = game.TimeMultiplier.Value();
        // Each number is rounded by itself, the total from the exact product: 2 and 2.5 read as
        // x2, x3 and a total of x5.
        tab.At<Label>("PES Boosts/Current")
            .SetText(Format(GetTranslation("uielement_657", "Purchased Boost x{0}\nGoals Boost x{1}\nTotal Boost x{2}"),
                            whole(purchased), whole(goals), whole(purchased * goals)));
    }

    // At the maximum a reset would add nothing, so the button is disabled and dimmed.
    const bool canSkipReset = game.TimeMultiplier.Value() < GameState::MaximumPrestige;
    Button& skipReset = store.At(StorePath::SkipResetTab).At<Button>(StorePath::SkipResetButton);
    skipReset.SetInteractable(canSkipReset);
    skipReset.At<Image>(".").SetAlpha(canSkipReset ? 1 : OwnedAlpha);
}

// Meant to be called every frame; the work is done about once a second.
void SpecialOffers::Update()
{
    consumableTime += Clock::DeltaTime();
    if (consumableTime < 1)
        return;
    // Keeps the fraction, so the beat doesn't drift: 1.3 leaves 0.3. A long pause of 5.2 seconds
    // leads to one update, not five.
    consumableTime = std::fmod(consumableTime, 1.0f);
    UpdateTimers();
    UpdateSpeedBoosts();
}

void SpecialOffers::UpdateTimers()
{
    const DateTime now = Clock::UtcNow();
    for (int size = 0; size < Sizes; ++size)
    {
        DateTime& end = TimedBoostEnd(size);
        // A cleared end time lies in the past, so a boost that was never bought counts as not
        // running.
        const bool running = now < end;
        Node& card = store.At(StorePath::ConsumableBoostsPanel).Child(size);
        card.At<Button>(".").SetInteractable(!running);
        card.At<Label>("Item").SetText(
            running ? Format(GetTranslation("uielement_641", "{0}\nRemaining"), Utilities::CreateCountdown(end - now))
                    : Format("x{0}", TimedBoosts.Offers[size].Quantity));
        // Writes through the reference into the game state, so an expired boost is reset there as
        // well.
        if (!running)
            end = {};
    }
}

} // namespace heartwick
