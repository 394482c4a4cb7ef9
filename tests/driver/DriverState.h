#pragma once

#include "app/Game.h"
#include "driver/Driver.h"
#include "engine/render/Renderer.h"

namespace heartwick
{

struct Driver::State
{
    std::optional<TemporaryFolder> Folder;
    ErrorLog Log;
    std::vector<std::string> AllowedErrors;
    std::vector<std::string> Requests;
    std::optional<Game> Running;
    std::optional<Renderer> Drawing;
    bool Closed = false;
};

// Whether a regular expression matches anywhere in a text.
bool MatchesPattern(const std::string& text, const std::string& pattern);

} // namespace heartwick
