/*
 * Checks the layer that keeps preferences in memory and writes them to the key-value store. A
 * getter looks in the cache first and then in the store; a setter changes the cache, and Save
 * carries the changes to disk. The tests write through Disk() to imitate an earlier run, and read
 * through it to see what was really stored. Import, export, clean-up and the settings build on the
 * same names, which are stored in Base64.
 */
#include "core/save/PlayerPrefs.h"
#include "core/save/PrefCache.h"

#include "core/data/Universe.h"
#include "core/save/SaveRequests.h"
#include "core/save/SaveText.h"
#include "core/save/Settings.h"
#include "core/time/SavedDate.h"
#include "engine/app/Screen.h"
#include "engine/storage/KeyValueStore.h"
#include "presentation/events/PesManager.h"
#include "support/Headless.h"
#include "support/ShippedRules.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

using namespace PlayerPrefs;
using Stored = KeyValueStore::Value;

KeyValueStore& Disk()
{
    return KeyValueStore::Instance();
}

// From here on a name is stored with the id in front: Tutorial becomes hw_pes1Tutorial. With an
// empty id, the one saved as LastPesId is used.
void EnterEvent(const std::string& id)
{
    ReadShippedRules();
    Universe::PES = true;
    PesManager::SetActive(std::make_shared<PesManager>(PesManager{.Id = id}));
}

TEST(PlayerPrefs, StoresEachKindUnderItsBase64NameAndOnlyWhenSaved)
{
    // A long is stored as two ints, the upper half under the Base64 name plus "h": 2^32 gives 0
    // and 1. Doubles are stored as rounded text, so 0.1 + 0.2 becomes 0.3.
    SetLong("GameStateGiftCount", std::int64_t{1} << 32);
    SetDouble("GameStateMoney", 0.1 + 0.2);
    SetDouble("Big", 1e20);
    SetDouble("Small", 0.00001);
    SetFloat("Float", 1.5f);
    EXPECT_TRUE(Disk().All().empty());

    Save();
    const std::map<std::string, Stored> expected{{"R2FtZVN0YXRlR2lmdENvdW50", 0}, {"R2FtZVN0YXRlR2lmdENvdW50h", 1},
                                                 {"R2FtZVN0YXRlTW9uZXk=", "0.3"}, {ToBase64("Big"), "1E+20"},
                                                 {ToBase64("Small"), "1E-05"},    {ToBase64("Float"), 1.5f}};
    EXPECT_EQ(Disk().All(), expected);
}

