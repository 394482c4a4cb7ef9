/*
 * Shows or hides the banner and the list entry of a deluxe date, depending on the character.
 * DateDlcDisplay checks the rules and its list of characters, then fills the banner and passes the
 * character on to DeluxeDateButton. Both use the same love level test, so the banner's wording and
 * the entry's lock agree. A click on the banner goes to the romance screen, while a click on the
 * entry opens the popup.
 */
#include "romance/dates/DateDlcDisplay.h"

#include "core/data/LoveLevel.h"
#include "core/data/Universe.h"
#include "core/hub/Utilities.h"
#include "presentation/language/TextBuilders.h"
#include "presentation/language/Translations.h"
#include "romance/character/Girl.h"
#include "romance/screen/Girls.h"

namespace heartwick
{

namespace
{

// The deluxe date opens from this love level; until then the banner says when, and the entry can't be tapped.
bool DeluxeDateOpen(const Girl& girl)
{
    return girl.Love() >= LoveLevel::Lover;
}

} // namespace

void ReadField(std::string_view text, Node&, DateDlcDisplay::BoyInfo& value)
{
    value.Name = Utilities::GetGirlFromString(Trim(text));
    // An unknown name is rejected while the field is read, so it never enters the list as Unknown.
    if (value.Name == GirlName::Unknown)
        throw std::invalid_argument(fmt::format("\"{}\" is no character", text));
}

void DateDlcDisplay::Describe(Fields& fields)
{
    fields("DateDlcBoys", DateDlcBoys);
    fields("DisplayContainer", DisplayContainer);
    fields("DisplayButton", DisplayButton);
    fields("DisplayText", DisplayText);
    fields("DateEntry", DateEntry);
}

void DateDlcDisplay::Awake()
{
    girls = Get<Girls>();
    if (DisplayButton)
        DisplayButton->OnClick.AddListener(this, &DateDlcDisplay::OnClick);
}

std::optional<DateDlcDisplay::BoyInfo> DateDlcDisplay::TryGetBoyInfo(GirlName girlName) const
{
    // Empty when the character isn't listed; UpdateState uses that as its test for having a deluxe
    // date.
    const auto found = std::ranges::find(DateDlcBoys, girlName, &BoyInfo::Name);
    return found == DateDlcBoys.end() ? std::nullopt : std::optional(*found);
}

void DateDlcDisplay::Hide()
{
    if (DateEntry)
        DateEntry->GetNode().SetActive(false);
    if (DisplayContainer)
        DisplayContainer->SetActive(false);
}

void DateDlcDisplay::UpdateState(const Girl& girl)
{
    // Hiding here also clears what was shown for the character before.
    if (!Universe::Rules().SellsMainBundles || !TryGetBoyInfo(girl.GetGirlName()))
        return Hide();
    if (DisplayContainer && DisplayText)
    {
        const std::string banner =
            DeluxeDateOpen(girl)
                ? Translations::GetTranslation("revuv_date_banner", "{0} has a date for you!")
                : Translations::GetTranslation("revuv_date_banner_locked", "At Lover Level, {0} has a date for you!");
        // The translated name replaces {0} in either wording.
        DisplayText->SetText(Format(banner, Translations::TranslateBoyName(girl.GetGirlName())));
        DisplayContainer->SetActive(true);
    }
    // The banner and the entry are each optional, so one can be set up without the other.
    if (DateEntry)
    {
        DateEntry->GetNode().SetActive(true);
        DateEntry->UpdateState(girl);
    }
}

void DateDlcDisplay::OnClick()
{
    if (girls)
        girls->ClickDate();
}

void DeluxeDateButton::Describe(Fields& fields)
{
    fields("DatePopup", DatePopup);
    fields("InfoContainer", InfoContainer);
    fields("Disclaimer", Disclaimer);
}

void DeluxeDateButton::UpdateState(const Girl& girl)
{
    name = girl.GetGirlName();
    // UpdateState runs again for other characters, so the listener is added only when the button
    // is first found; a second one would open the popup twice per click.
    if (!button)
    {
        button = Get<Button>();
        if (button)
            button->OnClick.AddListener(this, &DeluxeDateButton::ShowPopup);
    }
    // The notice and the details exclude each other: below Lover the notice shows and the button
    // is off, from Lover on the details show and the button works.
    const bool open = DeluxeDateOpen(girl);
    if (Disclaimer)
    {
        Disclaimer->GetNode().SetActive(!open);
        if (!open)
            Disclaimer->SetText(Translations::GetTranslation("uielement_303", "Unlocks at Lover Level"));
    }
    if (InfoContainer)
        InfoContainer->SetActive(open);
    if (button)
        button->SetInteractable(open);
}

void DeluxeDateButton::ShowPopup()
{
    if (DatePopup)
        DatePopup->SetActive(true);
}

} // namespace heartwick
