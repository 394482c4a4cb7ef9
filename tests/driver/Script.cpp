/*
 * Turns a script's text into a flat list of commands, each with the place it was written. Append
 * splits the text into lines and each line into words, and hands an include to Include, which
 * calls Append again on the included text with the same list, so order is kept.
 */
#include "driver/Script.h"

#include "core/Prelude.h"
#include "engine/storage/Files.h"

namespace heartwick
{

namespace
{

namespace fs = std::filesystem;

// Bounds the recursion, so a script that includes itself ends in an error and not in a stack
// overflow.
constexpr int DeepestInclude = 16;

// Takes a quoted word off the front. Other backslashes stay, for regular expressions.
std::string TakeQuoted(std::string_view& rest, const std::string& where)
{
    std::string word;
    for (std::size_t i = 1; i < rest.size(); ++i)
    {
        if (rest[i] == '"')
        {
            rest.remove_prefix(i + 1);
            return word;
        }
        // Only \n and \" are escapes, and the index then skips their second character. In "\d+"
        // the backslash is kept, as the regular expression needs it.
        const std::string_view pair = rest.substr(i, 2);
        const bool isEscape = pair == "\\n" || pair == "\\\"";
        word += pair == "\\n" ? '\n' : rest[i + isEscape];
        i += isEscape;
    }
    throw std::runtime_error(where + "\n  a quote is not closed");
}

std::vector<std::string> SplitWords(std::string_view rest, const std::string& where)
{
    std::vector<std::string> words;
    // A # starts a comment only where a word would begin, so a#b stays one word.
    while (!(rest = Trim(rest)).empty() && !rest.starts_with('#'))
    {
        if (rest.starts_with('"'))
        {
            words.push_back(TakeQuoted(rest, where));
            continue;
        }
        // Without a space or tab ahead, find_first_of gives npos and substr takes all that is
        // left.
        words.emplace_back(rest.substr(0, rest.find_first_of(" \t")));
        rest.remove_prefix(words.back().size());
    }
    return words;
}

void Append(std::vector<ScriptLine>& lines, std::string_view text, const fs::path& file, int depth);

void Include(std::vector<ScriptLine>& lines, const ScriptLine& line, const fs::path& from, int depth)
{
    // The shared folder is found from the running program's own path, not from the working
    // directory.
    const fs::path shared = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "playthroughs";
    if (line.Words.size() == 2 && depth < DeepestInclude)
        for (const fs::path& folder : {from.parent_path(), shared})
            if (const auto text = ReadFile(folder / line.Words[1]))
                return Append(lines, *text, folder / line.Words[1], depth + 1);
    throw std::runtime_error(line.Where + "\n  there is no such script, or it includes itself");
}

void Append(std::vector<ScriptLine>& lines, std::string_view text, const fs::path& file, int depth)
{
    int number = 0;
    for (const std::string& written : Split(text, '\n'))
    {
        // The number grows before blank lines are skipped, so it matches the line in the file.
        ScriptLine line{.Where = fmt::format("{}:{}: {}", file.string(), ++number, Trim(written))};
        line.Words = SplitWords(written, line.Where);
        // Commands thus have at least one word, and callers may read Words[0] unchecked.
        if (line.Words.empty())
            continue;
        if (line.Words[0] == "include")
            Include(lines, line, file, depth);
        else
            lines.push_back(std::move(line));
    }
}

} // namespace

std::vector<ScriptLine> ReadScript(std::string_view text, const fs::path& file)
{
    std::vector<ScriptLine> lines;
    Append(lines, text, file, 0);
    return lines;
}

} // namespace heartwick
