#include "core/data/Universe.h"
#include "driver/Driver.h"
#include "romance/models/PhoneModel.h"
#include "support/EditedContent.h"

#include <gtest/gtest.h>

#include <random>

namespace heartwick
{
namespace
{

constexpr short VudevosNumber = 1;
// Vudevo texts once the candle shop has grown, and becomes a character once his chat is over; nothing else of the
// save needs a package that is not shipped.
constexpr std::string_view VudevosPlayer = R"(include phone/phone-player.inc
                                              set Job2Locked int 1
                                              set Job2Level int 1
                                              set C1D long 5251029602427387904
)";
constexpr std::string_view Damaged = "The phone progress of Vudevo was damaged, so it starts again.";

std::string Bytes(std::uint16_t slots, std::uint16_t choices, std::int32_t time)
{
    PhonePrefs prefs;
    prefs.NumMessages = slots;
    prefs.NumChoices = choices;
    prefs.CurrentTime = time;
    return prefs.ToBytes();
}

std::string RandomBytes(std::size_t count)
{
    std::mt19937 random(7);
    std::string bytes(count, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

struct DamagedRecord
{
    const char* What;
    std::string Bytes;
};

void PrintTo(const DamagedRecord& record, std::ostream* out)
{
    *out << record.What;
}

struct DamagedProgress : testing::TestWithParam<DamagedRecord>
{
    std::size_t TimesLogged() const { return std::ranges::count(log.Errors, Damaged); }

    ErrorLog log;
};

// A record that claimed the whole chat read made Vudevo a character, whose package the start then offered to
// download. Now it is told once, however often the game loads, and his chat starts again from its first message.
TEST_P(DamagedProgress, IsLoggedOnceAndStartsTheChatAgainWithNothingOffered)
{
    Driver game;
    game.Play(fmt::format("{}set C1P string \"{}\"\nallow \"{}\"\nready\nwait 2", VudevosPlayer,
                          ToBase64(GetParam().Bytes), Damaged));
    EXPECT_FALSE(game.IsShown("Popups/Download Content Popup"));
    EXPECT_EQ(TimesLogged(), 1u);

    PhoneModel& vudevo = *Universe::CellphoneGirls().Find(VudevosNumber);
    ASSERT_LT(vudevo.MessageCount, 200) << "the records below must claim more than his chain";
    // As each return to the main scene does.
    vudevo.PathPref.LoadState();
    EXPECT_EQ(TimesLogged(), 1u);
    EXPECT_EQ(vudevo.PathPref.Pref().NumMessages, 0);

    game.Play(R"(tap "Bottom UI/FlingsBTN"
                 until "Cellphone/Phone UI/Contacts/List/Content/Vudevo"
                 tap "Cellphone/Phone UI/Contacts/List/Content/Vudevo"
                 wait 5
                 expect text "Cellphone/Phone UI/Messenger/Messages/Content/[0]/Background/Text" ~ "^Good afternoon"
                 expect saved Job1Level = 3
                 expect saved Job2Level = 1)");
}

INSTANTIATE_TEST_SUITE_P(, DamagedProgress,
                         testing::Values(DamagedRecord{"AllSet", std::string(12, '\xFF')},
                                         DamagedRecord{"PastTheChain", Bytes(200, 0, 0)},
                                         DamagedRecord{"MoreChoicesThanSlots", Bytes(3, 9, 0)},
                                         DamagedRecord{"WaitBelowZero", Bytes(3, 0, -60)},
                                         DamagedRecord{"RandomBytes", RandomBytes(600 * 1024)}),
                         [](const testing::TestParamInfo<DamagedRecord>& info) {
                             return std::string(info.param.What);
                         });

// With his sheet unreadable Vudevo has no chat to finish, so he does not become a character, and his progress waits
// on the disk for a sheet that reads.
TEST(DamagedPhoneSheet, OffersNoDownloadAndKeepsTheProgress)
{
    const EditedContent content;
    content.EditTable("Vudevo_PF_SFW", "\n1```Good afternoon", "\none```Good afternoon");
    const std::string finished = ToBase64(Bytes(23, 5, PhonePrefs::Eof) + '\0');
    Driver game;
    game.Play(fmt::format("{}set C1P string \"{}\"\nallow \"phone sheet of Vudevo did not load\"\nready\nwait 2",
                          VudevosPlayer, finished));
    EXPECT_FALSE(game.IsShown("Popups/Download Content Popup"));
    EXPECT_EQ(Universe::CellphoneGirls().Find(VudevosNumber)->MessageCount, 0);
    game.Close();
    game.Play(fmt::format("expect saved C1P = \"{}\"", finished));
}

} // namespace
} // namespace heartwick