TEST(PlayerPrefs, ReadsWhatAnEarlierRunLeft)
{
    // The lower half has to be joined as unsigned bits: -1 above and -5 below make the 64-bit -5.
    Disk().SetInt(ToBase64("Negative"), -5);
    Disk().SetInt(ToBase64("Negative") + "h", -1);
    Disk().SetString(ToBase64("Imported"), "9000000000");
    Disk().SetString(ToBase64("Money"), "1.5E+20");
    Disk().SetString(ToBase64("Damaged"), "12 apples");
    Disk().SetString(ToBase64("NotAnInt"), "3");

    EXPECT_EQ(GetLong("Negative"), -5);
    EXPECT_EQ(GetLong("Imported", 7), 9'000'000'000);
    EXPECT_EQ(GetDouble("Money"), 1.5e20);
    // Text after the digits makes the whole value unreadable, so the default comes back and not
    // 12. An int is not read from text at all.
    EXPECT_EQ(GetDouble("Damaged", 4), 4);
    EXPECT_EQ(GetInt("NotAnInt", 8), 8);
}

TEST(PlayerPrefs, AReadOfTheWrongKindLogsAndLeavesTheStoredValueAlone)
{
    const struct
    {
        std::string_view Name;
        Stored OnDisk;
        std::function<bool()> ReadsTheDefault;
        std::string_view Wanted, Held;
    } cases[] = {
        {"GameStateHobbies", "garbage", [] { return GetInt("GameStateHobbies", 4) == 4; }, "int", "string"},
        {"Tutorial", 1.5f, [] { return GetInt("Tutorial", 4) == 4; }, "int", "float"},
        {"LastPesId", 3, [] { return GetString("LastPesId", "none") == "none"; }, "string", "int"},
        {"TimeMultiplier", 3, [] { return GetFloat("TimeMultiplier", 2) == 2; }, "float", "int"},
        {"GameStateGiftCount", 2.5f, [] { return GetLong("GameStateGiftCount", 9) == 9; }, "long", "float"},
        {"GameStateMoney", 2.5f, [] { return GetDouble("GameStateMoney", 9) == 9; }, "double", "float"},
    };
    for (const auto& each : cases)
    {
        const std::string key = ToBase64(each.Name);
        Disk().Set(key, each.OnDisk);
        const ErrorLog log(true);
        EXPECT_TRUE(each.ReadsTheDefault()) << each.Name;
        // The second read shows that the default returned by the first has not taken the stored
        // value's place in the cache.
        EXPECT_TRUE(each.ReadsTheDefault()) << each.Name << ", read again";
        EXPECT_EQ(
            std::ranges::count(log.Lines, fmt::format("Tried to get {} from preferences when actual type was {} ({})",
                                                      each.Wanted, each.Held, each.Name)),
            2)
            << each.Name;
        Save();
        EXPECT_EQ(Disk().All().at(key), each.OnDisk) << each.Name;
        // What a cloud save or an export would carry.
        EXPECT_EQ(Cached().at(std::string(each.Name)),
                  std::visit([](const auto& value) { return PrefValue(value); }, each.OnDisk))
            << each.Name;
    }
}

TEST(PlayerPrefs, TheLargestDoubleReadsBack)
{
    SetDouble("Cash", std::numeric_limits<double>::max());
    Save();
    // Under a new name the text has to be parsed, where Cash would come from the cache. Rounded to
    // 15 digits it is 1.79769313486232E+308, just above the largest double, and must still read as
    // a number that large.
    Disk().SetString(ToBase64("Copy"), Disk().GetString(ToBase64("Cash")));
    EXPECT_GT(GetDouble("Copy"), 1.79e308);
}

TEST(PlayerPrefs, AReadRemembersItsDefaultWithoutSavingIt)
{
    int saves = 0;
    SaveCallbacks.push_back([&] { ++saves; });
    EXPECT_FALSE(HasKey("Tutorial"));
    EXPECT_EQ(GetInt("Tutorial", 5), 5);
    // The first read left 5 in the cache, so the new default of 6 is ignored. A float read does
    // not take that int and gives its own default.
    EXPECT_EQ(GetInt("Tutorial", 6), 5);
    EXPECT_EQ(GetFloat("Tutorial", 2), 2);
    EXPECT_TRUE(HasKey("Tutorial"));
    Save();
    EXPECT_TRUE(Disk().All().empty());
    EXPECT_EQ(saves, 0);

    DeleteKey("Tutorial");
    Save();
    SetInt("Tutorial", 1);
    // One callback for both saves: deleting a default that was never stored is no change.
    Save();
    EXPECT_EQ(saves, 1);
}

TEST(PlayerPrefs, DeletingAnUnreadLongLeavesNeitherHalf)
{
    Disk().SetInt(ToBase64("Hearts"), 1);
    Disk().SetInt(ToBase64("Hearts") + "h", 2);
    // Nothing has been read, so the cache cannot tell that this is a long. The "h" half must go as
    // well, and at once, without a Save.
    DeleteKey("Hearts");
    EXPECT_TRUE(Disk().All().empty());
}

TEST(PlayerPrefs, DeleteAllSparesOnlyTheDisplaySettings)
{
    Disk().SetInt(Screen::DisplayKey, 2);
    SetInt("DO-NOT-BACKUPFlag", 1);
    Save();
    DeleteAll();
    // The display key is stored under its plain name. The DO-NOT-BACKUP prefix keeps a name out of
    // a written save but does not spare it here.
    EXPECT_EQ(Disk().All(), (std::map<std::string, Stored>{{Screen::DisplayKey, 2}}));
    EXPECT_FALSE(HasKey("DO-NOT-BACKUPFlag"));
}

TEST(PlayerPrefs, AnEventHasItsOwnNames)
{
    SetInt("Tutorial", 1);
    SetString("LastPesId", "hw_pes7");
    EnterEvent("hw_pes1");
    SetInt("Tutorial", 2);
    // The third argument takes the name as given, without the event's id.
    EXPECT_EQ(GetInt("Tutorial", 0, true), 1);
    EXPECT_EQ(GetInt("hw_pes1Tutorial", 0, true), 2);

    EnterEvent("");
    SetInt("Tutorial", 3);
    EXPECT_EQ(GetInt("hw_pes7Tutorial", 0, true), 3);
}

TEST(PlayerPrefs, AnExportAlsoCarriesWhatThisRunNeverTouched)
{
    Disk().SetInt(ToBase64("Untouched"), 4);
    Disk().SetInt(ToBase64("Wide"), 0);
    Disk().SetInt(ToBase64("Wide") + "h", 1);
    Disk().SetInt(ToBase64("Changed"), 4);
    Disk().SetInt(Screen::DisplayKey, 2);
    SetInt("Changed", 5);
    SaveRequests::CharacterNames.Answer([] { return std::vector<std::pair<int, std::string>>{}; });
    // The 5 in memory wins over the 4 on disk although it was not saved. The halves of Wide join
    // into one number, 1 * 2^32 + 0, and the display key stays out.
    EXPECT_EQ(SaveText::Unpack(Export()), "::\nChanged:5i\n::\nUntouched:4i\n::\nWide:4294967296\n");
}

TEST(PlayerPrefs, AnImportReplacesEverythingUnlessItIsEmpty)
{
    SetInt("Old", 1);
    Save();
    // Text that cannot be read gives an empty map, which the outer call refuses before anything is
    // deleted.
    EXPECT_FALSE(Import(Import("not a save"), false));
    EXPECT_EQ(GetInt("Old"), 1);

    EXPECT_TRUE(Import(PrefMap{{"Gifts", "42"}, {"Money", "1234.5"}, {"SkillHair", 3}, {"Junk", "x"}}, false));
    EXPECT_FALSE(HasKey("Old"));
    EXPECT_EQ(GetLong("Gifts"), 42);
    EXPECT_EQ(GetDouble("Money"), 1234.5);
    EXPECT_EQ(GetLong("Junk", 7), 7);
    EXPECT_EQ(GetInt("SkillHair"), 3);
    // SkillGender is not in the map but is there as 0 afterwards, so the default of 1 does not
    // come back.
    EXPECT_EQ(GetInt("SkillGender", 1), 0);
}

TEST(PlayerPrefs, CleanUpDropsOnlyEventsThatAreLongOver)
{
    const auto daysAgo = [](int days) { return std::to_string(SavedDate::ToBinary(Clock::UtcNow().AddDays(-days))); };
    SetString("LastPesId", "hw_pes1");
    SetString("LastPesId3", "hw_pes2");
    SetString("hw_pes3GameStateDate", daysAgo(13));
    SetString("hw_pes4GameStateDateUTC", daysAgo(13));
    SetString("hw_pes5GameStateDate", daysAgo(15));
    SetString("hw_pes5Goals", "AQ==");
    for (const char* id : {"1", "2", "3", "4", "5", "6"})
        SetInt(fmt::format("hw_pes{}Job1Level", id), 9);

    // Events 1 and 2 stay because LastPesId and LastPesId3 name them, 3 and 4 because their dates,
    // under either name, are 13 days old. 5 is over the limit at 15 days, and 6 has neither a date
    // nor a mention. The Goals outlive their event.
    CleanUpActivePes();
    for (int id = 1; id <= 6; ++id)
        EXPECT_EQ(HasKey(fmt::format("hw_pes{}Job1Level", id)), id <= 4) << id;
    EXPECT_TRUE(HasKey("hw_pes5Goals"));
}

TEST(Settings, AreSharedWithEventsExceptThatAnEventLeavesFullVoicesAlone)
{
    SetInt("SettingsParticlesOff", 2);
    SetInt("SettingsLanguage", 3);
    Settings::Data data = Settings::GetData();
    EXPECT_EQ(data,
              (Settings::Data{
                  .MusicVolume = 0.2f, .EffectsVolume = 0.2f, .VoiceVolume = 1, .NextLanguage = Language::German}));

    EnterEvent("hw_pes1");
    data.VibrationDisabled = data.FullVoicesEnabled = true;
    data.MusicVolume = 0.75f;
    Settings::SetData(data);
    Settings::SaveState();
    EXPECT_EQ(Disk().GetInt(ToBase64("SettingsVibration")), 1);

    Universe::PES = false;
    Settings::LoadState();
    // Saving inside the event did not store full voices, so the main game loads false although
    // true was set.
    data.FullVoicesEnabled = false;
    EXPECT_EQ(Settings::GetData(), data);
}

} // namespace
} // namespace heartwick
