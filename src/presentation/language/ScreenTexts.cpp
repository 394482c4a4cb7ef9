/*
 * Refreshes main scene texts that have to be rebuilt by code when the language changes. UpdateUI
 * fills in the two gilding notes and then the shared label strings, which are plain copies and go
 * stale until it runs again. UpdateGirlNames walks the character list and rewrites each name and
 * unlock requirement, laying the name out to suit the language.
 */
#include "presentation/language/ScreenTexts.h"

#include "core/data/Universe.h"
#include "core/format/Text.h"
#include "core/hub/GameState.h"
#include "presentation/CastRequests.h"
#include "presentation/language/TextBuilders.h"
#include "presentation/language/Translations.h"

namespace heartwick::Translations
{

// These English values stand until UpdateUI first runs. They have no {0}, while some of the
// translated ones do, so code that shows a total has to cope with both forms.
std::string statsTransTime = "Time Blocks:";
std::string statsTransMoney = "Total Money Earned:";
std::string statsTransGirls = "Boys Met:";
std::string statsTransJobs = "Jobs Unlocked:";
std::string statsTransHobbies = "Hobbies Learned:";
std::string statsTransHearts = "Hearts Earned:";
std::string statsTransDates = "Dates Taken:";
std::string statsTransGifts = "Gifts Given:";
std::string statsTransResetBoost = "Reset Boost";
std::string statsTransBonusAdd = "Bonus Add:";

namespace
{

// Jobs and hobbies are gilded on the same terms, the universe's.
void ShowGildingNote(Label& note, const std::string& pattern)
{
    const UniverseRules& rules = Universe::Rules();
    const auto cost = static_cast<short>(rules.GildCost);
    const auto multiplier = static_cast<short>(rules.GildMultiplier);
    // The cost goes into {0} first, then the "x8" written in the pattern gives way to the real
    // factor: with a multiplier of 10, "x8 Faster" becomes "x10 Faster". A translation has to keep
    // "x8" literally for this to work.
    note.SetText(ReplaceAll(Format(pattern, cost), "x8", Format("x{0}", multiplier)));
}

void TranslateStatsLabels()
{
    statsTransTime = GetTranslation("uielement_215", "Time Blocks: {0}");
    statsTransMoney = GetTranslation("uielement_602", "Money Earned: {0}");
    statsTransGirls = GetTranslation("uielement_146", "Boys Met: {0}");
    // The colon is not part of this translated text, so it is added here.
    statsTransJobs = GetTranslation("uielement_603", "Jobs Unlocked") + ": ";
    statsTransHobbies = GetTranslation("uielement_604", "Hobbies Learned:");
    statsTransHearts = GetTranslation("uielement_605", "Hearts Earned:");
    statsTransDates = GetTranslation("uielement_152", "Dates Taken: {0}");
    statsTransGifts = GetTranslation("uielement_151", "Gifts Given: {0}");
    statsTransResetBoost = GetTranslation("uielement_574", "Reset Boost");
    statsTransBonusAdd = GetTranslation("uielement_606", "Bonus Add");
}

// One character a line, with the long-vowel mark standing upright.
std::string AsColumn(std::string_view text)
{
    std::string column;
    for (const char byte : text)
    {
        // In UTF-8 the bytes after the first of a character have the form 10xxxxxx. "ロー" is E3 83
        // AD E3 83 BC, so a line break goes in only before the second E3, and no character is cut
        // apart. The mask gives the same result whether char is signed or not.
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        if (!column.empty() && !continuesCharacter)
            column += '\n';
        column += byte;
    }
    return ReplaceAll(column, "ー", "|");
}

// The name runs down the side of the entry: turned, or in Japanese as an upright column.
void ShowName(Label& label, GirlName girl)
{
    // This one character has a fixed name that skips the translation table.
    const std::string name = girl == GirlName::Virevidozure ? "MERRY" : ToUpper(TranslateBoyName(girl));
    const bool upright = SelectedLanguage() == Language::Japanese;
    label.SetText(upright ? AsColumn(name) : name);
    // The turned label gets its long side as width, since the rotation by 90 degrees makes that
    // its height on screen. The upright column is tall to begin with.
    label.GetNode().SetSizeDelta(upright ? Vec2{50, 170} : Vec2{150, 50});
    label.GetNode().SetRotation(upright ? 0 : -90);
}

} // namespace

void UpdateUI(Node& rootObject)
{
    ShowGildingNote(rootObject.At<Label>("Jobs/Job Viewer/Gilding FYI/Text 2"),
                    GetTranslation("uielement_197", "<sprite=4> <b>{0}</b>\n<sprite=2> x8 Faster"));
    ShowGildingNote(rootObject.At<Label>("Hobbies/Hobby Viewer/Gilding FYI/Text 2"),
                    GetTranslation("uielement_167", "<sprite=4> <b>{0}</b>\n<sprite=5> x8 Faster"));
    TranslateStatsLabels();
}

void UpdateGirlNames()
{
    // Without a current game state there is no list to relabel.
    if (!GameState::currentState)
        return;
    for (const Ref<Node>& entry : GameState::currentState->At("Girls/Girl List/Scroll View/Content Panel").Children())
    {
        // Nodes in the list that stand for no character are left untouched.
        const auto girl = CastRequests::ListedBy(*entry);
        if (!girl)
            continue;
        ShowName(entry->At<Label>("Name"), *girl);
        entry->At<Label>("Requirement").SetText(CastRequests::UnlockRequirement(*girl));
    }
}

} // namespace heartwick::Translations
