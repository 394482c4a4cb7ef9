/*
 * Exercises a character inside the running game: his hearts, level-ups, speech, portraits, rests
 * and unlocking. A test starts the game through Begin with the save values it depends on, often
 * replaces the needs of the current level through Ask, then acts through taps, the screen or the
 * character himself. Results are read from the character, the screen's labels or the save. Some
 * tests also change shared state such as Universe, PesManager or the translations, and do so after
 * Begin.
 */
#include "romance/Suitor.h"

#include "core/data/StatsModel.h"
#include "core/data/Universe.h"
#include "core/economy/PlayerResources.h"
#include "core/save/PlayerPrefs.h"
#include "presentation/events/PesManager.h"
#include "presentation/language/Translations.h"
#include "romance/album/Album.h"
#include "support/Characters.h"

namespace heartwick
{
namespace
{

using Type = Requirement::RequirementType;
using Character = Suitor;

constexpr auto Most = std::numeric_limits<std::int64_t>::max();
// A level with no need besides its hearts cannot be passed, so the tests about hearts pair them
// with this one.
constexpr BoyModel::BoyRequirement Riches{Type::Money, 1, 1'000'000};

TEST_F(Character, HeartsStopAtTheRequirementAndCountForLife)
{
    Begin();
    Ask(Boy(), 100, {Riches});
    Boy().SetHearts(10);
    // SetHearts takes a total, not an addition: 1,000 is cut to the need of 100. The lifetime
    // count gains 10 and then the 90 that still fitted.
    Boy().SetHearts(1'000);
    EXPECT_EQ(Boy().Hearts(), 100);
    EXPECT_EQ(GameState::HeartCount.Value(), 100);

    // Lowering the hearts takes nothing from the lifetime count, and the saved hearts stay at 100
    // too.
    Boy().SetHearts(0);
    Boy().SetHearts(-1);
    EXPECT_EQ(PlayerPrefs::GetLong("GirlDadoHearts"), 100);
    EXPECT_EQ(GameState::HeartCount.Value(), 100);

    Ask(Boy(), Most, {Riches});
    // The lifetime count already stands at 100, so adding even Most - 5 would overflow it; both
    // totals have to stop at the largest value.
    Screen().DateGirl(Most - 5);
    EXPECT_EQ(Boy().Hearts(), Most);
    EXPECT_EQ(GameState::HeartCount.Value(), Most);
}

TEST_F(Character, HisFavouriteHobbyEarnsHeartsOnceHeIsMet)
{
    Begin("set Hobby1Level int 15\nset Hobby2Level int 15");
    Ask(Boy(), 100, {Riches});
    // An enormous elapsed time must end at the need of 100 and not overflow on its way to a whole
    // number.
    Boy().PerformUpdate(1e30f);
    EXPECT_EQ(Boy().Hearts(), 100);

    Boy().SetHearts(0);
    // Parts of a heart carry over from one update to the next. A rate of 0.4 a second, for
    // example, sums to 0.4, 0.8, 1.2, 1.6 and 2.0, which gives these whole hearts.
    for (const int expected : {0, 0, 1, 1, 2})
    {
        Boy().PerformUpdate(1);
        EXPECT_EQ(Boy().Hearts(), expected);
    }
    // Revuv has not been met, so even a thousand seconds earn him nothing.
    Boy(GirlName::Revuv).PerformUpdate(1'000);
    EXPECT_EQ(Boy(GirlName::Revuv).Hearts(), 0);
}

TEST_F(Character, HisNumbersAreWrittenInTheLanguagesWay)
{
    Begin("set SettingsLanguage int 3");
    Ask(Boy(), 200'000'000, {{Type::Money, 1, 1'000'000}});
    // 25 of 200 million is an eighth, so one text shows both the decimal mark and the grouping
    // mark.
    Boy().SetHearts(25'000'000);
    Boy().OnClick();
    EXPECT_EQ(Screen().HeartValue->Text(), "12,5% (25.000.000)");
    // The same label is read again after the change of language, so its row has to be rewritten
    // without another click on him.
    const Label& need = *Screen().Requirements[0]->GetInChildren<Label>();
    EXPECT_EQ(need.Text(), "200.000.000");

    Translations::InitLanguage(Translations::Language::English);
    game.Wait(2);
    EXPECT_EQ(Screen().HeartValue->Text(), "12.5% (25,000,000)");
    EXPECT_EQ(need.Text(), "200,000,000");
}

TEST_F(Character, NobodyStandsInForHimWhileHisArtIsNotDownloaded)
{
    Begin("set Hobby9Level int 33\nset GameStateHobbies int 12\nset GirlZivavodLove int 1");
    game.Play("until \"Popups/Download Content Popup\"\nback\nwait 1");
    Boy().OnClick();
    game.Wait(1);
    ASSERT_TRUE(Screen().Image->GetSprite());

    Boy(CharacterNamed("Zivavod")).OnClick();
    game.Wait(1);
    // Dado's portrait was up just before, so an empty image shows that it was cleared and not left
    // standing for someone else.
    EXPECT_FALSE(Screen().Image->GetSprite());

    Tap("Popups/Download Content Popup/Dialog/Bottom/Accept Button");
    game.Wait(3);
    EXPECT_EQ(Screen().PreviousGirl, &Boy(CharacterNamed("Zivavod")));
    EXPECT_TRUE(Screen().Image->GetSprite());
}

TEST_F(Character, DoesWithoutFavourites)
{
    Begin("set Hobby1Level int 15");
    StatsModel& stats = Universe::Stats()[1];
    // StatsModel leaves a favourite null when the tables name an unknown one, so talking and the
    // statistics popup both have to cope with that.
    stats.FavouriteSkill = nullptr;
    stats.FavouriteGift = nullptr;
    Boy().SetHearts(0);
    Tap(Buttons + "Talk Button");
    game.Wait(10);
    EXPECT_EQ(Boy().Hearts(), 50);
    EXPECT_FALSE(Screen().StatBonus->GetNode().ActiveSelf());
    Tap(Buttons + "Stats Button");
    EXPECT_EQ(Text("Girls/Popups/Statistics/Grid/[6]/Contents"), "TODO");
}

TEST_F(Character, ALevelUpPaysWhatItConsumesAndEarnsPrestige)
{
    Begin("set GirlDadoLove int 2\nset GirlDadoGiftCount2 int 4\nset GameStateMoney double 500\nset GameStateDiamonds "
          "int 10\nset TimeMultiplier float 5");
    // The level takes its three prices when it is passed: cash goes from 500 to 300, diamonds from
    // 10 to 7, and prestige comes out of TimeMultiplier, from 5 to 3.
    Ask(Boy(), 10, {{Type::MoneyConsume, 0, 200}, {Type::DiamondConsume, 0, 3}, {Type::PrestigeConsume, 0, 2}});
    const float pending = GameState::currentState->PendingPrestige.Value();
    Boy().SetHearts(10);
    ASSERT_TRUE(Boy().IsReadyToLevel());
    Boy().AdvanceRelationship();

    // Hearts and gift counts start again at the new level. GiftCount counts from 0, so its entry 1
    // held the 4 that were loaded as GirlDadoGiftCount2.
    EXPECT_EQ(std::tuple(Boy().Love(), Boy().Hearts(), Boy().GiftCount[1]), std::tuple(3, 0, 0));
    EXPECT_EQ(PlayerResources::Cash(), 300);
    EXPECT_EQ(PlayerResources::Diamonds(), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("TimeMultiplier"), 3);
    EXPECT_FLOAT_EQ(GameState::currentState->PendingPrestige.Value(), pending + 3 * Boy().Data->PrestigePerLevel);
}

TEST_F(Character, AnOfferLapsesWhenTheCashIsSpent)
{
    Begin("set GameStateMoney double 500");
    Boy().SetHearts(10);
    Ask(Boy(), 10, {{Type::MoneyConsume, 0, 200}});
    Tap(Accept);
    // The first accept only brings the second line, so the price has to be checked again at the
    // second accept. 199 is one short of it.
    PlayerResources::SetCash(199);
    Tap(Accept);
    EXPECT_EQ(Boy().Love(), 1);
    EXPECT_EQ(PlayerResources::Cash(), 199);
    EXPECT_FALSE(game.IsShown(Accept));
}

TEST_F(Character, ALevelWithNothingToMeetCannotBePassed)
{
    Begin("allow \"can't pass level 1\"");
    Boy().SetHearts(10);
    Ask(Boy(), 10, {});
    EXPECT_FALSE(Boy().GetText());
    // A Skill entry of zeros is what BuildRequirement returns for a name that it cannot resolve.
    // Its row stays hidden, yet the level still offers no line, although the other need, no money
    // at all, is met and ticked.
    Ask(Boy(), 10, {{Type::Skill, 0, 0}, {Type::Money, 1, 0}});
    EXPECT_FALSE(Boy().GetText());
    EXPECT_FALSE(game.IsShown(Rows + "Requirement 1"));
    EXPECT_TRUE(game.IsShown(Rows + "Requirement 2/Requirement Check"));
}

TEST_F(Character, WithPopupsOffAMilestoneStillFillsTheAlbum)
{
    Begin("set GirlDadoLove int 3\nset SettingsPopupsOff int 1");
    Boy().SetHearts(10);
    Ask(Boy(), 10, {{Type::Money, 1, 0}});
    // Two accepts take him from love 3 to 4, which is a milestone.
    Tap(Accept);
    Tap(Accept);
    game.Wait(1);
    EXPECT_FALSE(game.IsShown("Popups/Album Popup"));
    // Early greetings are numbered 33 plus the love level, so 37 belongs to the level just
    // reached.
    EXPECT_EQ(Speech(), Boy().Data->Text[37]);
    EXPECT_EQ(PortraitName(), "hybrid_neutral");
    EXPECT_EQ(Album::AlbumPictures, (std::vector{0, 1, 2}));
}

TEST_F(Character, AMilestoneIsEarnedEvenIfItsPictureNeverComes)
{
    // His art is not shipped, and the download is never agreed to.
    Begin("set GirlZivavodLove int 1");
    Girl& boy = Boy(CharacterNamed("Zivavod"));
    Screen().SetGirl(boy);
    boy.SetHearts(10);
    Ask(boy, 10, {{Type::Money, 1, 0}});
    Screen().OnClickAccept();
    Screen().OnClickAccept();
    game.Wait(1);
    EXPECT_FALSE(game.IsShown("Popups/Album Popup"));
    // No popup opens here, so the level-up itself has to add the picture; a count of 1 also rules
    // out adding it twice.
    EXPECT_EQ(
        std::ranges::count(Album::AlbumPictures, Album::StoryPictureId(CharacterNamed("Zivavod"), Album::Friendship)),
        1);
}

TEST_F(Character, TheTopLevelIsNotMistakenForTheLargestHeartNeed)
{
    Begin("set GirlDadoLove int 108\nset GirlRuvoLove int 1");
    EXPECT_EQ(Text(Rows + "Hearts/Text"), "You did it!");
    EXPECT_EQ(Screen().HeartValue->Text(), "100% complete");
    // The levels run from 0 to 108 and this label counts from 8, so the last one reads 100.
    EXPECT_EQ(Screen().AffectionText->Text(), "Lover+ 100");
    EXPECT_FALSE(game.IsShown(Rows + "Requirement 1"));

    // The largest 64-bit number is an ordinary need here and must be written out as one. The
    // closing words belong to the last level alone.
    Ask(Boy(GirlName::Ruvo), Most, {Riches});
    Screen().SetGirl(Boy(GirlName::Ruvo));
    EXPECT_EQ(Text(Rows + "Hearts/Text"), "9.22 Quintillion");
}

TEST_F(Character, AGreetingFollowsTheLanguageBothWays)
{
    Begin("set GirlZoruLove int 1");
    Girl& zoru = Boy(GirlName::Zoru);
    const std::string remarkOnDado = zoru.Data->Text[127];
    // The greeting is drawn at random, so the loop goes back and forth between the two until the
    // remark turns up, and gives up after 50 tries.
    for (int tries = 0; tries < 50 && Speech() != remarkOnDado; ++tries)
    {
        Screen().SetGirl(Boy());
        Screen().SetGirl(zoru);
    }
    ASSERT_EQ(Speech(), remarkOnDado);

    // The line is on screen already when the language changes, so the text box has to know which
    // line it shows and not just its words.
    Translations::LoadTranslationsSource("zoru_127 Bonjour");
    Translations::SetSelectedLanguage(Language::French);
    EXPECT_EQ(Speech(), "Bonjour");
    Translations::InitLanguage(Language::English);
    EXPECT_EQ(Speech(), remarkOnDado);
}

TEST_F(Character, APortraitThatArrivesLateIsDropped)
{
    // His art is not shipped, and must be downloaded.
    Begin("set GirlZivavodLove int 5");
    Screen().SetGirl(Boy(CharacterNamed("Zivavod")));
    // Dado is chosen while the other portrait still waits for its download. When that arrives, it
    // must not replace the picture of the character now on screen.
    Screen().SetGirl(Boy());
    game.Play("until \"Popups/Download Content Popup\"");
    Tap("Popups/Download Content Popup/Dialog/Bottom/Accept Button");
    game.Wait(3);
    EXPECT_EQ(PortraitName(), "animal_neutral");

    Screen().SetGirl(Boy(CharacterNamed("Zivavod")));
    game.Wait(1);
    EXPECT_EQ(PortraitName(), "hybrid_neutral");
}

TEST_F(Character, AParallelEventIsQuickerAndRewardsEachLevel)
{
    Begin();
    // An event needs both an active PesManager, which supplies the currency's name, and the PES
    // flag.
    PesManager::SetActive(std::make_shared<PesManager>(PesManager{.Id = "fair", .CurrencyNamePlural = "Tickets"}));
    Universe::PES = true;
    Tap(Buttons + "Talk Button");
    EXPECT_EQ(std::tuple(Boy().Hearts(), Boy().TalkCooldown.Length), std::tuple(40, 10));
    EXPECT_EQ(PortraitName(), "human_neutral");
    Tap(Portrait);
    EXPECT_EQ(Boy().Hearts(), 40 + Girls::TotalUnlockedGirlCount());

    // An event ends one level after Lover, so a single advance reaches the top.
    Boy().SetLove(LoveLevel::Lover);
    Boy().AdvanceRelationship();
    EXPECT_TRUE(Boy().IsAtTopLevel());
    EXPECT_EQ(Text("Popups/Affection Milestone/Bottom Text"), "You earned 3 Tickets!");
    EXPECT_EQ(PlayerPrefs::GetInt("GirlDadoLove", 0, true), 1) << "the main game's save is untouched";
}

TEST_F(Character, EachInteractionRestsForItsOwnTimeAndAnEventHalvesTalksAndGifts)
{
    Begin();
    struct Case
    {
        bool InEvent;
        float Talk, Poke, Gift;
    };
    for (const Case test : {Case{false, 20, 3, 30}, {true, 10, 3, 15}})
    {
        SCOPED_TRACE(test.InEvent);
        if (test.InEvent)
        {
            PesManager::ActivePES = std::make_shared<PesManager>();
            Universe::PES = true;
        }
        Screen().BumpAffection();
        Screen().PokeGirl();
        Screen().GiftGirl(1, false);
        Screen().DateGirl(1);
        EXPECT_EQ(std::tuple(Boy().TalkCooldown.Length, Boy().PokeCooldown.Length, Boy().GiftCooldown.Length),
                  std::tuple(test.Talk, test.Poke, test.Gift));
        EXPECT_FALSE(Boy().DateCooldown.IsRunning()) << "a date rests by the time blocks that it holds";

        // Putting on an outfit starts no rest.
        Boy().GiftCooldown.Start(0);
        // The rest left by the gift above was just cut to zero, so a running one could only come
        // from the outfit.
        Screen().GiftGirl(0, true);
        EXPECT_FALSE(Boy().GiftCooldown.IsRunning());
        // 31 seconds outlast the longest rest, the 30 of a gift, so the second round starts with
        // none running.
        game.Wait(31, 2);
    }
}

TEST_F(Character, ZoruBlinksForAboutASecond)
{
    Begin("set GirlZoruLove int 9\nset CurrentGirl int 13");
    Boy(GirlName::Zoru).OnClick();
    int blinkFrames = 0;
    // 805 frames of 0.2 seconds make 161 seconds. The limits below allow 4 to 14 frames of
    // blinking, which is 0.8 to 2.8 seconds.
    for (int frame = 0; frame < 161 * 5; ++frame)
    {
        game.Frame(0.2);
        blinkFrames += PortraitName() == "human_likesyou1";
    }
    EXPECT_GE(blinkFrames, 4);
    EXPECT_LE(blinkFrames, 14);
}

TEST_F(Character, EveryonesNeedsAndLongestLineFitTheScreen)
{
    Begin();
    Label& speech = *Screen().InteractionBox->SpeechText;
    for (const Ref<Girl>& girl : Girl::ActiveGirls)
    {
        Girls::CurrentGirl = girl;
        for (const int love : {0, 3, 8, 60, 107})
        {
            girl->SetLove(love);
            // One heart short of the need keeps the level unfinished while its rows are measured.
            girl->SetHearts(girl->HeartRequirement() - 1);
            girl->GetRequirements();
            Screen().UpdateRequirements(girl);
            Screen().UpdateHeartText();
            EXPECT_NO_THROW(game.Play("expect fits Girls")) << girl->Data->Name << " at " << love;
        }
        // The longest line is chosen by its bytes, which only approximates the widest one on
        // screen.
        speech.SetText(std::ranges::max(girl->Data->Text, {}, &std::string::size));
        EXPECT_FALSE(speech.Overflows()) << speech.Text();
    }
}

TEST_F(Character, ANewcomerHasTheFirstCharacterAndTheGuests)
{
    Begin();
    using enum GirlName;
    std::vector<GirlName> unlocked;
    for (const Ref<Girl>& girl : Girl::ActiveGirls)
        if (Girls::IsUnlocked(girl->Data->Id))
            unlocked.push_back(girl->GetGirlName());
    // The order counts as well: it is the one in which Girl::ActiveGirls holds them.
    EXPECT_EQ(unlocked, (std::vector{Dado, Ruvo, Zoru, Zud, CharacterNamed("Rirezed"), CharacterNamed("Mac"),
                                     CharacterNamed("Albert"), Dodadere, Virevidozure}));
}

TEST_F(Character, TheFoxesUnlockOneAnother)
{
    Begin("set GirlZudLove int 4");
    const auto unlocked = [](GirlName name) { return Girls::IsUnlocked(BoyIdOf(name)); };
    EXPECT_TRUE(unlocked(GirlName::Zud));
    EXPECT_FALSE(unlocked(GirlName::Zedo));
    // Love 5 for Zud opens Zedo alone; the characters further along must stay locked.
    Boy(GirlName::Zud).SetLove(5);
    Screen().CheckUnlockGirls();
    EXPECT_TRUE(unlocked(GirlName::Zedo));
    EXPECT_TRUE(Girls::WasGirlPreviouslyUnlocked(GirlName::Zedo));
    EXPECT_FALSE(unlocked(GirlName::Fuyu));
    EXPECT_FALSE(unlocked(CharacterNamed("Rur")));
}

} // namespace
} // namespace heartwick
