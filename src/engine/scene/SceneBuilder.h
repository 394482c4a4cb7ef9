#pragma once

#include <string>
#include <vector>

namespace engine
{

class Node;

// Adds the nodes of "scenes/<name>.xml" to a parent. What is wrong in it is logged with its line and left out.
void BuildSceneFile(const std::string& name, Node& parent);
// Builds the scene's nodes without activating any, and gives the roots that its file marks as active.
std::vector<Node*> BuildSceneFileHeld(const std::string& name, Node& parent);
// The same for the text of one <Node> element. Throws when that is not well-formed.
Node& BuildNode(const std::string& xml, Node& parent);

} // namespace engine
