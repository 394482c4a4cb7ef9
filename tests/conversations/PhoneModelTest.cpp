/*
 * Checks how a contact row and its chat sheet become a PhoneModel, and which text a message then
 * shows. Rows are parsed against a package held in memory and a small universe, where Add also
 * registers the contact, so that a later row can name an earlier one. The tests of the chain, the
 * picture lookup and the text choice share one long sheet and depend on its row ids, separators
 * and empty cells.
 */
#include "romance/models/PhoneModel.h"

#include "conversations/PhoneFixtures.h"
#include "romance/SmallUniverse.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

// Cells of a sheet row, from 0: id, reply 1 and its explicit text, message and its explicit text, reply 2 and its
// explicit text, delay, override, its explicit text, alternate, its explicit text.
const std::string DadoSheet =
    SheetHeader + SheetRow({"1", "", "", "Hi!", "Hey there", "", "", "0"}) +
    SheetRow({"2", "", "", "Sprite:Dado01", "", "", "", "60"}) + SheetRow({"3", "-"}) +
    SheetRow({"4", "Yes", "", "", "", "", "", "0"}) + SheetRow({"5", "No", "Never", "", "", "Maybe", "", "0"}) +
    SheetRow({"6", "", "", "Sprite", "", "", "", "soon"}) + SheetRow({"7", "", "", "Sprite:Dado03", "", "", "", "5"}) +
    SheetRow({"8", "-"}) + SheetRow({"9", "-"}) +
    SheetRow({"10", "", "", "Hello", "", "", "", "30", "Fine.", "", "Oh, fine then."}) +
    SheetRow({"11", "", "", "", "", "", "", "30", "Sprite:Dado04", "", "Sprite:Dado05"}) +
    SheetRow({"12", "Sprite:Selfie", "", "", "", "", "", "1"}) +
    SheetRow({"13", "", "", "", "", "", "", "0", "Override only", "", "Alternate"}) + SheetRow({}) +
    SheetRow({"14", "", "", "After the end", "", "", "", "0"});

struct PhoneModelTest : testing::Test
{
    const PhoneModel& Add(const Package& package, const std::string& row)
    {
        // The id comes out of the row, so the model has to exist before it can be registered under
        // it.
        auto model = std::make_shared<PhoneModel>(package, Contact(row), universe);
        return *universe.CellphoneGirls.Add(model->Id, model);
    }

    UniverseData universe = SmallUniverse();
    PackagePtr package = Sheets({{"dado_PF_SFW.txt", DadoSheet}});
};

TEST_F(PhoneModelTest, TurnsDownLockedAndDisabledRows)
{
    // The first row leaves the enabled cell empty, the second has Locked as its unlock type, and
    // the third has it in the cell after the type. A row turned down still gives an object, marked
    // by the Id 0.
    for (const char* row : {"1`Dado``None``0", "1`Dado`yes`Locked``0", "1`Dado`yes`None`Locked`0"})
    {
        SCOPED_TRACE(row);
        EXPECT_EQ(PhoneModel(*package, Contact(row), universe).Id, 0);
    }
}

TEST_F(PhoneModelTest, ReadsOneUnlockEntryForEachFilledTypeCell)
{
    // From the fourth cell on, the row is read in threes of type, name and number: JobLevel, Job
    // 2, 3 gives value 2 and target 3. The three empty cells at the end add no entry.
    const PhoneModel& contact =
        Add(*package, "7`Dado`yes`JobLevel`Job 2`3`HobbyLevel`Hobby 1`x`BoyLevel`revuv`4`BoyLevel`Nobody`2`"
                      "Later`Job 1`1```");
    ASSERT_EQ(contact.UnlockData.size(), 5u);
    const auto check = [&](std::size_t entry, PhoneModel::UnlockType type, short value, short target) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(contact.UnlockData[entry].UnlockType, type);
        EXPECT_EQ(contact.UnlockData[entry].UnlockValue, value);
        EXPECT_EQ(contact.UnlockData[entry].UnlockTarget, target);
    };
    check(0, PhoneModel::UnlockType::JobLevel, 2, 3);
    // A target that is no number, here x, reads as 0, and a name that is not found, such as
    // Nobody, gives the value 0.
    check(1, PhoneModel::UnlockType::HobbyLevel, 1, 0);
    check(2, PhoneModel::UnlockType::BoyLevel, 2, 4);
    check(3, PhoneModel::UnlockType::BoyLevel, 0, 2);
    // An unknown type still takes up an entry, but must not pass for the job condition that its
    // other cells resemble.
    EXPECT_NE(contact.UnlockData[4].UnlockType, PhoneModel::UnlockType::JobLevel);
    EXPECT_EQ(contact.Name, "Dado");
    EXPECT_EQ(contact.AssetBundle, "dado");
}

