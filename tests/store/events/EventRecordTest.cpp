/*
 * Checks the parts of the event code that need no running game: reading records and popup
 * descriptions, testing an entry's requirements, and the small rules for dates, versions, names
 * and addresses. JSON goes in through Wire::FromJson or the Parse and FromJson functions, which
 * give nothing for unreadable text. The defaults found here matter to the requirement tests, where
 * -1 is compared like any other number.
 */
#include "content/backend/BundleEventData.h"
#include "content/backend/RecordJson.h"
#include "core/time/SavedDate.h"
#include "store/events/EventDataResolver.h"
#include "store/events/EventPopupButtonProxy.h"
#include "store/events/EventValidity.h"
#include "store/events/EventsPopup.h"
#include "store/events/PopupEventData.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

using enum HideEventRequirement;

// Joins flags into the bit mask that an entry stores as a plain int.
int Flags(std::initializer_list<HideEventRequirement> flags)
{
    int bits = 0;
    for (const HideEventRequirement flag : flags)
        bits |= static_cast<int>(flag);
    return bits;
}

// Missing keys keep their defaults, unknown keys are ignored and damaged text gives no record at
// all. A missing list stays absent, which is not the same as an empty one.
TEST(EventRecord, ReadsOnlyWhatItHoldsAndKeepsTheDefaultsOfTheRest)
{
    const auto record = Wire::FromJson<BundleEventData>(
        R"({"EventData": [{"AssetBundle": "universe/pes/murder_mystery", "EndOfPES": 5}], "Unknown": 1})");
    ASSERT_TRUE(record);
    EXPECT_FALSE(record->Popups);
    EXPECT_FALSE(record->Requirements);
    EXPECT_FALSE(record->Notifications);
    EXPECT_FALSE(record->NotificationsToCancel);
    EXPECT_FALSE(record->SaleData);
    EXPECT_EQ(record->UpdateSetting, 0);
    EXPECT_EQ(record->MinUpdateVersion, -1);
    EXPECT_EQ(record->MaxUpdateVersion, -1);
    ASSERT_EQ(record->EventData->size(), 1);
    EXPECT_EQ(record->EventData->front().EndOfPES, 5);
    EXPECT_EQ(record->EventData->front().StartOfPES, 0);

    // An empty object is still a valid entry. Its numbers start at -1, not at 0.
    const auto entry = Wire::FromJson<RequirementData>("{}");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->BundleWithHash, "");
    EXPECT_FALSE(entry->asset);
    EXPECT_EQ(entry->hideEventRequirement, 0);
    for (const std::int64_t number :
         {std::int64_t{entry->MinVer}, std::int64_t{entry->MaxVer}, std::int64_t{entry->LteId}, entry->ItemId,
          std::int64_t{entry->MinApiLevel}, std::int64_t{entry->MaxApiLevel}})
        EXPECT_EQ(number, -1);

    EXPECT_FALSE(Wire::FromJson<BundleEventData>("{not json"));
}

// The old form with a single event becomes a list of one, and the single field is emptied. A
// second call must change nothing, so the event is not added twice.
TEST(EventRecord, ValidateMovesTheSingleEventIntoTheList)
{
    auto record = *Wire::FromJson<BundleEventData>(R"({"PESData": {"AssetBundle": "universe/pes/a"}})");
    EXPECT_TRUE(record.PESData);
    EXPECT_FALSE(record.EventData);
    record.Validate();
    EXPECT_FALSE(record.PESData);
    ASSERT_EQ(record.EventData->size(), 1);
    EXPECT_EQ(record.EventData->front().AssetBundle, "universe/pes/a");
    record.Validate();
    EXPECT_EQ(record.EventData->size(), 1);

    // A record that has both keeps both: the list wins.
    auto both = *Wire::FromJson<BundleEventData>(R"({"PESData": {"AssetBundle": "a"}, "EventData": []})");
    // The list is empty here but present, and that is enough for the single event to stay where it
    // is.
    both.Validate();
    EXPECT_TRUE(both.PESData);
    EXPECT_TRUE(both.EventData->empty());
}

