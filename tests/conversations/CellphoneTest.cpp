/*
 * Plays the phone through a driven game: which contacts it shows and sells, whether a link opens
 * it, and how a chat's entries are sized, pictured and built. Most tests load a prepared player,
 * open a contact and read the nodes under the messenger's content. The long chat is made in code
 * by two functions that walk the same elements, one to write the contact's sheet and stored
 * progress, the other to list the entries that should show. The last test compares the two through
 * EntryShown.
 */
#include "conversations/phone/Cellphone.h"

#include "content/integration/ServerItem.h"
#include "content/integration/VantrelIntegration.h"
#include "core/data/Universe.h"
#include "core/hub/GameState.h"
#include "driver/Driver.h"
#include "engine/ui/ScrollView.h"
#include "presentation/navigation/PanelScript.h"
#include "romance/character/Girl.h"
#include "services/mobile/DeeplinkManager.h"

#include "PhoneFixtures.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

constexpr short DadosNumber = 21;

// A Lover's number is offered once he is a Lover, and usable once bought; below Lover it is not even shown.
TEST(Cellphone, OffersALoversNumberAndOpensItOnceBought)
{
    Driver game;
    game.Play("include phone/phone-player.inc\nready");
    Girl& dado = *Girl::FindGirl(GirlName::Dado);
    // Below a love of 8 the purchase makes no difference. From 8 on, a number is either for sale
    // or unlocked, not both.
    const struct
    {
        int Love;
        bool Bought;
        bool Visible, Buyable, Unlocked;
    } cases[] = {
        {7, false, false, false, false}, {7, true, false, false, false}, {8, false, true, true, false},
        {8, true, true, false, true},    {9, true, true, false, true},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(fmt::format("love {}, bought {}", each.Love, each.Bought));
        dado.SetLove(each.Love);
        VantrelIntegration::FlingPurchases = each.Bought ? PhoneFlingPurchases::Dado : PhoneFlingPurchases::Unknown;
        EXPECT_EQ(Cellphone::Current()->IsVisible(DadosNumber), each.Visible);
        EXPECT_EQ(Cellphone::NeedsPurchasing(DadosNumber), each.Buyable);
        EXPECT_EQ(Cellphone::IsUnlocked(DadosNumber), each.Unlocked);
    }
    // An id that no row has is neither.
    EXPECT_FALSE(Cellphone::IsUnlocked(77));
    EXPECT_FALSE(Cellphone::IsVisible(77));
}

// Both link tests go through this, so what differs between them is the player that they load. The
// wait gives the link time to act.
void OpenPhoneByLink(Driver& game)
{
    GameState::currentState->Get<DeeplinkManager>()->Open("https://heartwick.example/open?p=cellphone");
    game.Wait(1);
}

TEST(Cellphone, ALinkOpensThePhoneOnceItsTabHasAppeared)
{
    Driver game;
    game.Play("include phone/phone-player.inc\nready");
    // Without this check, a change to the prepared player could make the test pass or fail for
    // another reason than the link.
    ASSERT_TRUE(game.IsShown("Bottom UI/FlingsBTN"));
    OpenPhoneByLink(game);
    EXPECT_TRUE(game.IsShown("Cellphone/Phone UI/Contacts"));
}

TEST(Cellphone, ALinkDoesNotOpenAPhoneThatHasNotAppeared)
{
    Driver game;
    game.Play("include returning-player.inc\nready");
    ASSERT_FALSE(game.IsShown("Bottom UI/FlingsBTN"));
    OpenPhoneByLink(game);
    EXPECT_FALSE(game.IsShown("Cellphone"));
}

// A reopened chat measures only the bubbles that show at once; the others follow, and soon every bubble fits its text.
TEST(Cellphone, EveryBubbleOfAReopenedChatEndsUpSizedToItsText)
{
    Driver game;
    game.Play("include phone/phone-player.inc\nset C1P string \"FwAFAPz///8A\"\nset C1D long 5251029602427387904\n"
              "ready\nwait 1\ndismiss \"Popups/Download Content Popup/Dialog/Bottom/Later Button\"");
    GameState::currentState->Get<PanelScript>()->ClickTexts();
    game.Wait(1);
    Cellphone& phone = *Cellphone::Current();
    phone.OpenContact(1);
    game.Wait(2);

    // Measures with the phone's own hidden label, so that font and width are those the phone
    // measures with. Each call replaces the label's text.
    Label& measure = *phone.HiddenMessage;
    const auto heightOf = [&measure](const std::string& text) {
        measure.SetText(text);
        return measure.PreferredHeight();
    };
    // The height of one line, by which the others are divided.
    const float line = heightOf("A");
    Node& content = *game.Find("Cellphone/Phone UI/Messenger/Messages/Content");
    int bubbles = 0;
    for (int index = 0; index < content.ChildCount(); ++index)
    {
        const Ref<Label> text = content.Child(index).Find<Label>("Background/Text");
        // Entries such as pictures and dividers have no such text.
        if (!text)
            continue;
        ++bubbles;
        SCOPED_TRACE(text->Text());
        // Rounding takes up small differences in height, and an empty text still counts as one
        // line.
        const float lines = std::max(1.0f, std::round(heightOf(text->Text()) / line));
        // A bubble is 63 high for each line and 105 around them: one line gives 168, two give 231.
        EXPECT_EQ(content.Child(index).Size().y, lines * 63 + 105);
    }
    // Keeps the loop from passing because it found few bubbles or none.
    EXPECT_GT(bubbles, 15);
}

