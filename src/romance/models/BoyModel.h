#pragma once

#include "core/Prelude.h"
#include "core/data/GirlName.h"
#include "core/data/GirlType.h"
#include "core/data/LocalizationContext.h"
#include "core/data/LoveLevel.h"
#include "core/data/Table.h"
#include "engine/storage/Package.h"
#include "romance/requirements/Requirement.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace heartwick
{

struct HobbyModel;
struct OutfitModel;
struct UniverseData;

// The numbers of a character's block that shape his generated levels.
struct EndlessTuning
{
    double Hearts = 0;
    // The centre and the width of the gift curve, in levels.
    double GiftXOffset = 0;
    double GiftXDiv = 0;
    int DateMultiplier = 0;
};

// How loud a character's clips play beside the others', with his full voice package and with his short set of sounds.
struct VoiceLevel
{
    float Full = 0.5f;
    float Brief = 0.4f;

    bool operator==(const VoiceLevel&) const = default;
};

// Everything fixed about one courted character: his block of the "Boys" table and his dialogue sheet.
// A rejected block leaves Id 0.
class BoyModel
{
public:
    struct BoyRequirement
    {
        Requirement::RequirementType RequirementType{};
        // The hobby, job, date, gift, character or resource that is meant; 0 where the kind needs none.
        short Id = 0;
        std::int64_t Quantity = 0;

        bool operator==(const BoyRequirement&) const = default;
    };

    // What it takes to rise from one love level to the next. The hearts always come first.
    struct BoyLevel
    {
        BoyLevel() = default;
        BoyLevel(short level, std::vector<BoyRequirement> requirements);
        BoyLevel(const UniverseData& universe, const Row& row);

        // Finds what a table means by a requirement's name. An unknown name gives an empty Skill requirement.
        static BoyRequirement BuildRequirement(const UniverseData& universe, std::string_view requirement,
                                               std::int64_t quantity);

        short Level = 0;
        std::vector<BoyRequirement> Requirements;
    };

    // A line of dialogue is addressed by its token, a number below this.
    static constexpr int TokenCount = 167;

    BoyModel() = default;
    BoyModel(const Package& gamedata, const UniverseData& universe, Rows states);

    // Whether the Key column may hold this; a block is read without the others.
    static bool KnowsSetting(std::string_view key);

    // A level that the character does not have is empty.
    const BoyLevel& Level(int love) const;
    const std::vector<BoyLevel>& GetLevels() const { return Levels; }

    // Takes the lines and the clip names from a dialogue sheet.
    void ReadDialogue(const Table& sheet);

    // These choose the line for each occasion. `clothing` is the outfit worn, or null.
    int TalkToken(int level, const OutfitModel* clothing) const;
    int PopupToken(int level, const OutfitModel* clothing) const;
    int KitsuneToken(heartwick::GirlName previousGirl) const;
    int ZoruToken() const;
    int TickleToken(int level, const OutfitModel* clothing) const;
    int GiftToken(int level, const OutfitModel* clothing, heartwick::GirlName girlName) const;
    int DateToken(short dateId, int level) const;
    // The first of the two lines of a level-up.
    int UpgradeToken(int level) const;

    short Id = 0;
    std::string Name;
    heartwick::GirlName GirlName = heartwick::GirlName::Unknown;
    heartwick::GirlType GirlType = heartwick::GirlType::None;
    std::vector<BoyLevel> Levels;
    float PrestigePerLevel = 0;

    const HobbyModel* UnlockHobby = nullptr;
    int HobbyLevel = 0;
    heartwick::GirlName UnlockBoy = heartwick::GirlName::Unknown;
    int PhoneId = 0;
    // The first limited-time event that rewards him, or -1.
    int LowestEquivalentNewGirlEvent = -1;

    std::array<std::string, TokenCount> Text;
    std::array<std::string, TokenCount> VoiceId;
    // His name in the list and on his card; black where his block has none.
    Color TextColor = Color::Black();
    Color IntroColor;

    std::string PesOutfitKey = "None";
    // What his row in the list says of how an event's character is won, from a line of the localisations.
    LocalizationContext UnlockText;
    // How far each of his five date pictures is moved, where his block says.
    std::optional<std::array<int, 5>> DateOffsets;
    // How much further right than the others his portrait stands.
    float PortraitOffset = 0;
    VoiceLevel Voice;
    // He accepts gifts before he is a friend.
    bool TakesGiftsFromStrangers = false;
    // His voice clips are named after their tokens rather than in the sheet's clip column.
    bool ClipsByToken = false;

private:
    void ReadSetting(const UniverseData& universe, const Row& row, EndlessTuning& tuning);
    void BuildLevels(const UniverseData& universe, Rows states, const EndlessTuning& tuning);
};

// The character's block in the main universe, which gives him his looks and his voice in a parallel event too; null
// before the tables are loaded, or for a name they lack.
const BoyModel* MainUniverseModel(heartwick::GirlName name);

} // namespace heartwick
