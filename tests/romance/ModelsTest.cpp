/*
 * Feeds handwritten table rows to the models for texts, characters, dates, gifts, outfits and
 * statistics, and checks both what they read and what they do with broken input. Cells makes a Row
 * from a line split at backquotes, while BoyBlock and SmallUniverse supply a character's block and
 * the catalogues that its names refer to. Some faults are logged and the rest of the data is kept;
 * others throw TableError. An ErrorLog has to exist before the model whose messages it collects.
 */
#include "core/data/LocalizationToken.h"
#include "core/data/OutfitModel.h"
#include "core/data/StatsModel.h"
#include "core/data/Universe.h"
#include "romance/SmallUniverse.h"
#include "support/Headless.h"
#include "support/ShippedRules.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

using Type = Requirement::RequirementType;
using Entry = BoyModel::BoyRequirement;

Row Cells(std::string_view line)
{
    return Split(line, '`');
}

TEST(LocalizedTexts, TurnEscapesIntoLineBreaksAndPickTheNumber)
{
    // The tables write a line break as a backslash and an n. The id has no translation, so the
    // English text is used.
    EXPECT_EQ(LocalizationContext("a\\nb", "no_such_id").GetText(), "a\nb");
    const LocalizedModel rose(LocalizationContext("Rose"), LocalizationContext("Roses"));
    EXPECT_EQ(rose.GetLocalizedToken(1), "Rose");
    EXPECT_EQ(rose.GetLocalizedToken(0), "Roses");

    const ErrorLog log;
    // The cells are the id, the English text, the note and the clip; a fifth one is passed over.
    const LocalizationToken line(Cells("Id`a\\nb`picture`clip`ignored"));
    EXPECT_EQ((Row{line.English, line.Note, line.AudioId}), (Row{"a\nb", "picture", "clip"}));
    // A row that is too short still keeps its id and is reported once.
    EXPECT_EQ(LocalizationToken(Cells("Lonely")).Id, "Lonely");
    EXPECT_EQ(log.Errors, Row{"Localization: Lonely did not load correctly."});
}

TEST(BoyModel, ReadsItsSettings)
{
    // Characters whom no rule names come from the tables; here he takes his place as the shipped tables give it.
    const GirlName zor = EnrolCharacter("Zor", 4);
    const UniverseData universe = SmallUniverse();
    const BoyModel boy(
        Package(), universe,
        BoyBlock("virevidozure", 28,
                 {"LTE`7", "Core`", "UnlockHobby`Skill 2", "UnlockLevel`", "UnlockBoy`zor", "Color`255,0,51",
                  "DateOffsets`1,2,3,4,5,6,7,8,9,10,11", "PrestigePerLevel`0.5", "Unheard of`x"}));
    const BoyModel voiced(Package(), universe,
                          BoyBlock("Ruvo", 13,
                                   {"DLC`", "DateOffsets`-53,-22,-38,53,0", "PortraitOffset`61", "VoiceLevel`1,0.5",
                                    "GiftsFromStrangers`", "ClipsByToken`"}));
    // The block writes this name and the one after UnlockBoy in small letters, so finding them
    // must not depend on case.
    EXPECT_EQ(boy.GirlName, GirlName::Virevidozure);
    EXPECT_EQ(boy.GirlType, GirlType::Core);
    EXPECT_EQ(boy.PhoneId, 7);
    EXPECT_EQ(boy.UnlockHobby, universe.Hobbies.Find(2));
    // UnlockLevel stands in the block without a value, which leaves the level at 0.
    EXPECT_EQ(boy.HobbyLevel, 0);
    EXPECT_EQ(boy.UnlockBoy, zor);
    EXPECT_NE(zor, GirlName::Unknown);
    // Channels are divided by 255, so 51 becomes 0.2; the alpha is filled in as 1.
    EXPECT_EQ(boy.TextColor, (Color{1, 0, 0.2f, 1}));
    // Of eleven offsets the sixth to the tenth are taken; a list of five, as in the other block,
    // is used whole.
    EXPECT_EQ(boy.DateOffsets, (std::array{6, 7, 8, 9, 10}));
    EXPECT_EQ(boy.PrestigePerLevel, 0.5f);
    EXPECT_EQ(boy.Voice, (VoiceLevel{0.5f, 0.4f}));
    EXPECT_FALSE(boy.TakesGiftsFromStrangers || boy.ClipsByToken);

    EXPECT_EQ(voiced.DateOffsets, (std::array{-53, -22, -38, 53, 0}));
    EXPECT_EQ(voiced.PortraitOffset, 61);
    EXPECT_EQ(voiced.Voice, (VoiceLevel{1, 0.5f}));
    EXPECT_TRUE(voiced.TakesGiftsFromStrangers && voiced.ClipsByToken);
    // One number serves for both parts of the voice level, and a block without the setting gets
    // 0.5 and 0.4.
    EXPECT_EQ(BoyModel(Package(), universe, BoyBlock("Zuv", 10, {"VoiceLevel`0.85"})).Voice,
              (VoiceLevel{0.85f, 0.85f}));
}

