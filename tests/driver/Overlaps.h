#pragma once

#include "core/Prelude.h"

#include <utility>
#include <vector>

namespace heartwick
{

// Two things that a player reads or taps, shown within a node, of which one stands on the other: text on text, a
// button on text, or a button on a button. The first is the one drawn first.
//
// Only what is seen counts: a node that is active, not clear, and not clipped away, and of a label only where its
// letters are. A node is not compared with its own ancestors, so a badge placed on a button's corner as its child is
// the button's own, nor with what is drawn on another layer, as a toast is. Nor is a thing that lies on the face of a
// button drawn before it (a line on a card that is tapped as a whole, a small button on it, a dialog on a backdrop
// that closes it, a button at the side of a picture that is tapped too), nor one that a button drawn after it holds
// whole when that spans the screen (a popup's shade that closes it) or, over text, is far larger (a catcher of taps),
// nor an overlap that another picture drawn over it hides, such as a popup's card.
std::vector<std::pair<Ref<Node>, Ref<Node>>> FindOverlaps(const Node& within);

} // namespace heartwick
