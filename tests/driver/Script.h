#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace heartwick
{

// One command of a playthrough.
struct ScriptLine
{
    std::vector<std::string> Words;
    // "file:line: the line as written"
    std::string Where;
};

// Splits a script into commands, with those of its includes in their place. An include is looked for beside the
// script, then in tests/playthroughs. Throws, naming the line, on an open quote or a missing file.
std::vector<ScriptLine> ReadScript(std::string_view text, const std::filesystem::path& file);

} // namespace heartwick