TEST(BoyModel, AParallelEventKeepsTheTypeAndHasNoEndlessLevels)
{
    // With both types in the block, the main game ends up with MobileEdgeCase, but an event stays
    // with Core.
    const Table block = BoyBlock("Rur", 15, {"Core`", "MobileEdgeCase`"});
    EXPECT_EQ(BoyModel(Package(), SmallUniverse(), block).GirlType, GirlType::MobileEdgeCase);

    ReadShippedRules();
    Universe::PES = true;
    // The flag is read while the model is built, so it only has to be set around the constructor.
    const BoyModel boy(Package(), SmallUniverse("pes"), block);
    Universe::PES = false;
    EXPECT_EQ(boy.GirlType, GirlType::Core);
    // Levels 0 to 9 remain, and the last has no needs because nothing follows it.
    EXPECT_EQ(boy.Levels.size(), 10);
    EXPECT_TRUE(boy.Level(9).Requirements.empty());
}

TEST(BoyModel, ResolvesRequirementNames)
{
    UniverseData universe = SmallUniverse();
    // A need can name another character, so Revuv must be in the universe before his name is
    // looked up.
    universe.Boys.Add(2, std::make_shared<BoyModel>(Package(), universe, BoyBlock("Revuv", 2, {})));
    // Each name is resolved with a quantity of 9. Zud Lover Level drops that quantity, and Hobby 1
    // is not a form that is understood, since hobbies are written as Skill, so it comes back as a
    // Skill entry of zeros.
    const std::pair<const char*, Entry> cases[]{
        {"Money", {Type::Money, 1, 9}},       {"DiamondConsumed", {Type::DiamondConsume, 2, 9}},
        {"Prestige", {Type::Prestige, 0, 9}}, {"Zud Lover Level", {Type::ZudLoverLevel, 0, 0}},
        {"Skill 2", {Type::Hobby, 2, 9}},     {"Job 3", {Type::Job, 3, 9}},
        {"Date 4", {Type::Date, 4, 9}},       {"Gift 12", {Type::Gift, 12, 9}},
        {"Revuv", {Type::BoyLevel, 2, 9}},    {"Hobby 1", {Type::Skill, 0, 0}}};
    for (const auto& [name, entry] : cases)
        EXPECT_EQ(BoyModel::BoyLevel::BuildRequirement(universe, name, 9), entry) << name;

    // Blank slots and None, even with spaces around it, are skipped, so Money becomes the second
    // need.
    const BoyModel::BoyLevel level(universe, Cells("Dado````3`Heart`70` None ````Money`5````"));
    EXPECT_EQ(level.Requirements, (std::vector<Entry>{{Type::Heart, 0, 70}, {Type::Money, 1, 5}}));
}

