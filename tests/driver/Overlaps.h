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
// the button's own. Nor is anything that lies wholly on the face of a button drawn before it (a line on a card that
// is tapped as a whole, a dialog on a backdrop that closes it), nor an overlap that a later node, such as a popup's
// shade, hides.
std::vector<std::pair<Ref<Node>, Ref<Node>>> FindOverlaps(const Node& within);

} // namespace heartwick
