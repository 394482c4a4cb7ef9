/*
 * Checks which pictures the album records and loads, and how its pages and its picture popup
 * behave. Most tests start a game in the AlbumTest fixture, load one character's pictures with
 * Read and then drive the popup or a page. Loading takes game time, so a test waits before it
 * looks at sprites. The last two tests edit the content first and therefore create their own
 * Driver afterwards.
 */
#include "romance/album/Album.h"

#include "content/packages/AssetBundleManager.h"
#include "core/data/LocalizationToken.h"
#include "core/data/Universe.h"
#include "core/hub/GameState.h"
#include "driver/Driver.h"
#include "engine/particles/ParticleSystem.h"
#include "romance/album/Kiss.h"
#include "romance/character/Girl.h"
#include "support/Characters.h"
#include "support/EditedContent.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

// Adding the same dinner twice leaves one entry. The exact comparison relies on the static list
// being empty when the test begins.
TEST(AlbumPictures, EachDateOfEachCharacterHasOneId)
{
    Album::AddDate(Requirement::DateType::Dinner, 0);
    Album::AddDate(Requirement::DateType::Masquerade, 2);
    Album::AddDate(Requirement::DateType::Dinner, 0);
    EXPECT_EQ(Album::AlbumPictures, (std::vector{4096, 4164}));
}

TEST(KissLayout, ThePictureWidensWithTheScreen)
{
    // These calls pass the flags and sizes directly, so the ratio is checked without opening a
    // popup.
    EXPECT_FLOAT_EQ(Kiss::WidePictureRatio(1, false, false), 1);
    EXPECT_FLOAT_EQ(Kiss::WidePictureRatio(1, true, false), 1.36f);
    EXPECT_FLOAT_EQ(Kiss::WidePictureRatio(0.5f, true, true), 1.25f);
    EXPECT_FLOAT_EQ(Kiss::WidePictureRatio(1.35f, false, false), 0.875f);
}

struct AlbumTest : testing::Test
{
    // The member `game` is already constructed when this body runs, even though it is declared at
    // the end.
    AlbumTest() { game.Play("include after-tutorial.inc"); }
    static Album& TheAlbum() { return *Album::Current(); }
    static Kiss& Popup() { return *TheAlbum().AlbumPopup; }
    bool Shows(const std::string& path) const { return game.IsShown("Popups/Album Popup/Dialog/" + path); }

    void Read(GirlName girl)
    {
        // No callback is passed; the second of game time lets the load finish before the caller
        // reads the sprites.
        TheAlbum().LoadAlbumAssets(*Girl::FindGirl(girl), {});
        game.Wait(1);
    }

    Driver game;
};

TEST_F(AlbumTest, ItHoldsTheStoryPicturesOfOneCharacterAtATime)
{
    Read(GirlName::Dado);
    // A weak pointer, because a strong one would itself keep the sprite alive and hide whether the
    // album lets go of it.
    const std::weak_ptr<const Sprite> dadosKiss = Album::AlbumSprites()[2];
    EXPECT_TRUE(Contains(ToLower(dadosKiss.lock()->Name()), "kissevent"));

    Read(CharacterNamed("Zor"));
    // Expiry proves that nothing still holds the first character's picture once the next one is
    // loaded.
    EXPECT_TRUE(dadosKiss.expired());
    EXPECT_EQ(Album::AlbumSprites()[15], TheAlbum().FinalImage);
    EXPECT_NE(TheAlbum().Transformation, nullptr);
}

TEST_F(AlbumTest, ASequenceStepWithoutTextCanStillBeClosed)
{
    Read(GirlName::Dado);
    // With the texts gone the step has no text box and so no accept button in it; the close button
    // must still end the sequence.
    Universe::Localizations.Clear();
    Popup().Init(TheAlbum().Transformation, TheAlbum().FinalImage, GirlName::Dado);
    EXPECT_FALSE(Shows("Text Box"));
    game.Tap("Popups/Album Popup/Dialog/Close Button");
    EXPECT_FALSE(Shows("Kiss Image"));
}

