#pragma once

#include "engine/base/Object.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace engine
{

class Node;
struct Element;

// The nodes of "scenes/<name>.xml" with all that it includes, read and ready to build. Reading comes first and throws
// `UnreadableScene` when a file of it is missing or not well-formed, so that a load which can't be done is refused
// before the scene that shows goes.
class SceneFile
{
public:
    explicit SceneFile(const std::string& name);
    ~SceneFile();
    SceneFile(const SceneFile&) = delete;
    SceneFile& operator=(const SceneFile&) = delete;

    // Adds the nodes to a parent, once. What else is wrong in them is logged with its line and left out.
    void Build(Node& parent);

private:
    std::unique_ptr<Element> scene;
};

// Reads and builds at once.
void BuildSceneFile(const std::string& name, Node& parent);
// The same for the text of one <Node> element. Throws when that is not well-formed.
Node& BuildNode(const std::string& xml, Node& parent);

// Builds the nodes of "scenes/<name>.xml" under a parent a piece at a time, so that no frame has to wait for all of
// them, and without activating any. It expands the file as it goes, and ends with what `BuildSceneFile` makes; a step
// that meets a file that can't be read throws as `SceneFile` does.
class HeldSceneBuild
{
public:
    HeldSceneBuild(std::string name, Node& parent);
    ~HeldSceneBuild();
    HeldSceneBuild(const HeldSceneBuild&) = delete;
    HeldSceneBuild& operator=(const HeldSceneBuild&) = delete;

    // Builds until the time is up, taking at least one piece. True once all is built.
    bool Step(std::chrono::steady_clock::time_point until);
    bool Done() const;
    const std::string& Name() const { return name; }
    std::vector<Ref<Node>> Roots() const;
    // The roots that the file marks as active.
    std::vector<Ref<Node>> ActiveRoots() const;

private:
    struct State;
    std::string name;
    std::unique_ptr<State> state;
};

} // namespace engine
