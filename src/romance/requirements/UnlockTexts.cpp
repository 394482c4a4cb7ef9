/*
 * Writes the texts that tell the player what a locked character or phone contact still needs. For
 * characters, the special kinds are tried in a fixed order and the hobby level comes last. For
 * contacts, the first entry of the unlock data decides the wording. An empty result from either
 * means that there is no requirement to show, which includes an id that the tables lack.
 */
#include "romance/requirements/UnlockTexts.h"

#include "content/integration/VantrelIntegration.h"
#include "core/data/HobbyModel.h"
#include "core/data/Universe.h"
#include "core/format/DisplayNames.h"
#include "core/format/Text.h"
#include "presentation/language/TextBuilders.h"
#include "presentation/language/Translations.h"
#include "romance/models/BoyModel.h"
#include "romance/models/PhoneModel.h"

#include <array>

namespace heartwick::Translations
{
namespace
{

struct Contact
{
    std::string_view name;
    // Shared by the contacts that have no key of their own, so their rows need to give only a
    // name.
    std::string_view key = "stats_";
};

// By contact id, from 1. Only the courted characters have a name key that the translations define.
constexpr auto Contacts = std::to_array<Contact>({
    {"Vudevo", "stats_16_11"},
    {"Boss"},
    {"Felix"},
    {"Rizev", "stats_19_11"},
    {"Ace", "stats_23_11"},
    {"Ferris"},
    {"Rur", "stats_15_11"},
    {"Vezuz", "stats_18_11"},
    {"Finn"},
    {"Leo"},
    {"Seth", "stats_17_11"},
    {"Jaxon"},
    {"Drake"},
    {"Theo"},
    {"Basil"},
    {"Fabian"},
    {"Nico"},
    {"Mikey"},
    {"Alfie"},
    {"Varuza"},
    {"Dado", "stats_1_11"},
    {"Revuv", "stats_2_11"},
    {"Zodav", "stats_3_11"},
    {"Zor", "stats_4_11"},
    {"Rudi", "stats_5_11"},
    {"Vazuzi", "stats_6_11"},
    {"Viriro", "stats_7_11"},
    {"Zuziruv", "stats_8_11"},
    {"Zivavod", "stats_9_11"},
    {"Zuv", "stats_10_11"},
    {"Diduvive", "stats_11_11"},
    {"Scale", "stats_12_11"},
});

std::string Header()
{
    return GetTranslation("uielement_584", "<b>Requires:</b>\n");
}

std::string CrushOn(GirlName other)
{
    // The heading goes into the same slot as the name, so it ends up in front of it: the heading,
    // then "Zud at Crush Level" on the next line.
    return Format(GetTranslation("uielement_587", "{0} at Crush Level"), Header() + TranslateBoyName(other));
}

std::optional<std::string> EventToComplete(const BoyModel& boy)
{
    // The English text decides whether there is an event to name, so the answer does not depend on
    // the selected language.
    if (boy.UnlockText.English().empty())
        return std::nullopt;
    return boy.UnlockText.GetText();
}

std::string PhoneFlingToComplete(const BoyModel& boy)
{
    // The translated name is for display only; the search uses the English one. The dot closes the
    // name, so that "Zor." is not found in a longer name such as "Zorin.".
    const std::string name = TranslateBoyName(boy.GirlName);
    // The server lists its bundles by their English names.
    if (Contains(VantrelIntegration::StoreBundleData, boy.Name + "."))
        return Format(GetTranslation("uielement_588", "<b>Requires:</b> {0}\nBundle & Completed\nPhone Fling"), name);
    return Header() + Format(GetTranslation("uielement_589", "Complete {0} Phone\nFling + {0} LTE"), name);
}

} // namespace

std::string GetGirlRequirement(GirlName girl)
{
    const BoyModel* boy = Universe::Boys().Find(BoyIdOf(girl));
    if (!boy)
        return {};
    const GirlType type = boy->GirlType;
    if (type == GirlType::DLC || type == GirlType::Virevidozure)
        return Header() + Format(GetTranslation("uielement_585", "{0} Bundle"), TranslateBoyName(girl));
    // Only these two of their type have a fixed text. Others of the type go on to the checks
    // below.
    if (type == GirlType::Kitsune && girl == GirlName::Zedo)
        return CrushOn(GirlName::Zud);
    if (type == GirlType::Kitsune && girl == GirlName::Fuyu)
        return CrushOn(GirlName::Zedo);
    // The text alone is not enough, the type must match too. A character of this type without a
    // text goes on to the later checks and may still get a hobby requirement.
    if (const auto event = EventToComplete(*boy); event && type == GirlType::PES)
        return *event;
    if (IsAnyOf(type, GirlType::LTE | GirlType::MobileEdgeCase))
        return PhoneFlingToComplete(*boy);
    // Must stay ahead of the last return, which reads the hobby's id through this pointer.
    if (!boy->UnlockHobby)
        return {};
    return Header() + Format(GetTranslation("uielement_590", "Level {0} {1}"), boy->HobbyLevel,
                             TranslateSkill(boy->UnlockHobby->Id));
}

std::string GetCellphoneName(const PhoneModel& boy)
{
    // The table has 32 rows for the ids 1 to 32. Id 1 reads row 0 and id 32 the last one; 0 or 33
    // falls back to the name in the contact's own data, which is not translated.
    if (boy.Id < 1 || boy.Id > std::ssize(Contacts))
        return boy.Name;
    const Contact& contact = Contacts[static_cast<std::size_t>(boy.Id - 1)];
    return GetTranslation(contact.key, contact.name);
}

std::string GetCellphoneRequirement(short id)
{
    const PhoneModel* contact = Universe::CellphoneGirls().Find(id);
    // The empty list has to be ruled out before `front` is called. Further entries in the list are
    // not shown.
    if (!contact || contact->UnlockData.empty())
        return {};
    // What `value` means depends on the type: the id of a job, a character or a hobby. `target` is
    // the level or the number of pictures.
    const auto [type, value, target] = contact->UnlockData.front();
    switch (type)
    {
    // Title `target` names the level within the job, and title 0 the job itself.
    case PhoneModel::UnlockType::JobLevel:
        return Format(GetTranslation("uielement_598", "<b>Requires:</b>\n{0} ({1})"), TranslateJob(value, target),
                      TranslateJob(value, 0));
    case PhoneModel::UnlockType::BoyLevel:
        return Format(GetTranslation("uielement_597", "<b>Requires:</b>\n{0} {1}"),
                      TranslateBoyName(GirlNameOfId(value)), Utilities::ToFriendlyString(target));
    case PhoneModel::UnlockType::CellSprite:
        // Here the other contact comes from `UnlockPhoneFling`, and `value` is not used.
        return Format(GetTranslation("uielement_600", "<b>Requires:</b>\n{0} {1} Pics"), target,
                      GetCellphoneName(Universe::CellphoneGirls()[contact->UnlockPhoneFling]));
    case PhoneModel::UnlockType::HobbyLevel:
        return Format(GetTranslation("uielement_599", "<b>Requires:</b>\n{0} {1}"), target, GetHobbyTitle(value));
    default:
        return {};
    }
}

std::string GetCellphoneConvoRequirement(short id, int /*conversationId*/)
{
    // This is only a heading that ends in a line break; it names the contact and does not depend
    // on the conversation.
    return Format("<b>{0} {1}</b>\n", GetCellphoneName(Universe::CellphoneGirls()[id]),
                  GetTranslation("uielement_601", "Requires:"));
}

} // namespace heartwick::Translations