TEST_F(AlbumTest, TheTransformationLeadsToTheFinalPicture)
{
    Read(GirlName::Dado);
    // The first picture is shown at once and the second waits for the accept button, which also
    // changes the text to the character's Dado_Love line.
    Popup().Init(TheAlbum().Transformation, TheAlbum().FinalImage, GirlName::Dado);
    EXPECT_EQ(Popup().KissImage->GetSprite(), TheAlbum().Transformation);
    game.Tap("Popups/Album Popup/Dialog/Text Box/Accept Button");
    EXPECT_EQ(Popup().KissImage->GetSprite(), TheAlbum().FinalImage);
    EXPECT_EQ(Popup().At<Label>("Dialog/Text Box/Text").Text(), Universe::Localizations["Dado_Love"].English);
}

// Hearts float up all the while, and a tap beside the picture sends up more: all of them behind the picture and its
// words, never over them.
TEST_F(AlbumTest, ItsHeartsRiseBehindThePictureAndItsWords)
{
    Read(GirlName::Dado);
    Popup().Init(TheAlbum().Transformation, "A flicker, a puff of flour.");
    game.Wait(0.5);
    const Rect words = Popup().At("Dialog/Text Box").WorldRect();
    // A drag of zero length serves as a tap at a chosen point, here 60 units below the text box.
    game.Drag({words.Center().x, words.Min.y - 60}, {0, 0});
    std::vector<Ref<Node>> bursts;
    // Only direct children of the popup are searched. The steady heart system sits under Dialog
    // and so is not counted as a burst.
    for (const Ref<Node>& child : Popup().GetNode().Children())
        if (child->Get<ParticleSystem>())
            bursts.push_back(child);
    ASSERT_EQ(bursts.size(), 1u);
    // Siblings are drawn in order, so a lower index lies behind. The burst is compared with the
    // whole Dialog, the steady hearts with the picture next to them.
    EXPECT_LT(bursts[0]->SiblingIndex(), Popup().At("Dialog").SiblingIndex());
    EXPECT_LT(Popup().At("Dialog/Heart System").SiblingIndex(), Popup().At("Dialog/Kiss Image").SiblingIndex());
}

TEST_F(AlbumTest, AParallelEventNeverShowsThePopup)
{
    // Both forms of Init are tried while the flag is set. The flag is static and would outlast
    // this test, so it is cleared before the check.
    Universe::PES = true;
    Popup().Init(TheAlbum().UnknownPicture, "A line.");
    Popup().Init(nullptr, nullptr, GirlName::Dado);
    Universe::PES = false;
    EXPECT_FALSE(Shows("Kiss Image"));
}

TEST_F(AlbumTest, APackageThatComesAfterThePageWasLeftIsDropped)
{
    // The second page is asked for before the first package can arrive. The late one must replace
    // neither the sprites nor the name of the page now open.
    TheAlbum().InitPage(RosterPosition(CharacterNamed("Zor")));
    TheAlbum().InitPage(RosterPosition(GirlName::Dado));
    game.Wait(1);
    EXPECT_NE(Album::AlbumSprites()[Album::StoryPictureId(GirlName::Dado, Album::Met)], nullptr);
    EXPECT_EQ(TheAlbum().NameText->Text(), "Dado");

    // Here the album is closed while its package is still loading, and the arrival must not open
    // it again.
    TheAlbum().InitPage(RosterPosition(CharacterNamed("Zor")));
    game.Back();
    game.Wait(1);
    EXPECT_FALSE(game.IsShown("Popups/Memory Album"));
}

