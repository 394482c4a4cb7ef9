/*
 * Plays Dado's courtship from his introduction to the first level past Lover, taking each level's
 * needs from the running game. For every level, MeetRequirements talks, gives the gifts, goes on
 * the dates and taps the portrait until the hearts are full; two accepts then raise his love, and
 * WatchMilestone clicks through the album. The helpers tap through Press, which first closes the
 * popups that could cover the target.
 */
#include "romance/Suitor.h"

#include "core/data/GiftModel.h"
#include "core/data/Universe.h"
#include "romance/album/Album.h"
#include "romance/gifts/Gift.h"
#include "romance/gifts/GiftCatalogue.h"
#include "romance/models/DateModel.h"

namespace heartwick
{
namespace
{

// Courts Dado by taps alone, whatever the tables ask of each level.
class Courtship : public Suitor
{
protected:
    void BeginRichAndSkilled()
    {
        // Endless cash and high hobbies and jobs are there from the start, which leaves gifts,
        // dates and hearts to be earned by taps.
        std::string save = "set GirlDadoLove int 0\nset GameStateMoney double 1e30\nset GameStateHobbies int 12\n";
        for (int id = 1; id <= 12; ++id)
            save += fmt::format("set Hobby{0}Level int 47\nset Job{0}Level int 99\nset Job{0}Locked int 1\n", id);
        Begin(save);
    }

    void DismissPopups()
    {
        // Such skills unlock characters whose art has to be downloaded.
        if (game.IsShown("Popups/Download Content Popup/Dialog"))
            Tap("Popups/Download Content Popup/Dialog/Bottom/Later Button");
        // Closing one of these popups can bring up another, so this goes on until none is left.
        while (game.IsShown("Popups/Affection Milestone"))
            Tap("Popups/Affection Milestone/Close Button");
    }

    void Press(const std::string& path)
    {
        DismissPopups();
        Tap(path);
    }

    void GiveGifts(short giftId, int wanted)
    {
        // A gift rests for 30 seconds, so the wait lets the next one through.
        game.Wait(31, 2);
        Press(Buttons + "Gift Button");
        const auto gifts = GiftCatalogue::GiftsFor(Boy().Love());
        // A gift that is not found gives the size of the list as its place, which the check below
        // reports. A page holds eight: place 10 takes one tap on the next button and then slot 2.
        const auto place = std::ranges::find(gifts, Universe::Gifts().Find(giftId)) - gifts.begin();
        ASSERT_LT(place, std::ssize(gifts)) << "gift " << giftId << " is not on offer at love " << Boy().Love();
        for (int page = 0; page < place / 8; ++page)
            Press(GiftList + "Next Button");
        Press(fmt::format("{}Gifts/[{}]", GiftList, place % 8));
        // The button climbs in steps of its own, so the loop follows the same steps to know how
        // many taps reach the wanted number.
        for (int quantity = 1; quantity < wanted; quantity = GiftCatalogue::QuantityAbove(quantity, giftId))
            Press(GiftPopup + "Add Quantity Button");
        Press(GiftPopup + "Pay Money Button");
    }

    void GoOnDates(Requirement::DateType kind, int wanted)
    {
        DismissPopups();
        OpenDatePurchase(Universe::Dates()[IdOfDateType(kind)].Name);
        Press(DatePopup + "Pay Money Button");
        // Three wanted dates end with Again, Again and Complete. The limit of 600 frames keeps a
        // date that never finishes from hanging the test.
        for (int done = 1; done <= wanted; ++done)
        {
            for (int second = 0; second < 600 && !game.IsShown(DateControls + "Complete Button"); ++second)
                game.Frame(1);
            Press(DateControls + (done < wanted ? "Again Button" : "Complete Button"));
        }
    }

    void MeetRequirements()
    {
        Press(Buttons + "Talk Button");
        for (std::size_t slot = 0; slot < Boy().Requirements.size(); ++slot)
        {
            // A copy stays valid whatever the taps below do to the character's list.
            const Requirement requirement = *Boy().Requirements[slot];
            if (requirement.GiftsRequired() > 0)
                GiveGifts(requirement.Gift, requirement.GiftsRequired());
            if (requirement.DatesRequired() > 0)
                GoOnDates(requirement.Date, requirement.DatesRequired());
        }
        for (int taps = 0; taps < 100 && !Boy().HasAllHearts(); ++taps)
            Press(Portrait);
    }

    // Returns how many pictures the popup showed.
    int WatchMilestone()
    {
        int pictures = 0;
        // The count of 10 stops the loop if the popup never closes.
        for (DismissPopups(); game.IsShown("Popups/Album Popup") && pictures < 10; ++pictures)
        {
            game.Play("expect fits \"Popups/Album Popup\"");
            const std::string accept = "Popups/Album Popup/Dialog/Text Box/Accept Button";
            Press(game.IsShown(accept) ? accept : "Popups/Album Popup/Dialog/Text Box/Close Button");
        }
        return pictures;
    }
};

TEST_F(Courtship, TakesDadoFromTheFirstMeetingPastLover)
{
    BeginRichAndSkilled();
    game.Play("until \"Popups/Girl Introduction/Skip Button\"");
    Press("Popups/Girl Introduction/Skip Button");
    game.Wait(4);
    ASSERT_TRUE(Boy().IsMet());
    EXPECT_EQ(PortraitName(), "animal_mad");

    for (int love = 0; love < LoveLevel::MaxLover; ++love)
    {
        SCOPED_TRACE(love);
        // A talk rests for 20 seconds, so it is free again when the next level begins.
        game.Wait(21, 2);
        MeetRequirements();
        ASSERT_TRUE(Screen().InteractionBox->LevelUp);
        game.Play("expect fits Girls");

        // Each level owns two lines, at 60 plus twice the love level and right after it: love 2
        // has 64 and 65.
        EXPECT_EQ(Speech(), Boy().Data->Text.at(60 + 2 * love));
        Press(Accept);
        ASSERT_EQ(Boy().Love(), love) << "the first accept only brings the second line";
        EXPECT_EQ(Speech(), Boy().Data->Text.at(61 + 2 * love));
        Press(Accept);
        ASSERT_EQ(Boy().Love(), love + 1);

        const bool milestone = love + 1 == 2 || love + 1 == 4 || love + 1 == 8;
        // This runs at every level, since it also clears other popups; away from a milestone it
        // must have shown no picture.
        EXPECT_EQ(WatchMilestone() > 0, milestone);
        game.Wait(1.5);
        EXPECT_TRUE(PortraitName().starts_with(love + 1 < 4   ? "animal_"
                                               : love + 1 < 8 ? "hybrid_"
                                                              : "human_"))
            << PortraitName();
    }
    EXPECT_EQ(Screen().AffectionText->Text(), "Lover+ 1");
    for (int picture = 0; picture < Album::StoryPictureCount; ++picture)
        EXPECT_EQ(std::ranges::count(Album::AlbumPictures, picture), 1) << picture;
}

} // namespace
} // namespace heartwick