TEST_F(PhoneModelTest, FindsTheRowOfTheOtherContactsPicture)
{
    Add(*package, "1`Dado`yes`None``0");
    const PhoneModel& third = Add(*package, "2`Revuv`yes`CellSprite`Dado`3");
    const PhoneModel& missing = Add(*package, "3`Rudi`yes`CellSprite`Dado`9");
    EXPECT_EQ(third.UnlockPhoneFling, 1);
    // The value is the id of the row with Sprite:Dado03, not the 3 of the cell and not the chain
    // position, which is 5. Dado has no picture 9, which gives 0.
    EXPECT_EQ(third.UnlockData[0].UnlockValue, 7);
    EXPECT_EQ(missing.UnlockData[0].UnlockValue, 0);
}

TEST_F(PhoneModelTest, WalksTheSheetIntoAChainOfConversations)
{
    ErrorLog log(true);
    const PhoneModel& contact = Add(*package, "1`Dado`yes`None``0");
    // The separators 3, 8 and 9 make no element, and the blank row ends the walk before row 14,
    // which leaves ten. The four pictures are rows 2, 7, 11 and 12.
    ASSERT_EQ(contact.MessageCount, 10);
    EXPECT_EQ(contact.SpriteCount, 4);
    EXPECT_EQ(contact.FirstMessage, contact.MessageAt(0));

    // Ids stay those of the sheet, gaps included. Row 10 follows two separators yet opens
    // conversation 2, not 3, and the first element of all does not count as a new conversation.
    const struct
    {
        short Id;
        bool NewConversation;
        int ConversationId;
        float Time;
    } chain[] = {{1, false, 0, 0}, {2, false, 0, 60}, {4, true, 1, 0},    {5, false, 1, 0},  {6, false, 1, 0},
                 {7, false, 1, 5}, {10, true, 2, 30}, {11, false, 2, 30}, {12, false, 2, 1}, {13, false, 2, 0}};
    const PhoneModel::PhoneMessage* element = contact.FirstMessage;
    for (const auto& each : chain)
    {
        SCOPED_TRACE(each.Id);
        ASSERT_TRUE(element);
        EXPECT_EQ(element->Id, each.Id);
        EXPECT_EQ(element->NewConversation, each.NewConversation);
        EXPECT_EQ(element->ConversationId, each.ConversationId);
        EXPECT_EQ(element->Time, each.Time);
        EXPECT_EQ(element->Girl, &contact);
        element = element->NextMessage;
    }
    EXPECT_FALSE(element);
    // A delay that is no number counts as 0 and is logged with its text and row.
    EXPECT_TRUE(std::ranges::any_of(log.Lines, [](const std::string& line) { return Contains(line, "soon (row 6)"); }));

    EXPECT_EQ(contact.MessageAt(1)->AsImage()->SpriteName1, "Dado01");
    const auto* yes = contact.MessageAt(2)->AsResponse();
    ASSERT_TRUE(yes);
    EXPECT_EQ(yes->Response1.Message, "Yes");
    EXPECT_TRUE(yes->Response2.Message.empty());
    EXPECT_EQ(yes->Response1.Parent, yes);
    EXPECT_EQ(contact.MessageAt(3)->AsResponse()->Response2.Message, "Maybe");
    EXPECT_EQ(contact.MessageAt(4)->Message, "Sprite");
    EXPECT_FALSE(contact.MessageAt(4)->AsImage());
    // A filled override cell takes the place of the message, so Hello is gone here; row 13 has an
    // override and no message at all.
    EXPECT_EQ(contact.MessageAt(6)->Message, "Fine.");
    EXPECT_EQ(contact.MessageAt(6)->AlternateMessage, "Oh, fine then.");
    const auto* pair = contact.MessageAt(7)->AsImage();
    EXPECT_EQ(pair->SpriteName1, "Dado04");
    EXPECT_EQ(pair->SpriteName2, "Dado05");
    // A picture in the reply 1 cell is sent by the player and makes an image, not a response.
    EXPECT_TRUE(contact.MessageAt(8)->AsImage()->FromPlayer);
    EXPECT_EQ(contact.MessageAt(9)->Message, "Override only");
}

