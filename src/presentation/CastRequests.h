#pragma once

#include "core/Prelude.h"
#include "core/data/GirlName.h"
#include "core/data/GirlType.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace heartwick
{

// What the texts, sounds and screens ask of the courted characters, which lie above them. The characters answer once
// the game has registered them (romance/CastAnswers.cpp); until then nobody is courted, on screen or unlocked.
struct CastRequests
{
    // His English name in the main universe, which names him in a parallel event too; none for a name the tables lack.
    static inline std::function<std::optional<std::string>(GirlName)> MainName = [](GirlName) {
        return std::optional<std::string>{};
    };
    // The character whose screen is up, if any.
    static inline std::function<std::optional<GirlName>()> Current = [] { return std::optional<GirlName>{}; };
    // Whether the character with this id, counted from 1, is unlocked.
    static inline std::function<bool(int)> IsUnlocked = [](int) { return false; };
    // The characters below this node that the player has unlocked.
    static inline std::function<std::vector<GirlName>(const Node&)> UnlockedUnder = [](const Node&) {
        return std::vector<GirlName>{};
    };
    // Whether the universe that is played courts him, and as what.
    static inline std::function<bool(GirlName)> IsCourted = [](GirlName) { return false; };
    static inline std::function<GirlType(GirlName)> TypeOf = [](GirlName) { return GirlType::Core; };
    // How loud his clips play beside the others', with his full voices or with his short set of sounds.
    static inline std::function<float(GirlName, bool)> VoiceVolume = [](GirlName, bool full) {
        return full ? 0.5f : 0.4f;
    };
    // The character whom an entry of the character list shows, if any.
    static inline std::function<std::optional<GirlName>(const Node&)> ListedBy = [](const Node&) {
        return std::optional<GirlName>{};
    };
    // What unlocks him, in the selected language; empty when nothing need be shown.
    static inline std::function<std::string(GirlName)> UnlockRequirement = [](GirlName) { return std::string{}; };
    // Whether the characters' screen is showing.
    static inline std::function<bool()> ScreenShowing = [] { return false; };
    // The characters' screen shows again who is chosen, what he asks for and his hearts, in the language that was
    // chosen.
    static inline Event<> Retranslate;
    // The characters' screen shows the chosen character again, or puts away what he offers to do.
    static inline Event<> ShowChosen;
    static inline Event<> HideInteractions;
    // Each character on screen loads his neutral portrait again, after the adult art was switched.
    static inline Event<> ReloadPortraits;
};

} // namespace heartwick