// Zuv's pictures are on the content server alone.
TEST_F(AlbumTest, APageWhosePicturesNeedADownloadShowsMeanwhileAndNeverReopensByItself)
{
    const std::string download = "Popups/Download Content Popup/Dialog/Bottom/";
    const std::string firstPicture = "Popups/Memory Album/Dialog/Slider Mask/Images 1/Memory Image 1/Frame";
    // One recorded picture for each of the two characters gives their pages something to show.
    for (const GirlName girl : {CharacterNamed("Zuv"), CharacterNamed("Scale")})
        Album::Add(Album::StoryPictureId(girl, Album::Met));
    TheAlbum().InitPage0();
    game.Wait(1);

    game.Tap("Popups/Memory Album/Dialog/Previous Button");
    game.Wait(1);
    EXPECT_EQ(TheAlbum().NameText->Text(), "Scale");
    // The page and its name are already there, but the picture's frame stays hidden until the
    // download has been accepted and has finished.
    EXPECT_FALSE(game.IsShown(firstPicture));
    game.Tap(download + "Accept Button");
    game.Wait(2);
    EXPECT_TRUE(game.IsShown(firstPicture));

    game.Tap("Popups/Memory Album/Dialog/Close Button");
    TheAlbum().InitPage(RosterPosition(CharacterNamed("Zuv")));
    game.Wait(1);
    // Later only postpones the download. It is started by hand below, after the album was closed:
    // the package must end up cached without bringing the page back.
    game.Tap(download + "Later Button");
    game.Wait(1);
    game.Tap("Popups/Memory Album/Dialog/Close Button");
    GameState::currentState->StartTask(GameState::AssetManager->ProcessPendingDownloadsAsync());
    game.Wait(2);
    EXPECT_TRUE(GameState::AssetManager->IsCached("zuv/zuv_pinups_mobile"));
    EXPECT_FALSE(game.IsShown("Popups/Memory Album"));
}

TEST(AlbumWithAdultArt, ItsPicturesWinAndTheFinaleHasThreeSteps)
{
    // Everyday sprites stand in for the pictures, and are told apart by their widths.
    const EditedContent content;
    // The everyday sprites are 128, 256 and 600 wide, in the order in which the finale is expected
    // to show them. The package has no kiss picture, which is why that one must come from the
    // ordinary package.
    content.AddPackage("dado/dado_pinups_mobile_nsfw",
                       {{"transformation", "heart"}, {"FINALeventNSFW1", "store_gift"}, {"FINALevent", "guide_1"}});
    Driver game;
    game.Play("include after-tutorial.inc");
    GameState::NSFW = true;
    // Each step gets a line of text, since its accept button is inside the text box and a step
    // without text has none.
    for (const char* id : {"Dado_NSFW_Transform", "Dado_NSFW_Sexy_1", "Dado_NSFW_Sexy_2"})
        Universe::Localizations.Add(id, std::make_shared<LocalizationToken>(Row{id, "A line."}));

    Album& album = *Album::Current();
    const Girl& dado = *Girl::FindGirl(GirlName::Dado);
    // The finale starts from the load's callback, because before that the album does not yet have
    // the pictures it needs.
    album.LoadAlbumAssets(dado, {&album, [&] { album.AlbumPopup->InitNSFW(dado); }});
    game.Play("until \"Popups/Album Popup\"");
    EXPECT_NE(album.KissImage, nullptr) << "what the package lacks comes from the ordinary one";

    for (const int width : {128, 256, 600})
    {
        EXPECT_EQ(album.AlbumPopup->KissImage->GetSprite()->Size().x, width);
        game.Tap("Popups/Album Popup/Dialog/Text Box/Accept Button");
    }
    // The third accept ends the sequence and closes the popup.
    EXPECT_FALSE(game.IsShown("Popups/Album Popup"));
}

TEST(AlbumWithoutAPackage, ThePageOpensWithItsStorySlotsLocked)
{
    const EditedContent content;
    // The package is removed before the Driver exists, so the game starts without it. The page
    // still opens and closes, but tapping its first slot shows no picture and there is no next
    // page to go to.
    content.RemovePackage("dado/dado_pinups_mobile");
    Driver game;
    game.Play("allow dado_pinups_mobile\ninclude after-tutorial.inc");
    Album::Current()->InitPage0();
    game.Play(R"(until "Popups/Memory Album"
                 tap "Popups/Memory Album/Dialog/Slider Mask/Images 1/Memory Image 1"
                 expect hidden "Popups/Album Popup"
                 expect disabled "Popups/Memory Album/Dialog/Next Button"
                 tap "Popups/Memory Album/Dialog/Close Button"
                 expect hidden "Popups/Memory Album")");
}

} // namespace
} // namespace heartwick