// The last argument of AddToArray asks for unique values: with true a second 3 is dropped, with
// false it is added. A list that does not exist yet is made on the first call.
TEST(EventRecord, AddsToItsListsAndMakesDebugEvents)
{
    std::optional<std::vector<int>> list;
    BundleEventData::AddToArray(list, 3, true);
    EXPECT_EQ(list, std::vector{3});
    BundleEventData::AddToArray(list, 3, true);
    EXPECT_EQ(list, std::vector{3});
    BundleEventData::AddToArray(list, 3, false);
    EXPECT_EQ(list, (std::vector{3, 3}));

    BundleEventData record;
    // The debug record keeps the sale but drops the requirements, so nothing can hold its events
    // back.
    record.SaleData = SaleData{.SaleString = "Spring."};
    record.Requirements = std::vector<RequirementData>{{}};
    EXPECT_EQ(record.WithDebugPES("universe/pes/a")->EventData->size(), 1);
    const auto two = record.WithDebugPES("universe/pes/a", "universe/pes/b");
    ASSERT_EQ(two->EventData->size(), 2);
    EXPECT_EQ((*two->EventData)[1].AssetBundle, "universe/pes/b");
    EXPECT_EQ(two->SaleData->SaleString, "Spring.");
    EXPECT_FALSE(two->Requirements);
    // The two events must not start together: the one named first starts earlier.
    EXPECT_LT((*two->EventData)[0].StartOfPES, (*two->EventData)[1].StartOfPES);
}

// The month comes first, and month and day may each have one or two digits, while the year needs
// four. Days that do not exist, such as 02/30, are refused. The 16 passed below becomes the hour
// of the end.
TEST(EventRecord, SaleDatesFollowTheFourPatterns)
{
    const struct
    {
        const char* Text;
        bool Taken;
        DateTime End;
    } cases[] = {
        {"03/05/2025", true, DateTime::FromDate(2025, 3, 5, 16)},
        {"3/5/2025", true, DateTime::FromDate(2025, 3, 5, 16)},
        {"3/15/2025", true, DateTime::FromDate(2025, 3, 15, 16)},
        {"12/5/2025", true, DateTime::FromDate(2025, 12, 5, 16)},
        {"2025-03-05", false, {}},
        {"13/01/2025", false, {}},
        {"02/30/2025", false, {}},
        {"03/05/25", false, {}},
    };
    for (const auto& each : cases)
    {
        // The 7 is a marker: a refused text must leave the old end untouched.
        SaleData sale{.EndOfSale = 7};
        EXPECT_EQ(sale.TrySetDate(each.Text, 16, 0), each.Taken) << each.Text;
        EXPECT_EQ(sale.EndOfSale, each.Taken ? each.End.Ticks : 7) << each.Text;
    }
    // Empty text differs from a wrong date. It is refused as well, but it clears the end to 0.
    SaleData cleared{.EndOfSale = 7};
    EXPECT_FALSE(cleared.TrySetDate("", 16, 0));
    EXPECT_EQ(cleared.EndOfSale, 0);
}

// A version needs two to four parts that are all numbers, and the second is taken: 1.85.2 gives
// 85. Anything else gives -1, including an empty part as in 1..2.
TEST(EventRecord, TheClientVersionIsTheMinorNumber)
{
    const std::pair<const char*, int> cases[] = {{"1.85.2", 85}, {"2.7", 7},        {"1.2.3.4", 2}, {"letters", -1},
                                                 {"1", -1},      {"1.2.3.4.5", -1}, {"1.x", -1},    {"1..2", -1}};
    for (const auto& [version, expected] : cases)
        EXPECT_EQ(RequirementData::ClientVersionOf(version), expected) << version;
}

