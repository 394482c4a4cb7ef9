#pragma once

#include <string_view>

namespace heartwick
{

// The sounds that the game asks for by name. Event packages store the values.
enum class AudioFile : int
{
    ClickButton,
    Click2,
    Coins,
    GirlUnlock,
    Hearts,
    HoverSelect,
    LevelUp,
    NotEnoughTime,
    Poke,
    QPArrives,
    QPLeaves,
    Talk,
    Tickle,
    TimeBlock,
    HoverSelect3A,
    HoverSelect06,
    Clicky00,
    BadReaction,
    Unlock00,
    ClickDrip,
    Arrow1,
    MusicIntro,
    ClickOrSelect00,
    ClickOrSelect01,
    ClickOrSelect02,
    Reset,
    PhoneBubble,
    PhoneVibrate,
    Select,
    Music1,
    HalloweenMusic,
    XmasMusic,
    None,
    PhoneRing,
    Purchase,
    Clicky03A,
    OKButton,
    CashMachine,
};

// The built-in sound that Audio::PlayOnce plays for the value, and the one that Audio::GetAudioClip hands out.
// Either is empty for some values.
std::string_view PlayedClipName(AudioFile file);
std::string_view SharedClipName(AudioFile file);

} // namespace heartwick