// A bubble shows the picture's chat-sized copy; a tap on it, and the gallery, show the full picture.
TEST(Cellphone, ABubbleShowsItsPicturesChatCopyAndATapTheFullPicture)
{
    Driver game;
    game.Play("include phone/phone-player.inc\nset C1P string \"FwAFAPz///8A\"\nset C1D long 5251029602427387904\n"
              "ready\nwait 1\ndismiss \"Popups/Download Content Popup/Dialog/Bottom/Later Button\"");
    GameState::currentState->Get<PanelScript>()->ClickTexts();
    game.Wait(1);
    Cellphone::Current()->OpenContact(1);
    game.Wait(2);

    Node& content = *game.Find("Cellphone/Phone UI/Messenger/Messages/Content");
    // Finds the first entry with a picture. The check that follows must stop the test if there is
    // none, since the index would then be past the last child.
    int index = 0;
    while (index < content.ChildCount() && !content.Child(index).Find<Image>("Background/Image"))
        ++index;
    ASSERT_LT(index, content.ChildCount());
    const Ref<Image> bubble = content.Child(index).Find<Image>("Background/Image");
    const Sprite& copy = *bubble->GetSprite();
    EXPECT_EQ(copy.Name(), "Vudevo01" + std::string(Cellphone::ChatCopySuffix));
    // Half the full picture's 640 by 800 in each direction.
    EXPECT_EQ(copy.Size(), Vec2(320, 400));

    // Taps the given node and reads what the full-screen view then shows, so it must be called
    // where that node can be tapped.
    const auto fullPictureIs = [&game](const std::string& path) {
        game.Play("tap \"" + path + "\"");
        const SpritePtr& shown = game.Find("Cellphone/Phone UI/Full Image/Image")->Get<Image>()->GetSprite();
        EXPECT_EQ(shown->Name(), "Vudevo01") << path;
        EXPECT_EQ(shown->Size(), Vec2(640, 800)) << path;
    };
    fullPictureIs(fmt::format("Cellphone/Phone UI/Messenger/Messages/Content/[{}]/Background/Image", index));
    // Leaves the full picture before opening the gallery, whose first entry is the same picture.
    game.Play("back\ntap \"Cellphone/Phone UI/Messenger/Top/Gallery Icon\"");
    fullPictureIs("Cellphone/Phone UI/Messenger/Gallery/Content/[0]");
}

// Beside the shipped contacts, with Vudevo's pictures: 200 elements, all read, of every kind that a chat shows, in two
// conversations. Every text measures as many lines as a bubble is given before it is measured.
constexpr short LongChatId = 98;
constexpr int LongChatElements = 200;
constexpr int HiddenElement = 150;
// The divider stands in front of this element. Elements 1 to 100 are at the indices 0 to 99, the
// divider is at 100, and element 101 is at 101, which makes 201 entries in all.
constexpr int SecondConversation = 101;

std::string LongChatMessage(int element)
{
    return "A message of a line or two, which the bubble wraps to its width, " + std::to_string(element);
}

// What the chat's entries show, in order: a text, "picture" or "divider".
std::vector<std::string> LongChatEntries()
{
    std::vector<std::string> entries;
    for (int element = 1; element <= LongChatElements; ++element)
    {
        if (element == SecondConversation)
            entries.emplace_back("divider");
        // The order of these tests matters and must match AddALongChat. Element 25 ends in 5 and
        // is a reply, while 50 reaches the second test and is a picture.
        if (element % 10 == 5)
            entries.push_back("The other reply, " + std::to_string(element));
        else if (element % 25 == 0)
            entries.emplace_back("picture");
        else
            entries.push_back(element == HiddenElement ? "INACTIVE" : LongChatMessage(element));
    }
    return entries;
}