// Compares entries with one fixed set of facts about the device and the player. The answer is the
// first flag that fails, or nothing when all of them hold.
TEST(EventValidity, TestsEachSetFlagInTurn)
{
    // Here only event 5 is completed and only item 4 is owned. The client version is 85 and the
    // system's level 33, and the highest value allowed still passes.
    const EventFacts facts{.CompletedLte = [](int id) { return id == 5; },
                           .OwnsItem = [](std::int64_t id) { return id == 4; },
                           .ClientVersion = 85,
                           .ApiLevel = 33,
                           .OfferwallAvailable = false,
                           .TapjoyOfferwallAvailable = true,
                           .AdsDisabled = true};
    // The order of the rows matters, because two of them are used again by index below the loop. A
    // limit of -1 does not mean that there is no limit: 85 is not below -1, so the lowest version
    // passes, but it is above -1, so the highest one fails. In the third row 129 is 128 + 1, and
    // only the 1 names a test.
    const struct
    {
        const char* What;
        RequirementData Entry;
        std::optional<HideEventRequirement> Failed;
    } cases[] = {
        {"no flags", {}, std::nullopt},
        {"a flag that names no test", {.hideEventRequirement = 128}, std::nullopt},
        {"a completed event", {.hideEventRequirement = 129, .LteId = 5}, CompletedLTE},
        {"an event not completed", {.hideEventRequirement = Flags({CompletedLTE}), .LteId = 6}, std::nullopt},
        {"an unowned item", {.hideEventRequirement = Flags({HasItem})}, std::nullopt},
        {"an owned item", {.hideEventRequirement = Flags({HasItem}), .ItemId = 4}, HasItem},
        {"a lowest version of -1", {.hideEventRequirement = Flags({MinClientVersion})}, std::nullopt},
        {"a highest version of -1", {.hideEventRequirement = Flags({MaxClientVersion})}, MaxClientVersion},
        {"inside the versions",
         {.hideEventRequirement = Flags({MinClientVersion, MaxClientVersion}), .MinVer = 80, .MaxVer = 85},
         std::nullopt},
        {"above them", {.hideEventRequirement = Flags({MaxClientVersion}), .MaxVer = 84}, MaxClientVersion},
        {"levels 21 to 33 on 33",
         {.hideEventRequirement = Flags({MinApiLevel, MaxApiLevel}), .MinApiLevel = 21, .MaxApiLevel = 33},
         std::nullopt},
        {"the lower level fails first",
         {.hideEventRequirement = Flags({MinApiLevel, MaxApiLevel}), .MinApiLevel = 34, .MaxApiLevel = 20},
         MinApiLevel},
        {"a highest level of -1", {.hideEventRequirement = Flags({MaxApiLevel})}, MaxApiLevel},
        {"no offerwall", {.hideEventRequirement = Flags({OfferwallAvailable})}, OfferwallAvailable},
        {"ads switched off", {.hideEventRequirement = Flags({OfferwallTapjoyAvailable})}, OfferwallTapjoyAvailable},
    };
    for (const auto& each : cases)
        EXPECT_EQ(FailedRequirement(each.Entry, facts), each.Failed) << each.What;

    EventFacts newer = facts;
    newer.ApiLevel = 34;
    // Row 10 allows levels 21 to 33, so a device on 34 is one too high.
    EXPECT_EQ(FailedRequirement(cases[10].Entry, newer), MaxApiLevel);
    EventFacts unparsed = facts;
    unparsed.ClientVersion = -1;
    // Row 6 has a lowest version of -1. A client version that could not be read is -1 too, and it
    // must fail although the two numbers are equal.
    EXPECT_EQ(FailedRequirement(cases[6].Entry, unparsed), MinClientVersion);
}

