#pragma once

namespace heartwick
{

class Hands;
struct Move;

// Taps a move into the romance screen. It stops short when a popup gets in the way.
void MakeMove(Hands& hands, const Move& move);

} // namespace heartwick