// Adds the contact to the universe in play, so the game must have loaded, and must be called
// before the contact is opened.
void AddALongChat()
{
    std::string sheet = SheetHeader;
    std::string status;
    for (int element = 1; element <= LongChatElements; ++element)
    {
        const std::string id = std::to_string(element);
        if (element == SecondConversation)
            sheet += SheetRow({"", "-"});
        if (element % 10 == 5)
            sheet += SheetRow({id, "A reply", "", "", "", "The other reply, " + id, "", "0"});
        else if (element % 25 == 0)
            sheet += SheetRow({id, "", "", "Sprite:Vudevo01", "", "", "", "30"});
        else
            sheet += SheetRow(
                {id, "", "", element == HiddenElement ? "INACTIVE" : LongChatMessage(element), "", "", "", "30"});
        // One field for each element and none for the divider. A reply's -2 goes with the second
        // of its two answers, which is the text that LongChatEntries expects.
        status += element % 10 == 5 ? "-2`" : "0`";
    }
    UniverseData& universe = Universe::CurrentUniverse();
    auto contact =
        std::make_shared<PhoneModel>(*Sheets({{"Vudevo_PF_SFW", sheet}}),
                                     Contact(std::to_string(LongChatId) + "`Vudevo`yes`None``0`None``0"), universe);
    universe.CellphoneGirls.Add(LongChatId, contact);
    contact->PathPref.SetString(status + "-4");
    contact->DatePref.SetLong(PhoneRules::EncodeDate(Clock::UtcNow()));
}

// Tells an entry's kind from the nodes that it has. One of no known kind gives its own name, which
// finds the closing "Reset Entry" and makes a mismatch readable.
std::string EntryShown(const Node& entry)
{
    if (const Ref<Label> text = entry.Find<Label>("Background/Text"))
        return text->Text();
    if (entry.Find("Background/Image"))
        return "picture";
    return entry.Find("Text (1)") ? "divider" : entry.Name();
}

// A long chat is built near its end at first, and the rest when the player comes near it or over the next frames:
// in its place, at its size, so that nothing moves and every entry is there in the end.
TEST(Cellphone, AJumpToTheTopOfALongChatShowsItsFirstMessageAndBuildsTheRestInPlace)
{
    Driver game;
    game.Play("include phone/phone-player.inc\nready\nwait 1");
    AddALongChat();
    GameState::currentState->Get<PanelScript>()->ClickTexts();
    game.Wait(1);
    Cellphone& phone = *Cellphone::Current();
    phone.OpenContact(LongChatId);
    // Goes frame by frame and not by a long wait, to catch the chat before the rest of it has been
    // built.
    for (int frame = 0; !game.IsShown("Cellphone/Phone UI/Messenger"); ++frame)
    {
        ASSERT_LT(frame, 100);
        game.Frame();
    }
    game.Frame();
    Node& content = *game.Find("Cellphone/Phone UI/Messenger/Messages/Content");
    // Taken while the chat is newly open, and compared once the rest has had time to be built: the
    // height must be right from the start, or the messages would move.
    const float height = content.Size().y;

    // Jumps to the top, where a single frame must be enough to build the first message.
    game.Find("Cellphone/Phone UI/Messenger/Messages")->Get<ScrollView>()->SetProgress(0);
    game.Frame();
    ASSERT_TRUE(content.Find("[0]/Background/Text"));
    EXPECT_EQ(EntryShown(content.Child(0)), LongChatMessage(1));
    EXPECT_TRUE(content.At("[0]/Background/Text").ActiveInHierarchy());

    game.Wait(2);
    EXPECT_EQ(content.Size().y, height);
    // Pictures and dividers keep the height that their prefabs give them.
    const auto madeHeight = [&phone](const Prefab& prefab) {
        // Makes one from the prefab to read its height, then destroys it at once so that it does
        // not stay on the phone.
        Node& made = prefab.Instantiate(phone.GetNode());
        const float madeAt = made.Size().y;
        made.DestroyNow();
        return madeAt;
    };
    const std::map<std::string, float> heights{{"picture", madeHeight(phone.ImageMessage)},
                                               {"divider", madeHeight(phone.ConversationDivider)}};
    const std::vector<std::string> expected = LongChatEntries();
    // There must be at least one child beyond the expected ones, because the last check reads the
    // entry after them.
    ASSERT_GT(content.ChildCount(), std::ssize(expected));
    for (int index = 0; index < std::ssize(expected); ++index)
    {
        const std::string& entry = expected[static_cast<std::size_t>(index)];
        EXPECT_EQ(EntryShown(content.Child(index)), entry) << index;
        EXPECT_EQ(content.Child(index).ActiveSelf(), entry != "INACTIVE") << index;
        if (heights.contains(entry))
        {
            EXPECT_EQ(content.Child(index).Size().y, heights.at(entry)) << index;
        }
    }
    EXPECT_EQ(EntryShown(content.Child(static_cast<int>(expected.size()))), "Reset Entry");
}

} // namespace
} // namespace heartwick
