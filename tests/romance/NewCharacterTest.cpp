/*
 * Adds a character through edited content alone, then plays a scripted game that meets the
 * character, talks once and checks the hearts earned. The content has to be in place before the
 * Driver starts, and the stored hearts are read only after the game has closed.
 */
#include "support/NewCharacter.h"
#include "core/data/Universe.h"
#include "core/save/PlayerPrefs.h"
#include "driver/Driver.h"
#include "engine/ui/Label.h"
#include "romance/character/Girl.h"
#include "support/ProcessOfItsOwn.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

constexpr std::string_view Row = "Girls/Girl List/Scroll View/Content Panel/Sorrel";

TEST(NewCharacter, ADataOnlyCharacterIsMetTalkedToAndRemembered)
{
    // Returns before any content is edited or a game is started, so nothing below runs in a
    // process that is not meant to play.
    if (!PlaysInThisProcess())
        return;
    const EditedContent content;
    const int id = AddSorrel(content);
    Driver game;
    game.Play(R"(set GameStateHobbies int 2
                 set Hobby2Level int 1
                 include after-tutorial.inc
                 until "Girls/Girl List/Scroll View/Content Panel/Sorrel/Name" 60
                 tap "Girls/Girl List/Scroll View/Content Panel/Sorrel"
                 until "Popups/Girl Introduction/Skip Button"
                 expect text "Popups/Girl Introduction/Text Box/Text" ~ "lime wood"
                 tap "Popups/Girl Introduction/Skip Button"
                 wait 4
                 expect text "Girls/Interaction Box/Name" = Sorrel
                 tap "Girls/Girl Information/Interaction Buttons/Talk Button"
                 wait 0.2
                 expect text "Girls/Interaction Box/Heart Text" ~ "^x \d+")");

    const Ref<Girl> sorrel = Girl::FindGirl(id);
    // An ASSERT and not an EXPECT, because the lines below dereference the reference.
    ASSERT_TRUE(sorrel);
    EXPECT_EQ(EnumName(sorrel->GetGirlName()), "Sorrel");
    EXPECT_EQ(game.Find(std::string(Row) + "/Name")->Get<Label>()->GetColor(), Color::FromBytes(10, 200, 30));
    EXPECT_EQ(Girl::GetDateOffsets(sorrel->GetGirlName()), (std::array{1, 2, 3, 4, 5}));
    EXPECT_GT(sorrel->Hearts(), 0);
    // Closing comes first so that the next check reads what was stored, not what the live
    // character holds.
    game.Close();
    EXPECT_GT(PlayerPrefs::GetLong("GirlSorrelHearts"), 0);
}

} // namespace
} // namespace heartwick
