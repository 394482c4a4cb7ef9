/*
 * Runs a date from its list entry through payment, countdown and payout. A click opens the buying
 * popup, which gets this entry; cash or diamonds then lead to OnDate, which registers for updates.
 * PerformUpdate drives the overlay until End, and the overlay's buttons lead to Collect and
 * perhaps a repeat. The phase decides which of these calls take effect, and all entries share the
 * one overlay of the romance screen.
 */
#include "romance/dates/Date.h"

#include "content/packages/AssetBundleManager.h"
#include "core/data/Universe.h"
#include "core/economy/FreeTime.h"
#include "core/economy/PlayerResources.h"
#include "core/format/Text.h"
#include "core/hub/GameState.h"
#include "presentation/language/TextBuilders.h"
#include "presentation/language/Translations.h"
#include "presentation/screens/PurchasePopups.h"
#include "romance/album/Album.h"
#include "romance/character/Girl.h"
#include "romance/dates/DateOverlay.h"
#include "romance/gifts/GiftPurchase.h"
#include "romance/gifts/TimePurchase.h"
#include "romance/screen/Girls.h"

namespace heartwick
{
namespace
{

Girls& RomanceScreen()
{
    return *Girls::Current();
}

DateOverlay& Overlay()
{
    return *RomanceScreen().DateOverlay;
}

// How the date that has just ended counts towards his next level; empty unless more are needed after it.
std::string Tally(const Girl& girl, Requirement::DateType kind)
{
    const Requirement* asked = nullptr;
    for (const auto& requirement : girl.Requirements)
        if (requirement && requirement->Type == Requirement::RequirementType::Date && requirement->Date == kind)
            asked = &*requirement;
    if (!asked || girl.IsAtTopLevel())
        return {};
    // End asks for this before Collect has counted the date, hence the 1 added. With 2 dates gone
    // on and 5 asked for, the text ends in 3/5; with 4 gone on, 5 reaches the goal and the text is
    // empty.
    const int goneOn = SaturatingAdd(girl.DateCount.at(static_cast<std::size_t>(asked->Index)), 1);
    if (goneOn >= asked->Count)
        return {};
    return Format(Translations::GetTranslation("uielement_461", "Gone On:\n{0}/{1}"),
                  FormatGrouped(goneOn, Translations::CultureContext),
                  FormatGrouped(asked->Count, Translations::CultureContext));
}

} // namespace

void Date::Describe(Fields& fields)
{
    fields("InfoContainer", InfoContainer);
    fields("UnlockContainer", UnlockContainer);
}

void Date::Awake()
{
    // Renews the texts when the language changes.
    Translations::CurrentLanguage.AddLateListener(this, [this](int) { ShowTerms(); });
}

void Date::Init(const DateModel& date, SpritePtr picture, SpritePtr icon)
{
    Data = &date;
    DateImage = std::move(picture);
    DateIcon = std::move(icon);
    GetNode().SetName(date.Name);
    ShowTerms();
}

void Date::ShowTerms()
{
    // Enabling the entry or changing the language can call this before Init has set the data.
    if (!Data)
        return;
    At<Label>("Title").SetText(Translations::TranslateDate(Data->Id));
    At<Image>("Date Icon").SetSprite(DateIcon);
    if (const auto* terms = Girls::CurrentGirl ? Data->StageAt(Girls::CurrentGirl->Love()) : nullptr)
    {
        At<Label>("Info/Price").SetText(FormatGrouped(terms->Price, Translations::CultureContext));
        At<Label>("Info/Time Text").SetText(std::to_string(terms->TimeBlocks));
    }
}

const DateModel::DateTransformation* Date::GetDateTransformation() const
{
    if (!Data || !Girls::CurrentGirl)
        return nullptr;
    // A rule of 0 or more fixes the level for everyone; a negative one leaves it to the
    // character's own love.
    const int level = Universe::Rules().DateLoveLevel;
    return Data->StageAt(level >= 0 ? level : Girls::CurrentGirl->Love());
}

void Date::UpdateInteractable()
{
    if (!Data || !Girls::CurrentGirl)
        return;
    const bool locked =
        Data->DateType == Requirement::DateType::Masquerade && Girls::CurrentGirl->Love() < LoveLevel::Lover;
    InfoContainer->SetActive(!locked);
    UnlockContainer->SetActive(locked);

    const auto* stage = GetDateTransformation();
    // Either currency is enough here, as the choice between them comes later in the popup.
    const bool affordable =
        stage && (PlayerResources::Cash() >= stage->Price || PlayerResources::Diamonds() >= stage->DiamondCost);
    Get<Button>()->SetInteractable(!locked && affordable);
}

void Date::OnClick()
{
    RomanceScreen().HideInteractions();
    RomanceScreen().DateBuyPopup->Init(*this);
}

bool Date::CanStart() const
{
    // The active overlay blocks every entry, since they share it. A collected date is the
    // exception: its overlay is still open, and the repeat starts from there.
    return GetDateTransformation() && (phase == Phase::Collected || !Overlay().GetNode().ActiveSelf());
}

void Date::BuyWithCash(const DateModel::DateTransformation& terms)
{
    if (!CanStart())
        return;
    // Time is checked before cash, and nothing has been taken yet. With 3 blocks needed and 1
    // free, the offer is for the missing 2.
    if (FreeTime::Free() < terms.TimeBlocks)
    {
        TimePurchase::Offer(terms.TimeBlocks - FreeTime::Free());
    }
    else if (PlayerResources::Cash() >= terms.Price)
    {
        PlayerResources::PlayerSubtractCash(terms.Price, "date", Girls::CurrentGirl->GetAnalyticsId(), Data->Name);
        OnDate(true, terms.TimeBlocks);
    }
}

void Date::OnConfirmDiamond()
{
    // A date paid with diamonds holds no time blocks, so 0 is also what gets freed later.
    if (CanStart())
        OnDate(false, 0);
}

void Date::OnDate(bool withMoney, int timeCost)
{
    // The phase must leave Idle before RequestArt, because art that arrives in Idle is dropped.
    // Begin also has to come first, as it blanks the character's art.
    phase = Phase::Running;
    purchasedDateWithMoney = withMoney;
    dateTimeCost = timeCost;
    currentTime = 0;
    Overlay().Begin(*this);
    RequestArt();
    FreeTime::AllocateDateTime(dateTimeCost);
    GameState::RegisterUpdate(this);
}

void Date::RequestArt()
{
    // The request may outlive the date or the choice of character, so the character is captured
    // and compared on arrival. Late art gives its package straight back. Otherwise the package of
    // an earlier run is released before this one takes its place.
    const auto onArrival = [this, girl = Girls::CurrentGirl](const PackagePtr& package, const SpritePtr& art) {
        if (phase == Phase::Idle || girl != Girls::CurrentGirl)
        {
            GameState::AssetManager->UnloadBundle(package);
            return;
        }
        ReleaseArt();
        bundleToUnload = package;
        Overlay().ShowCharacter(art);
    };
    // Date ids start at 1, the picture index at 0.
    Girls::CurrentGirl->GetDateImage(Data->Id - 1, {this, onArrival});
}

void Date::ReleaseArt()
{
    // The exchange empties the member, so a package released on completion isn't unloaded again by
    // OnDestroy.
    if (bundleToUnload && GameState::AssetManager)
        GameState::AssetManager->UnloadBundle(std::exchange(bundleToUnload, nullptr));
}

UpdateType Date::PerformUpdate(float dt)
{
    const auto* stage = GetDateTransformation();
    if (phase != Phase::Running || !stage)
        return UpdateType::None;

    const float length = ToFloat(stage->Time);
    currentTime += dt;
    // A date bought with diamonds skips the countdown and ends at its first update.
    if (purchasedDateWithMoney && currentTime < length)
    {
        // Turns the remaining length into real seconds: with 40 left and multipliers of 2 and 2,
        // the overlay gets 10.
        const float speed = GameState::currentState->TimeMultiplier.Value() * GameState::PurchasedMultiplier();
        Overlay().ShowProgress(currentTime / length, (length - currentTime) / speed);
    }
    else
    {
        End();
    }
    return UpdateType::None;
}

void Date::End()
{
    // Ended is the one phase in which Collect pays, and leaving the update list stops the
    // countdown.
    phase = Phase::Ended;
    GameState::UnregisterUpdate(this);
    Overlay().ShowEnd(!purchasedDateWithMoney, Tally(*Girls::CurrentGirl, DateTypeOfId(Data->Id)));
}

bool Date::CanAffordRepeat() const
{
    const auto* stage = GetDateTransformation();
    return stage && (purchasedDateWithMoney ? PlayerResources::Cash() >= stage->Price
                                            : PlayerResources::Diamonds() >= stage->DiamondCost);
}

void Date::OnCompleteButton()
{
    // Collected is accepted too: the player may press again, not go through with the repeat, and
    // then close the overlay. Collect pays nothing in that case.
    if (phase != Phase::Ended && phase != Phase::Collected)
        return;
    Overlay().Close();
    ReleaseArt();
    Girls::CurrentGirl->FinishDate();
    Collect();
    phase = Phase::Idle;
}

void Date::OnAgainButton()
{
    if (phase != Phase::Ended && phase != Phase::Collected)
        return;
    // The hearts would fly behind the overlay, which stays.
    RomanceScreen().DisableHeartParticles = true;
    Collect();
    RomanceScreen().DisableHeartParticles = false;

    // A copy, so that its time blocks can be set to those the finished run held. Collect has just
    // freed them, which lets BuyWithCash claim the same number.
    DateModel::DateTransformation terms = *GetDateTransformation();
    terms.TimeBlocks = dateTimeCost;
    if (purchasedDateWithMoney)
        BuyWithCash(terms);
    else if (CanAffordRepeat())
        PurchasePopups::Confirm(terms.DiamondCost, {this, &Date::OnConfirmDiamond},
                                {.ItemType = "date_purchase", .ItemId = Format("date_{0}", Data->Id)});
}

// Pays a date out, once.
void Date::Collect()
{
    if (phase != Phase::Ended)
        return;
    // Moving on from Ended before paying keeps a later press of either button from paying twice.
    phase = Phase::Collected;
    // Gives back exactly what OnDate allocated.
    FreeTime::FreeDateTime(dateTimeCost);

    Girl& girl = *Girls::CurrentGirl;
    const Requirement::DateType kind = DateTypeOfId(Data->Id);
    Album::Add(kind, girl);
    girl.GiveDate(kind);
    RomanceScreen().DateGirl(GetDateTransformation()->Hearts);
    RomanceScreen().HideInteractions();
    GameState::DateCount = SaturatingAdd(GameState::DateCount, 1);
    GameState::UpdateAchievements = true;
}

} // namespace heartwick