TEST(BoyModel, RejectsWhatIsBrokenAndKeepsTheRest)
{
    const ErrorLog log;
    const UniverseData universe = SmallUniverse();
    Table block = BoyBlock("Dado", 1, {"Color`1,2"});
    // Column 5 names a level's first need. An unknown name there costs level 3 its needs but
    // leaves level 4 alone.
    block[3][5] = "Hearts";
    const BoyModel boy(Package(), universe, block);
    EXPECT_TRUE(boy.Level(3).Requirements.empty());
    EXPECT_EQ(boy.Level(4).Requirements.size(), 1);
    EXPECT_EQ(boy.TextColor, Color::White());
    // The messages must match in full and in this order. The last one appears because the empty
    // Package holds no dialogue for him.
    EXPECT_EQ(log.Errors,
              (Row{"Failed to read color 1,2", "Dado did not load correctly.", "There was no text sheet for Dado"}));

    // A quantity that is no number throws, unlike the unknown name above.
    EXPECT_THROW(BoyModel(Package(), universe, BoyBlock("Dado", 1, {}, {{2, "many"}})), TableError);
    // A block that lacks its last row is not read at all, so the model keeps the Id 0.
    block.pop_back();
    EXPECT_EQ(BoyModel(Package(), universe, block).Id, 0);
}

TEST(BoyModel, ReadsItsDialogueSheet)
{
    const ErrorLog log;
    // Text has places 0 to 166, so token 167 is the first one outside. The row for 6 ends before
    // its text, and Silent has a text but no clip.
    const Table sheet = ReadTable("Kind`Note`Token`Line`Clip\n``5`Hello`hi\n``167`Too far\n``6\nshort\n``7`Silent\n");
    BoyModel boy;
    boy.Name = "Dado";
    boy.ReadDialogue(sheet);
    EXPECT_EQ((Row{boy.Text[5], boy.VoiceId[5], boy.Text[6], boy.Text[7], boy.VoiceId[7]}),
              (Row{"Hello", "hi", "", "Silent", ""}));
    EXPECT_TRUE(log.Has("Text ID 167 was out of range of array Text[167] in Dado."));
    EXPECT_TRUE(log.Has("Dado 6: "));

    // With this setting the clip is named after the token, 5, and the Clip cell is ignored.
    boy.ClipsByToken = true;
    boy.ReadDialogue(sheet);
    EXPECT_EQ(boy.VoiceId[5], "5");
}

TEST(DateModel, FallsBackToTheNextStageThatItHas)
{
    // Three groups of five numbers follow the key, one for each stage of love: below 4, from 4,
    // and from 8. The checks below fall on those borders.
    const DateModel full(Cells("Coaster`3`Coaster`Coasters`key`1`2`3`4`5`10`20`30`40`50`100`200`300`400`500"));
    EXPECT_EQ(full.DateType, Requirement::DateType::Coaster);
    const auto& animal = *full.StageAt(3);
    EXPECT_EQ(std::tuple(animal.Price, animal.Hearts, animal.TimeBlocks, animal.Time, animal.DiamondCost),
              std::tuple(1, 2, 3, 4, 5));
    EXPECT_EQ(full.StageAt(4)->Price, 10);
    EXPECT_EQ(full.StageAt(8)->Price, 100);

    // An empty group passes its levels on to the next stage that has numbers, so love 0 costs 10
    // here and 100 where only the last group is filled.
    const DateModel noAnimal(Cells("Dinner`1`D`Ds`key``````10`20`30`40`50`100`200`300`400`500"));
    EXPECT_EQ(noAnimal.StageAt(0)->Price, 10);
    const DateModel humanOnly(Cells("Masquerade`5`M`Ms`key```````````100`200`300`400`500"));
    EXPECT_EQ(humanOnly.StageAt(0)->Price, 100);
    EXPECT_EQ(humanOnly.StageAt(5)->Price, 100);

    // A row that ends too early leaves an empty model, while a complete row with an unknown kind
    // of date throws.
    EXPECT_EQ(DateModel(Cells("Dinner`1")).Id, 0);
    EXPECT_THROW(DateModel(Cells("Picnic`1`P`Ps`key```````````100`200`300`400`500")), TableError);
}

