/*
 * Fills the profile card with ten facts, gathered in the order of the grid's rows and written to
 * them by position. It also remembers whose card it is, so that the album can be opened at the
 * same character.
 */
#include "romance/screen/GirlStats.h"

#include "core/data/HobbyModel.h"
#include "core/data/JobModel.h"
#include "core/data/StatsModel.h"
#include "core/format/Text.h"
#include "core/hub/GameState.h"
#include "presentation/language/TextBuilders.h"
#include "presentation/language/Translations.h"
#include "romance/album/Album.h"

namespace heartwick
{
namespace
{

constexpr std::string_view MissingValue = "TODO";

// In the order of the card's rows; empty where the profile has no value.
std::array<std::string, 10> Facts(GirlName name, const StatsModel& boy)
{
    // Columns are those of the translation keys, not rows of the card: the fifth row uses column
    // 6. Age in profile 16 has the key "stats_16_1". Gifts and skills have their own translations,
    // and the height is shown as it stands.
    const auto translate = [&boy](int column, const std::string& english) {
        return Translations::GetTranslation(fmt::format("stats_{0}_{1}", boy.Id, column), english);
    };
    return {translate(1, boy.Age),
            translate(2, boy.Birthday),
            translate(3, boy.FavouriteHobby),
            translate(4, boy.BloodType),
            boy.FavouriteJob ? translate(6, boy.FavouriteJob->Name) : "",
            translate(8, boy.FavouriteFood),
            boy.FavouriteGift ? Translations::TranslateGift(*boy.FavouriteGift, name, false) : "",
            translate(10, boy.Occupation),
            boy.FavouriteSkill ? Translations::TranslateSkill(boy.FavouriteSkill->Id) : "",
            boy.Height};
}

} // namespace

void GirlStats::Init(GirlName name, const StatsModel* boy)
{
    shown = name;
    At<Label>("Name").SetText(
        Format(Translations::GetTranslation("uielement_554", "Name: {0}"), Translations::TranslateBoyName(name)));
    int row = 0;
    // A missing profile is replaced by a default one, so the same rows are written either way and
    // none keeps a fact of the character shown before. The grid needs at least ten children.
    for (const std::string& fact : Facts(name, boy ? *boy : StatsModel()))
        At("Grid").Child(row++).At<Label>("Contents").SetText(fact.empty() ? MissingValue : fact);
    GetNode().SetActive(true);
}

void GirlStats::OpenAlbum() const
{
    // Relies on `Init` having run, as `shown` is Unknown until then.
    Album::Current()->InitPage(RosterPosition(shown));
}

} // namespace heartwick
