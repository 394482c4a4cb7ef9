#pragma once

namespace heartwick
{

class GameState;

// Opens the packs of the event in force that the back-end's inventory holds, each once inside its event: the starter
// pack's mark is its permanent boost, and the finish pack's that every job and hobby is gilded.
void ApplyEventPacks(GameState& hub);

} // namespace heartwick