// The name in the text is what follows the last slash, cut at its last underscore. So
// winter_fair_2027_b loses only the _b, and _v3 leaves nothing.
TEST(EventValidity, TellsTestDevicesWhichFlagKeptWhichPopupBack)
{
    const struct
    {
        HideEventRequirement Flag;
        const char* Popup;
        const char* Text;
    } cases[] = {
        {MinApiLevel, "events/big_sale", "MinApiLevel\nnot satisfied.\n\nbig"},
        {HasItem, "winter_fair_2027_b", "HasItem\nnot satisfied.\n\nwinter_fair_2027"},
        {CompletedLTE, "events/events/x_1", "CompletedLTE\nnot satisfied.\n\nx"},
        {OfferwallTapjoyAvailable, "_v3", "OfferwallTapjoyAvailable\nnot satisfied.\n\n"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(UnmetRequirementText(each.Flag, each.Popup), each.Text) << each.Popup;

    // The spring sale's second version, in four lines.
    const std::vector<std::string> lines = Split(UnmetRequirementText(MinClientVersion, "events/spring_sale_v2"), '\n');
    EXPECT_EQ(lines, (std::vector<std::string>{"MinClientVersion", "not satisfied.", "", "spring_sale"}));
}

// Only http and https pass, in capitals or not, and something must follow the slashes. A space or
// a line break refuses the whole address, so nothing can be added behind it.
TEST(EventPopups, OpenOnlyWebAddresses)
{
    for (const char* url :
         {"https://heartwick.example/spring", "http://heartwick.example", "HTTPS://EXAMPLE.COM/a?b=c"})
        EXPECT_TRUE(IsWebAddress(url)) << url;
    for (const char* url : {"", "https://", "file:///etc/passwd", "javascript:alert(1)", "mailto:a@b.c",
                            "heartwick.example", "https://a.example/ --help", "https://a.example\nrm", "ftp://a"})
        EXPECT_FALSE(IsWebAddress(url)) << url;
}

// Entries that are not objects are dropped while reading, which leaves two of the three. An
// unknown type is still read, and only ContainerKindOf turns it away.
TEST(EventPopups, ReadTheirDescriptionsAndKnowFourKindsOfContainer)
{
    const auto description = PopupEventData::Parse(R"({"BundleWithHash": "events/spring_sale", "dataContainers": [
        {"PathFromParent": "Parent/Dialog/Title", "ComponentType": "Quillmere.Events.TMProTextData",
         "DataContainer": {"Text": "Spring Sale!", "FontSize": 60}},
        {"PathFromParent": "", "ComponentType": "System.IO.File", "DataContainer": {}},
        "not a template"]})");
    ASSERT_TRUE(description);
    EXPECT_EQ(description->BundleWithHash, "events/spring_sale");
    ASSERT_EQ(description->dataContainers.size(), 2);
    const auto text = Wire::FromJson<TMProTextData>(description->dataContainers[0].DataContainer);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Text, "Spring Sale!");
    EXPECT_EQ(text->FontSize, 60);
    // The text names no MaxSize, so this is the default.
    EXPECT_EQ(text->MaxSize, 64);
    EXPECT_FALSE(PopupEventData::Parse("[1, 2]"));

    EXPECT_EQ(ContainerKindOf("Quillmere.Events.TMProTextData"), ContainerKind::Text);
    EXPECT_EQ(ContainerKindOf("Quillmere.Events.AudioData"), ContainerKind::Audio);
    EXPECT_EQ(ContainerKindOf("Quillmere.Events.EventButtonCallbackData"), ContainerKind::ButtonCallback);
    EXPECT_EQ(ContainerKindOf("EventButtonCallbackData"), ContainerKind::ButtonCallback);
    EXPECT_FALSE(ContainerKindOf("System.IO.File"));
    // The short name without a namespace is accepted for button callbacks, but not for texts.
    EXPECT_FALSE(ContainerKindOf("TMProTextData"));

    // A popup's name is the part after the slash, with its capitals kept, and a name without a
    // slash stays whole.
    EXPECT_EQ(EventsPopup::PopupName("events/Spring_Sale"), "Spring_Sale");
    EXPECT_EQ(EventsPopup::PopupName("spring_sale"), "spring_sale");
}

// Writes the counts as text and reads them back, with the time of the last showing intact. A value
// of the wrong type spoils the whole text, so half-read counts are never returned.
TEST(EventPopups, CountsSurviveTheirSavedText)
{
    const std::map<std::string, EventDataResolver::PopupInfo> counts{
        {"events/spring_sale", {2, DateTime::FromDate(2027, 1, 4, 12)}},
        {"events/b", {1, DateTime::FromDate(2027, 2, 1)}}};
    const auto read = EventDataResolver::FromJson(EventDataResolver::ToJson(counts));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 2);
    EXPECT_EQ(read->at("events/spring_sale").shownCount, 2);
    EXPECT_EQ(read->at("events/spring_sale").shownAt, DateTime::FromDate(2027, 1, 4, 12));
    EXPECT_FALSE(EventDataResolver::FromJson("{\"a\": {\"shownCount\": \"x\"}}"));
    EXPECT_FALSE(EventDataResolver::FromJson("damaged"));
}

} // namespace
} // namespace heartwick