TEST_F(PhoneModelTest, KeepsAContactWithABadSheetButNoneOfItsMessages)
{
    ErrorLog log;
    // One unreadable id costs Dado the whole sheet, the good first row included. Rudi has no sheet
    // in the package, and he too stays a contact with an empty chain.
    const PackagePtr bad =
        Sheets({{"dado_PF_SFW.txt", SheetHeader + SheetRow({"1", "", "", "Hi!", "", "", "", "0"}) +
                                        SheetRow({"x", "", "", "Oops", "", "", "", "0"})},
                {"revuv_PF.txt", SheetHeader + SheetRow({"1", "-"}) + SheetRow({"2", "", "", "Hi", "", "", "", "0"})}});
    const PhoneModel& dado = Add(*bad, "1`Dado`yes`None``0");
    const PhoneModel& revuv = Add(*bad, "2`Revuv`yes`None``0");
    const PhoneModel& rudi = Add(*bad, "3`Rudi`yes`None``0");
    for (const PhoneModel* contact : {&dado, &revuv, &rudi})
    {
        SCOPED_TRACE(contact->Name);
        EXPECT_NE(contact->Id, 0);
        EXPECT_EQ(contact->MessageCount, 0);
        EXPECT_FALSE(contact->FirstMessage);
    }
    EXPECT_TRUE(log.Has("row 2"));
    EXPECT_TRUE(log.Has("Revuv"));
}

TEST_F(PhoneModelTest, PicksTheTextOfTheLanguageAndTheContentSetting)
{
    const PhoneModel& contact = Add(*package, "1`Dado`yes`None``0");
    std::map<std::string, std::string> table;
    // The lookup refers to the table itself, so a context made after the table is filled again
    // sees the new entries.
    const auto context = [&](bool english, bool explicitText) {
        return PhoneTextContext{english, explicitText, [&](std::string_view id) -> std::optional<std::string> {
                                    const auto found = table.find(std::string(id));
                                    return found == table.end() ? std::nullopt : std::optional(found->second);
                                }};
    };
    const PhoneModel::PhoneMessage& hi = *contact.MessageAt(0);
    const auto& no = *contact.MessageAt(3)->AsResponse();
    const PhoneModel::PhoneMessage& hello = *contact.MessageAt(6);

    EXPECT_EQ(ChooseMessageText(hi, contact, context(true, false)), "Hi!");
    EXPECT_EQ(ChooseMessageText(hi, contact, context(true, true)), "Hey there");
    EXPECT_EQ(ChooseMessageText(no.Response2, contact, context(true, true)), "Maybe");
    EXPECT_EQ(ChooseMessageText(no.Response1, contact, context(true, true)), "Never");

    // A key is made of the bundle, the row id and the number of the text cell, counted from 0
    // without the id and the delay. So the message is 2, its explicit text 3, reply 2's explicit
    // text 5, the override 6 and the alternate 8.
    table = {{"dado_pf_1_2", "Salut !"},        {"dado_pf_1_3", "Coucou"}, {"dado_pf_5_0", "Non"},
             {"dado_pf_5_5", "Peut-être, oui"}, {"dado_pf_10_6", "Bien."}, {"dado_pf_10_8", "Ah, bon."}};
    EXPECT_EQ(ChooseMessageText(hi, contact, context(false, false)), "Salut !");
    EXPECT_EQ(ChooseMessageText(hi, contact, context(false, true)), "Coucou");
    // No explicit translation is there for reply 1, and its safe translation goes before the
    // explicit English text Never.
    EXPECT_EQ(ChooseMessageText(no.Response1, contact, context(false, true)), "Non");
    // Unlike a message, a reply can use its explicit translation with no safe one beside it. With
    // explicit text off, the same reply falls back to the English of the sheet.
    EXPECT_EQ(ChooseMessageText(no.Response2, contact, context(false, true)), "Peut-être, oui");
    EXPECT_EQ(ChooseMessageText(no.Response2, contact, context(false, false)), "Maybe");
    EXPECT_EQ(ChooseMessageText(hello, contact, context(false, false)), "Bien.");
    EXPECT_EQ(ChooseAlternateText(hello, contact, context(false, true)), "Ah, bon.");
    EXPECT_EQ(ChooseAlternateText(hello, contact, context(true, true)), "Oh, fine then.");

    // A message's explicit translation counts only beside its safe one.
    table = {{"dado_pf_1_3", "Coucou"}};
    EXPECT_EQ(ChooseMessageText(hi, contact, context(false, true)), "Hey there");
}

} // namespace
} // namespace heartwick