TEST(GiftModel, OverridesNeedTheirColumnsAndMatchingLists)
{
    const GirlName zor = EnrolCharacter("Zor", 4);
    const GirlName zuv = EnrolCharacter("Zuv", 10);
    const ErrorLog log;
    const Row header =
        Cells("````````OverrideNameFor`OverrideNameSingular`OverrideNamePlural`OverrideSpriteFor`OverrideSpriteKey");
    // Zor is listed twice, and his first entry, Sticks, must win over Twigs.
    const Row row = Cells("Ball`5`Ball`Balls`ball`90`19`2`Zor,Zuv,Zor`Stick,Bone,Twig`Sticks,Bones,Twigs`Zor`stick");
    GiftModel gift(row, header);
    EXPECT_EQ(gift.GetName(zor).Plural.English(), "Sticks");
    EXPECT_EQ(gift.GetName(GirlName::Dado).Plural.English(), "Balls");

    const auto sprite = [](const char* name) { return std::make_shared<const Sprite>(name, Glyph{}, Vec2{1, 1}); };
    gift.SetSprite(sprite("ball"));
    gift.SetSprite(zor, sprite("stick"));
    EXPECT_EQ(gift.GetSprite(zor)->Name(), "stick");
    // Zuv has a name of his own for this gift but no sprite, so he gets the common one.
    EXPECT_EQ(gift.GetSprite(zuv)->Name(), "ball");

    // The extra columns are found by their titles. A header of 13 blank titles offers none, which
    // is no error and logs nothing.
    const GiftModel untitled(row, Row(13));
    EXPECT_FALSE(untitled.HasOverrideNames(zor));
    EXPECT_TRUE(untitled.GetOverrideSpriteKeys().empty());
    EXPECT_TRUE(log.Errors.empty());

    // Two characters share one name, and one character has two sprite keys. Each uneven list is
    // dropped whole, because its entries could not be paired.
    const GiftModel uneven(Cells("Ball`5`Ball`Balls`ball`90`19`2`Zor,Zuv`Stick`Sticks`Zor`a,b"), header);
    EXPECT_FALSE(uneven.HasOverrideNames(zor));
    EXPECT_EQ(log.Errors, (Row{"Error parsing gift CSV: Incorrect number of override names",
                               "Error parsing gift CSV: Incorrect number of override sprite keys"}));
}

TEST(OutfitModel, ReadsItsRatingAndSortsWithoutCase)
{
    // Types is shared by all outfits and gathers each kind once, so it is emptied before the two
    // outfits are read.
    OutfitModel::Types.clear();
    const OutfitModel apron(Cells("apron`1`Dado`1`15`very NSFW`cook"));
    const OutfitModel hat(Cells("Hat`2`Dado`1`15`nsfw`cook"));
    // The rating is found inside a longer text, but only in capitals.
    EXPECT_TRUE(apron.NSFW);
    EXPECT_FALSE(hat.NSFW);
    // By plain character codes a capital H would come before a small a, so this order shows that
    // case is ignored.
    EXPECT_LT(apron.CompareTo(&hat), 0);
    EXPECT_EQ(OutfitModel::Types, Row{"cook"});
}

TEST(StatsModel, LeavesAnUnknownFavouriteEmpty)
{
    const UniverseData universe = SmallUniverse();
    const StatsModel stats(universe, Cells("1`27`May`Baking`A`Astronaut`Buns`Gift 3`Baker`Skill 2`172`Dado"));
    // Astronaut is not a job in this universe; the pointer stays null and the cells after it are
    // still read.
    EXPECT_EQ(stats.FavouriteJob, nullptr);
    EXPECT_EQ(stats.FavouriteGift, universe.Gifts.Find(3));
    EXPECT_EQ(stats.FavouriteSkill, universe.Hobbies.Find(2));
    EXPECT_EQ(stats.Height, "172");
}

} // namespace
} // namespace heartwick
