/*
 * Finds the built-in clip name for a sound by searching one table. The two public functions share
 * that search and differ only in the use they ask for, so a sound can be open to playing, to
 * handing out, or to both.
 */
#include "presentation/sound/AudioFile.h"

#include <array>

namespace heartwick
{
namespace
{

// Says which look-up may see a row: PlayedClipName, SharedClipName or both.
enum class Reach
{
    Both,
    PlayedOnly,
    SharedOnly
};

struct Effect
{
    AudioFile file;
    std::string_view clip;
    // A row that names no reach is open to both look-ups.
    Reach reach = Reach::Both;
};

using enum AudioFile;

// The music's values are not here: its clips come from packages.
constexpr auto Effects = std::to_array<Effect>({
    {ClickButton, "clickbutton"},
    {Click2, "click2"},
    {Coins, "coins"},
    {GirlUnlock, "girlfullunlock"},
    {Hearts, "hearts1"},
    {HoverSelect, "hoverselect"},
    {LevelUp, "levelup"},
    {NotEnoughTime, "notenoughtime"},
    {Poke, "poke"},
    {QPArrives, "qparrives"},
    {QPLeaves, "qpleaves"},
    {Talk, "talkbutton"},
    {Tickle, "tickle"},
    {TimeBlock, "timeblockadded"},
    {HoverSelect3A, "hoverselect3a"},
    {HoverSelect06, "hoverselect06"},
    {Clicky00, "clicky00"},
    {BadReaction, "badreaction"},
    {Unlock00, "unlock00"},
    {ClickDrip, "clickdrip"},
    {Arrow1, "arrow01", Reach::PlayedOnly},
    {ClickOrSelect00, "clickorselect00", Reach::PlayedOnly},
    {ClickOrSelect01, "clickorselect01", Reach::PlayedOnly},
    {ClickOrSelect02, "clickorselect02", Reach::PlayedOnly},
    {Reset, "reset", Reach::PlayedOnly},
    {PhoneBubble, "phonebubble"},
    {PhoneVibrate, "phonevibrate"},
    {Select, "select"},
    {PhoneRing, "phonering", Reach::SharedOnly},
    {Purchase, "purchase", Reach::SharedOnly},
    {Clicky03A, "clicky03a", Reach::SharedOnly},
    {OKButton, "okbutton", Reach::SharedOnly},
    {CashMachine, "cashmachine"},
});

// Coins gives "coins" for either use. Arrow1 gives "arrow01" when played, but its row does not
// match SharedOnly, so the search runs to the end.
std::string_view ClipName(AudioFile file, Reach use)
{
    for (const Effect& effect : Effects)
        if (effect.file == file && (effect.reach == Reach::Both || effect.reach == use))
            return effect.clip;
    // Reached by values without a row, such as MusicIntro, and by a use that the row excludes.
    // Audio turns the empty name into a null clip, which PlayOnce ignores.
    return {};
}

} // namespace

std::string_view PlayedClipName(AudioFile file)
{
    return ClipName(file, Reach::PlayedOnly);
}

std::string_view SharedClipName(AudioFile file)
{
    return ClipName(file, Reach::SharedOnly);
}

} // namespace heartwick
