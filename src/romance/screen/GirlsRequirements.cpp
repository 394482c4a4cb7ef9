/*
 * Draws the requirement rows of a character, with the hearts in row 0 and the requirement of slot
 * n in row n + 1. UpdateRequirements first refreshes the speed dating buttons, then shows either
 * the completed state or the single requirements, provided the rows are on screen. Checks and
 * wheels are set on each drawing, while texts and icons are renewed only when something they
 * depend on has changed.
 */
#include "romance/screen/Girls.h"

#include "content/telemetry/AnalyticsManager.h"
#include "core/data/GiftModel.h"
#include "core/data/Universe.h"
#include "core/format/Numbers.h"
#include "core/hub/GameState.h"
#include "presentation/language/Translations.h"
#include "romance/character/Girl.h"
#include "romance/dates/DateDlcDisplay.h"
#include "romance/models/DateModel.h"
#include "romance/requirements/RequirementFill.h"
#include "romance/screen/Readouts.h"

namespace heartwick
{
namespace
{

// Its picture stands for gifts in general.
constexpr short TypicalGiftId = 6;

void ShowRow(Node& row, const std::string& text, const SpritePtr& icon)
{
    row.SetActive(true);
    row.At<Label>("Text").SetText(text);
    row.At<Image>("Requirement Icon").SetSprite(icon);
}

void ShowCheck(Node& row, bool met)
{
    row.At("Requirement Check").SetActive(met);
}

// The share of the target reached, so 3 of 4 gives 0.75. A requirement with no positive target or
// no way to read its value gives 0, and a value beyond the target gives more than 1, which
// UpdateRequirementFill cuts back.
float Progress(const Requirement& requirement)
{
    const bool measurable = requirement.TargetValue > 0 && requirement.GetCurrentValue;
    return measurable ? ToFloat(requirement.GetCurrentValue() / requirement.TargetValue) : 0;
}

// Here `entry` counts through the level's table, where 0 is the hearts. Entry 2 therefore reads
// girl.Requirements[1], and one that was not built reports 0.
std::int64_t CurrentValue(const Girl& girl, std::size_t entry)
{
    if (entry == 0)
        return girl.Hearts();
    const bool built = entry <= girl.Requirements.size() && girl.Requirements[entry - 1];
    return built ? SaturateCast<std::int64_t>(girl.Requirements[entry - 1]->GetCurrentValue()) : 0;
}

void ReportProgress(const Girl& girl)
{
    std::array<AnalyticsManager::GirlRequirement, 4> records;
    const auto& entries = girl.Data->Level(girl.Love()).Requirements;
    // OnGirlProgress takes four records, so entries of the level beyond the fourth are not
    // reported.
    for (std::size_t i = 0; i < std::min(records.size(), entries.size()); ++i)
        records[i] = {entries[i].RequirementType, entries[i].Id, entries[i].Quantity, CurrentValue(girl, i)};
    AnalyticsManager::OnGirlProgress(girl.Data->Id, girl.Love(), Universe::CurrentUniverse().Id, records[0], records[1],
                                     records[2], records[3]);
    AnalyticsManager::TrackPlayerState();
}

} // namespace

void Girls::UpdateRequirements(const Ref<Girl>& girl)
{
    // Comes before the visibility check, so the speed dating buttons are refreshed even while the
    // rows are hidden.
    UpdateSpeedRequirements();
    if (!girl || !GirlInformation->At("Requirements").ActiveInHierarchy())
        return;
    GirlInformation->At("Requirements/Heading").SetActive(!girl->IsAtTopLevel());
    if (girl->IsAtTopLevel())
        ShowTopLevel(*girl);
    else
        ShowRequirementRows(*girl);
    if (const auto deluxeDate = Get<DateDlcDisplay>())
        deluxeDate->UpdateState(*girl);
}

void Girls::ShowRequirementRows(Girl& girl)
{
    const int language = Translations::CurrentLanguage.Value();
    // The exchange stands first so that the short-circuit can't skip it: topLevelShown has to be
    // cleared on each pass, or a later completion would not count as news.
    if (std::exchange(topLevelShown, false) || lastHeartRequirement != girl.HeartRequirement() ||
        heartRowLanguage != language)
    {
        heartRowLanguage = language;
        lastHeartRequirement = girl.HeartRequirement();
        ShowRow(*Requirements[0], Readouts::HeartAmount(lastHeartRequirement), HeartIcon);
    }
    ShowCheck(*Requirements[0], girl.HasAllHearts());
    UpdateRequirementFill(0, Readouts::HeartShare(girl.Hearts(), girl.HeartRequirement()));

    for (std::size_t slot = 0; slot + 1 < Requirements.size(); ++slot)
    {
        Node& row = *Requirements[slot + 1];
        if (slot >= girl.Requirements.size() || !girl.Requirements[slot])
        {
            row.SetActive(false);
            continue;
        }
        Requirement& requirement = *girl.Requirements[slot];
        if (requirement.Dirty())
            ShowRow(row, requirement.Text(), GetRequirementSprite(requirement));
        // Evaluated once for both check and wheel, so the two can't disagree.
        const bool met = requirement.UpdateRequirement();
        ShowCheck(row, met);
        // A met requirement fills its wheel outright, since Progress would leave one that can't be
        // measured at 0.
        UpdateRequirementFill(static_cast<int>(slot) + 1, met ? 1 : Progress(requirement));
    }
}

void Girls::ShowTopLevel(const Girl& girl)
{
    // Relies on the hearts row being present, because subspan(1) on an empty list is undefined.
    for (const Ref<Node>& row : std::span(Requirements).subspan(1))
        row->SetActive(false);
    ShowRow(*Requirements[0], Translations::GetTranslation("ui_top_level", "You did it!"), HeartIcon);
    ShowCheck(*Requirements[0], true);
    UpdateRequirementFill(0, 1);

    // Only the change from open requirements to the completed state is news, so repeated redraws
    // don't report again. The flag is set even if the other conditions fail: a finished character
    // who is selected before his portrait is up passes without a report, also on later redraws.
    const bool isNews = !std::exchange(topLevelShown, true);
    if (isNews && Universe::Rules().ReportsProgress && CurrentGirl == PreviousGirl)
        ReportProgress(girl);
}

void Girls::UpdateRequirementFill(int index, float fillAmount)
{
    // An index without a row throws from at(), and so does a negative one, which turns into a huge
    // unsigned value.
    Requirements.at(static_cast<std::size_t>(index))->At<RequirementFill>("Wheel").SetTarget(Clamp01(fillAmount));
}

SpritePtr Girls::GetRequirementSprite(const Requirement& requirement) const
{
    const auto giftIcon = [this](short id, GirlName name) {
        const GiftModel* gift = Universe::Gifts().Find(id);
        return gift ? gift->GetSprite(name) : TimeIcon;
    };
    const auto dateIcon = [this](int id) {
        // Ids count from 1 and the list from 0, so id 1 takes DateIcons[0]. While the list is
        // still empty each id fails the range test and gets TimeIcon.
        return id >= 1 && id <= std::ssize(DateIcons) ? DateIcons[static_cast<std::size_t>(id - 1)] : TimeIcon;
    };

    using Type = Requirement::RequirementType;
    switch (requirement.Type)
    {
    case Type::Skill:
    case Type::Affection:
        return StatsIcon;
    case Type::Money:
    case Type::MoneyConsume:
        return MoneyIcon;
    case Type::Job:
        return JobIcon;
    case Type::Hobby:
        return HobbyIcon;
    case Type::Gift:
        return giftIcon(requirement.Gift, CurrentGirl ? CurrentGirl->GetGirlName() : GirlName::Unknown);
    case Type::TotalGifts:
        return giftIcon(TypicalGiftId, GirlName::Unknown);
    case Type::Date:
        return dateIcon(IdOfDateType(requirement.Date));
    case Type::Heart:
        return HeartIcon;
    case Type::Achievement:
        return AchievementIcon;
    case Type::Diamond:
    case Type::DiamondConsume:
        return DiamondIcon;
    case Type::Prestige:
    case Type::PrestigeConsume:
        return PrestigeIcon;
    case Type::Album:
        return AlbumIcon;
    case Type::ZudLoverLevel:
    case Type::ZedoLoverLevel:
        return LoverIcon;
    default:
        return TimeIcon;
    }
}

void Girls::ForceNewReqsCurrentGirl()
{
    if (!CurrentGirl)
        return;
    // This needs no screen; only the label below does.
    CurrentGirl->GetRequirements();
    // The redraw that follows a change of language is a quiet one, which leaves the level's name alone.
    if (const Ref<Girls> screen = Girls::Current())
        screen->ShowLoveLevel(*CurrentGirl);
}

} // namespace heartwick
