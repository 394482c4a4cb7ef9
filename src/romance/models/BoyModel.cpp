/*
 * Builds a character's model from its table rows and its dialogue sheet. The first row gives name
 * and id, and every row may also carry one setting as a key and value beside its level data. The
 * constructor reads the settings first, since they tune the generated levels and decide how voice
 * clips are named, then builds the levels and finally reads the dialogue. Malformed input is
 * logged, and the fields concerned keep their defaults or a fallback.
 */
#include "romance/models/BoyModel.h"

#include "core/data/EventData.h"
#include "core/data/LocalizationToken.h"
#include "core/data/ModelLookup.h"
#include "core/data/Universe.h"
#include "core/hub/Utilities.h"
#include "romance/character/Girl.h"
#include "romance/models/EndlessLevels.h"

namespace heartwick
{
namespace
{

constexpr std::size_t BoyCellCount = 17;
constexpr std::size_t KeyCell = 2;
constexpr std::size_t ValueCell = 3;

std::optional<GirlType> TypeOfKey(std::string_view key)
{
    static constexpr std::pair<std::string_view, GirlType> types[]{
        {"Core", GirlType::Core},       {"DLC", GirlType::DLC}, {"LTE", GirlType::LTE},
        {"KITSUNE", GirlType::Kitsune}, {"PES", GirlType::PES}, {"VIREVIDOZURE", GirlType::Virevidozure}};
    for (const auto& [name, type] : types)
        if (name == key)
            return type;
    return std::nullopt;
}

Color ColorFromText(const std::string& text)
{
    const Row parts = Split(text, ',');
    // Exactly three channels are expected; other counts give opaque white. "255,51,0" becomes (1,
    // 0.2, 0, 1).
    if (parts.size() != 3)
    {
        Log::Error("Failed to read color {}", text);
        return {1, 1, 1, 1};
    }
    const auto channel = [&parts](std::size_t index) { return NumberCell<float>(parts, index) / 255; };
    return {channel(0), channel(1), channel(2), 1};
}

// The cell holds one set of offsets, or two of which the second is ours.
std::array<int, 5> GetPlatformSpecificOffsets(const std::string& text)
{
    const Row parts = Split(text, ',');
    std::array<int, 5> offsets{};
    // With five numbers reading starts at the first; with ten it starts at the sixth. Offsets for
    // which there is no number stay 0.
    const std::size_t first = parts.size() == offsets.size() ? 0 : offsets.size();
    for (std::size_t i = 0; i < offsets.size() && first + i < parts.size(); ++i)
        offsets[i] = NumberCell<int>(parts, first + i);
    return offsets;
}

// "full,brief", or one factor for both.
VoiceLevel VoiceLevelFromText(const std::string& text)
{
    const Row parts = Split(text, ',');
    if (parts.empty() || parts.size() > 2)
    {
        Log::Error("Failed to read voice level {}", text);
        return {};
    }
    const auto full = NumberCell<float>(parts, 0);
    return {full, parts.size() == 2 ? NumberCell<float>(parts, 1) : full};
}

int FirstEventRewarding(short boyId)
{
    // Events may come in any order, so the lowest matching id is kept; -1 means that no event
    // rewards this character.
    int first = -1;
    for (const EventData& event : Universe::Events)
        if (event.RewardType == EventRewardType::NewGirl && event.RewardBoyID == boyId &&
            (first < 0 || event.EventID < first))
            first = event.EventID;
    return first;
}

} // namespace

BoyModel::BoyModel(const Package& gamedata, const UniverseData& universe, Rows states)
{
    if (states.empty())
        return;
    // BuildLevels takes the first MaxLover rows as a span, so fewer rows must be turned away here.
    // The model then keeps its default values.
    if (states.front().size() < BoyCellCount || states.size() < LoveLevel::MaxLover)
    {
        ReportBadRow(states.front());
        return;
    }
    Name = states.front()[0];
    Id = NumberCell<short>(states.front(), 1);
    GirlName = Utilities::GetGirlFromString(Name);
    // An unknown name is enrolled as a new character in the main universe alone; elsewhere it
    // stays Unknown.
    if (GirlName == GirlName::Unknown && universe.Id == Universe::UNIVERSE_ID_MAIN)
        GirlName = EnrolCharacter(Name, Id);

    EndlessTuning tuning;
    bool givenByPhone = false;
    // The whole table is read before any level is built, because a tuning value may stand in any
    // row. If a key appears twice, the later row wins.
    for (const Row& row : states)
    {
        ReadSetting(universe, row, tuning);
        givenByPhone = givenByPhone || Cell(row, KeyCell) == "MobileEdgeCase";
    }
    // The main universe gives these characters away through their phone conversations, whatever their type says.
    if (!Universe::PES && givenByPhone)
        GirlType = GirlType::MobileEdgeCase;
    // This has to wait until the type is final, as the phone flag above may just have changed it.
    if (IsAnyOf(GirlType, GirlType::LTE | GirlType::MobileEdgeCase))
        LowestEquivalentNewGirlEvent = FirstEventRewarding(Id);

    BuildLevels(universe, states, tuning);

    if (const auto sheet = gamedata.LoadText(Name))
        ReadDialogue(ReadTable(*sheet));
    else
        Log::Error("There was no text sheet for {}", Name);
}

// This list has to stay in step with the keys that ReadSetting and the constructor handle: a key
// added there but not here would be reported as unknown by this function.
bool BoyModel::KnowsSetting(std::string_view key)
{
    static constexpr std::string_view others[]{
        "UnlockHobby",  "UnlockLevel",    "UnlockBoy",        "Color",        "IntroColor",
        "DateOffsets",  "OutfitType",     "PortraitOffset",   "VoiceLevel",   "GiftsFromStrangers",
        "ClipsByToken", "MobileEdgeCase", "PrestigePerLevel", "EndlessHeart", "GiftXOffset",
        "GiftXDiv",     "DateMultiplier", "UnlockText"};
    return TypeOfKey(key) || std::ranges::find(others, key) != std::end(others);
}

void BoyModel::ReadSetting(const UniverseData& universe, const Row& row, EndlessTuning& tuning)
{
    const std::string& key = Cell(row, KeyCell);
    const std::string& value = Cell(row, ValueCell);

    // A key that names no type leaves the type as it was, so the other settings do not reset it.
    GirlType = TypeOfKey(key).value_or(GirlType);
    // "LTE" does double duty: the line above takes it as the type, and its value is the phone id.
    if (key == "LTE")
        PhoneId = NumberCell<int>(row, ValueCell);
    else if (key == "UnlockHobby" && !value.empty())
    {
        // A hobby name that is not found leaves UnlockHobby unchanged.
        if (const HobbyModel* hobby = LastNamed(universe.Hobbies, value))
            UnlockHobby = hobby;
    }
    else if (key == "UnlockLevel" && !value.empty())
        HobbyLevel = NumberCell<int>(row, ValueCell);
    else if (key == "UnlockBoy")
        UnlockBoy = Utilities::GetGirlFromString(value);
    else if (key == "Color")
        TextColor = ColorFromText(value);
    else if (key == "IntroColor")
        IntroColor = ColorFromText(value);
    else if (key == "DateOffsets")
        DateOffsets = GetPlatformSpecificOffsets(value);
    else if (key == "PortraitOffset")
        PortraitOffset = NumberCell<float>(row, ValueCell);
    else if (key == "VoiceLevel")
        Voice = VoiceLevelFromText(value);
    else if (key == "GiftsFromStrangers")
        TakesGiftsFromStrangers = true;
    else if (key == "ClipsByToken")
        ClipsByToken = true;
    else if (key == "OutfitType")
        PesOutfitKey = value;
    else if (key == "UnlockText")
    {
        // The value is a localization key. Its English text is stored together with the key in
        // lower case; an unknown key is logged and leaves the text unset.
        if (const LocalizationToken* line = Universe::Localizations.Find(value))
            UnlockText = LocalizationContext(line->English, ToLower(value));
        else
            Log::Error("{} has no line {} to tell how he is won", Name, value);
    }
    else if (key == "PrestigePerLevel")
        PrestigePerLevel = NumberCell<float>(row, ValueCell);
    else if (key == "EndlessHeart")
        tuning.Hearts = NumberCell<double>(row, ValueCell);
    else if (key == "GiftXOffset")
        tuning.GiftXOffset = NumberCell<double>(row, ValueCell);
    else if (key == "GiftXDiv")
        tuning.GiftXDiv = NumberCell<double>(row, ValueCell);
    else if (key == "DateMultiplier")
        tuning.DateMultiplier = NumberCell<int>(row, ValueCell);
}

void BoyModel::BuildLevels(const UniverseData& universe, Rows states, const EndlessTuning& tuning)
{
    // The row's position becomes the level's index, so the order of the rows matters.
    for (const Row& row : states.first(LoveLevel::MaxLover))
        Levels.emplace_back(universe, row);
    // The generator is given the levels read so far and appends to the same list, so it must come
    // after the loop. The "pes" universe has no generated levels.
    if (universe.Id != "pes")
        EndlessLevels(universe, Id, tuning, Levels).GenerateUpTo(Girl::MaxLevel());
    // The list ends up with MaxLevel() + 1 entries, so love values from 0 to the maximum can index
    // it directly. Missing levels become empty ones and surplus ones are dropped.
    Levels.resize(static_cast<std::size_t>(Girl::MaxLevel()) + 1);
}

void BoyModel::ReadDialogue(const Table& sheet)
{
    constexpr std::size_t TokenCell = 2;
    constexpr std::size_t LineCell = 3;
    constexpr std::size_t VoiceCell = 4;
    for (const Row& row : sheet)
    {
        // Rows whose third cell is no number, such as a heading, are skipped without a message.
        const auto token = row.size() > TokenCell ? ParseNumber<int>(row[TokenCell]) : std::nullopt;
        if (!token)
            continue;
        // The token indexes fixed arrays directly below, so it must lie between 0 and TokenCount -
        // 1.
        if (*token < 0 || *token >= TokenCount)
        {
            Log::Error("Text ID {0} was out of range of array Text[{2}] in {1}.", *token, Name, TokenCount);
            continue;
        }
        if (row.size() <= LineCell)
        {
            Log::Error("{0} {1}: {2}", Name, *token, "the row has no line");
            continue;
        }
        // When a token occurs twice, the later row replaces the line.
        const auto index = static_cast<std::size_t>(*token);
        Text[index] = row[LineCell];
        // With ClipsByToken set, the clip is named by the token itself, but the row must still
        // reach the voice cell to get one.
        if (row.size() > VoiceCell)
            VoiceId[index] = row[ClipsByToken ? TokenCell : VoiceCell];
    }
}

const BoyModel* MainUniverseModel(heartwick::GirlName name)
{
    // Unknown has no id to look up, so it gives null right away; callers must expect null.
    return name == GirlName::Unknown ? nullptr : Universe::MainUniverse.Boys.Find(BoyIdOf(name));
}

const BoyModel::BoyLevel& BoyModel::Level(int love) const
{
    static const BoyLevel missing;
    // A negative love turns into a huge index here, so the one comparison below catches both ends
    // of the range. The empty level returned then is static, which keeps the reference valid.
    const auto index = static_cast<std::size_t>(love);
    return index < Levels.size() ? Levels[index] : missing;
}

} // namespace heartwick
