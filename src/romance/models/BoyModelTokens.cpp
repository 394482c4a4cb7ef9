/*
 * Chooses which line of dialogue a character speaks, as a token number. Constant bands list the
 * tokens that fit an occasion, some with extra tokens for single characters. The member functions
 * choose a band by love level, outfit or previous character and draw one token at random, or take
 * a fixed token from a table or a sum. Several also ask the rules of the current universe, at each
 * call, whether its sheets hold the characters' own lines.
 */
#include "romance/models/BoyModel.h"

#include "core/data/OutfitModel.h"
#include "core/data/Universe.h"

namespace heartwick
{
namespace
{

using enum GirlName;

// A run of lines that every sheet has, and the lines that single characters add to it.
struct Band
{
    std::vector<int> Shared;
    // Empty by default, so a band without extras can be written with its shared tokens alone.
    // Several speakers may use the same number, such as 150, since each has his own sheet.
    std::vector<std::pair<GirlName, std::vector<int>>> Extras = {};

    int Pick() const { return PickFrom(Shared); }

    int PickFor(GirlName speaker) const
    {
        // Works on a copy, since the band serves every speaker. For Vezuz, AcquaintanceTalk gives
        // 6 to 10 plus 150: six candidates in one draw.
        std::vector<int> tokens = Shared;
        for (const auto& [name, extras] : Extras)
            if (name == speaker)
                tokens.insert(tokens.end(), extras.begin(), extras.end());
        return PickFrom(tokens);
    }

    // The sheets of a parallel event have only the shared lines.
    int PickInUniverseFor(GirlName speaker) const { return Universe::Rules().HasOwnLines ? PickFor(speaker) : Pick(); }

