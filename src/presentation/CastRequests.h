#pragma once

#include "core/Prelude.h"
#include "core/data/GirlName.h"
#include "core/data/GirlType.h"
#include "core/values/Request.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace heartwick
{

// What the texts, sounds and screens ask of the courted characters, which lie above them. The characters answer once
// the game has registered them (romance/CastAnswers.cpp).
struct CastRequests
{
    // His English name in the main universe, which names him in a parallel event too; none for a name the tables lack.
    static inline Request<std::optional<std::string>(GirlName)> MainName{"CastRequests::MainName"};
    // The character whose screen is up, if any.
    static inline Request<std::optional<GirlName>()> Current{"CastRequests::Current"};
    // Whether the character with this id, counted from 1, is unlocked.
    static inline Request<bool(int)> IsUnlocked{"CastRequests::IsUnlocked"};
    // The characters below this node that the player has unlocked.
    static inline Request<std::vector<GirlName>(const Node&)> UnlockedUnder{"CastRequests::UnlockedUnder"};
    // Whether the universe that is played courts him, and as what.
    static inline Request<bool(GirlName)> IsCourted{"CastRequests::IsCourted"};
    static inline Request<GirlType(GirlName)> TypeOf{"CastRequests::TypeOf"};
    // How loud his clips play beside the others', with his full voices or with his short set of sounds.
    static inline Request<float(GirlName, bool)> VoiceVolume{"CastRequests::VoiceVolume"};
    // The character whom an entry of the character list shows, if any.
    static inline Request<std::optional<GirlName>(const Node&)> ListedBy{"CastRequests::ListedBy"};
    // What unlocks him, in the selected language; empty when nothing need be shown.
    static inline Request<std::string(GirlName)> UnlockRequirement{"CastRequests::UnlockRequirement"};
    // Whether the characters' screen is showing.
    static inline Request<bool()> ScreenShowing{"CastRequests::ScreenShowing"};
    // The characters' screen shows again who is chosen, what he asks for and his hearts, in the language that was
    // chosen.
    static inline Request<void()> Retranslate{"CastRequests::Retranslate"};
    // The characters' screen shows the chosen character again, or puts away what he offers to do.
    static inline Request<void()> ShowChosen{"CastRequests::ShowChosen"};
    static inline Request<void()> HideInteractions{"CastRequests::HideInteractions"};
    // Each character on screen loads his neutral portrait again, after the adult art was switched.
    static inline Request<void()> ReloadPortraits{"CastRequests::ReloadPortraits"};
    // The album loads its pin-ups again, as after the adult art was switched.
    static inline Request<void()> ReloadPinups{"CastRequests::ReloadPinups"};
};

} // namespace heartwick