    // The list must hold at least one token, and the upper bound passed to Range has to be
    // exclusive for the index to stay inside it.
    static int PickFrom(const std::vector<int>& tokens)
    {
        return tokens[static_cast<std::size_t>(Random::Range(0, static_cast<int>(tokens.size())))];
    }
};

// Both ends are included: Run(1, 5) gives five tokens.
std::vector<int> Run(int first, int last)
{
    std::vector<int> tokens;
    for (int token = first; token <= last; ++token)
        tokens.push_back(token);
    return tokens;
}

// The jump from 32 to 78 leaves room for the greetings, tickles, gifts, dates and level-ups chosen
// below. This has to stand above LoverTalk, which copies it while the constants of the file are
// initialised from top to bottom.
const std::vector<int> LoverTalkTokens{30, 31, 32, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87};

const Band AdversaryTalk{Run(1, 5)};
const Band AcquaintanceTalk{Run(6, 10), {{Vezuz, {150}}, {Ace, {150}}, {Virevidozure, {151}}}};
const Band FriendTalk{Run(11, 16), {{Vezuz, {151}}, {Ace, {151}}}};
const Band CrushTalk{Run(17, 24), {{Virevidozure, {152}}}};
const Band BoyfriendTalk{Run(25, 29), {{Rizev, {150}}, {Ace, {152, 153}}, {Virevidozure, {153}}}};
const Band LoverTalk{LoverTalkTokens, {{Rizev, {151}}, {Vezuz, {153, 154}}, {Virevidozure, Run(154, 157)}}};

const Band EndlessPokes{Run(88, 90)};
const Band EndlessThanks{Run(91, 93)};
const Band EndlessGreetings{Run(94, 98), {{Rizev, {152}}}};

const Band BirthdaySuitTalk{Run(99, 107), {{Virevidozure, {150}}}};
const Band BirthdaySuitPokes{Run(108, 111)};
const Band BirthdaySuitGreetings{Run(112, 114), {{Ace, {154}}}};

const Band GreetingsAfterZoru{Run(119, 124), {{Rizev, {153, 154}}, {Vezuz, {152}}, {Ace, {155}}}};
const Band KitsuneResponseTokensA{Run(155, 159)};
const Band KitsuneResponseTokensB{Run(160, 164)};

constexpr int FirstGreeting = 33;
constexpr int FirstUpgrade = 60;
constexpr int EndlessUpgrade = 116;

bool InBirthdaySuit(const OutfitModel* clothing)
{
    return clothing && clothing->Name == "Birthday Suit";
}

int HybridFormToken(GirlName wearer)
{
    // In roster order. The first characters have no line for the form, and reuse one.
    static constexpr int reusedLines[]{18, 22, 29, 8, 14, 18, 22, 28, 4, 34, 15, 27};
    if (wearer == Virevidozure)
        return 152;
    const auto position = static_cast<std::size_t>(wearer);
    // A negative enum value becomes a huge position in the cast, so it fails the bound check and
    // gets 166, as do characters past the end of the table.
    return position < std::size(reusedLines) ? reusedLines[position] : 166;
}

std::optional<int> OutfitToken(const OutfitModel& outfit, GirlName wearer)
{
    static constexpr std::pair<std::string_view, int> reactions[]{
        {"Birthday Suit", 115},        {"Boxers", 118},          {"Spooky Outfit", 125},
        {"Butler Outfit", 126},        {"Kigurumi Outfit", 140}, {"Masquerade Outfit", 141},
        {"Summer Outfit", 142},        {"RPG Outfit", 143},      {"Kimono Outfit", 144},
        {"Emo/Goth Outfit", 145},      {"Pirate Outfit", 146},   {"Glam Rock Outfit", 147},
        {"After Wedding Outfit", 148}, {"Drag Outfit", 149},     {"Fox Form", 165}};
    // Depends on the wearer too. On anyone else this outfit has no reaction, and the caller goes
    // on to the love level.
    if (outfit.Name == "Dog Form" && wearer == Virevidozure)
        return 5;
    if (outfit.Name == "Hybrid Form")
        return HybridFormToken(wearer);
    for (const auto& [name, token] : reactions)
        if (outfit.Name == name)
            return token;
    return std::nullopt;
}

} // namespace

int BoyModel::TalkToken(int level, const OutfitModel* clothing) const
{
    // Levels from MaxLover up leave here, which keeps the index into the nine bands below in
    // range.
    if (level >= LoveLevel::MaxLover)
        return InBirthdaySuit(clothing) ? BirthdaySuitTalk.PickFor(GirlName) : LoverTalk.PickInUniverseFor(GirlName);

    // One entry for each level from 0 to 8: level 4 gives CrushTalk, tokens 17 to 24. Negative
    // levels count as 0.
    static const Band* const bands[]{&AdversaryTalk, &AcquaintanceTalk, &AcquaintanceTalk, &FriendTalk,   &CrushTalk,
                                     &CrushTalk,     &CrushTalk,        &BoyfriendTalk,    &BoyfriendTalk};
    return bands[std::max(0, level)]->PickInUniverseFor(GirlName);
}

int BoyModel::PopupToken(int level, const OutfitModel* clothing) const
{
    if (InBirthdaySuit(clothing))
        return BirthdaySuitGreetings.PickFor(GirlName);
    // Each level up to Lover has its own greeting, so level 3 gives 36. The cap makes a level
    // between Lover and MaxLover reuse the one for Lover.
    if (level <= LoveLevel::MaxLover)
        return FirstGreeting + std::min<int>(level, LoveLevel::Lover);
    return Universe::Rules().HasOwnLines ? EndlessGreetings.PickFor(GirlName) : EndlessGreetings.Shared.front();
}

int BoyModel::KitsuneToken(heartwick::GirlName previousGirl) const
{
    // Zud answers from the first set after Zedo; everyone else does so after Zud. Any other
    // predecessor leads to the second set.
    const bool afterFirstSibling = previousGirl == (GirlName == Zud ? Zedo : Zud);
    return (afterFirstSibling ? KitsuneResponseTokensA : KitsuneResponseTokensB).Pick();
}

int BoyModel::ZoruToken() const
{
    return GreetingsAfterZoru.PickFor(GirlName);
}

int BoyModel::TickleToken(int level, const OutfitModel* clothing) const
{
    if (InBirthdaySuit(clothing))
        return BirthdaySuitPokes.Pick();
    if (level < LoveLevel::Awkward_Besties)
        return 42;
    if (level < LoveLevel::Boyfriend)
        return 43;
    // Stands before the MaxLover check, so without own lines every level from Boyfriend up gets 88
    // and never 44.
    if (!Universe::Rules().HasOwnLines)
        return EndlessPokes.Shared.front();
    return level <= LoveLevel::MaxLover ? 44 : EndlessPokes.Pick();
}

int BoyModel::GiftToken(int level, const OutfitModel* clothing, heartwick::GirlName girlName) const
{
    static constexpr int thanksByLevel[]{45, 46, 46, 46, 47, 48, 48, 49, 49, 50};
    // A reaction to the outfit wins over the level. It is looked up for the girlName argument, not
    // for this model's own GirlName.
    if (const auto token = clothing ? OutfitToken(*clothing, girlName) : std::nullopt)
        return *token;
    // The table has ten entries because MaxLover itself is still looked up in it.
    if (level <= LoveLevel::MaxLover)
        return thanksByLevel[std::max(0, level)];
    return Universe::Rules().HasOwnLines ? EndlessThanks.Pick() : EndlessThanks.Shared.front();
}

int BoyModel::DateToken(short dateId, int level) const
{
    // Each of the first four dates has an early line and, right after it, a fonder one.
    static constexpr int earlyLines[]{57, 51, 53, 55};
    if (dateId < 1 || dateId > std::ssize(earlyLines))
        return 59;
    const bool fond = Universe::Rules().HasOwnLines && level >= LoveLevel::Awkward_Besties;
    // Ids count from 1, so date 2 gives 51, or 52 when fond.
    return earlyLines[dateId - 1] + (fond ? 1 : 0);
}

int BoyModel::UpgradeToken(int level) const
{
    // Each level-up takes two tokens, hence the factor: level 3 gives 66, and its second line is
    // 67.
    return level < LoveLevel::MaxLover ? FirstUpgrade + 2 * level : EndlessUpgrade;
}

} // namespace heartwick
