/*
 * Splits translation files into lines and stores what follows a line's first space under the key
 * before it. Both loaders fill the same map but differ on a key that is already there: Load
 * overwrites it, AddMissing leaves it. The placeholder check does not use the table; it compares
 * two texts as sets, so order and repeats don't count.
 */
#include "core/data/TranslationTable.h"

#include "core/Prelude.h"

#include <set>

namespace heartwick
{
namespace
{

std::vector<std::string> LinesOf(std::string_view source)
{
    // A mark left in place would become part of the first line's key, and lookups of that key
    // would miss.
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (source.starts_with(ByteOrderMark))
        source.remove_prefix(ByteOrderMark.size());
    std::vector<std::string> lines = Split(source, '\n');
    std::erase_if(lines, [](const std::string& line) { return Trim(line).empty(); });
    return lines;
}

// Every "{...}" of a text, and every brace that belongs to none.
std::set<std::string_view> PlaceholdersOf(std::string_view text)
{
    std::set<std::string_view> placeholders;
    for (std::size_t at = text.find_first_of("{}"); at != text.npos; at = text.find_first_of("{}", at + 1))
    {
        const std::size_t next = text.find_first_of("{}", at + 1);
        // A doubled brace stands for a literal one and is stepped over, so "{{0}}" yields nothing,
        // while "{0" yields a lone "{".
        if (next == at + 1 && text[next] == text[at])
            at = next;
        else if (next != text.npos && text[at] == '{' && text[next] == '}')
        {
            placeholders.insert(text.substr(at, next - at + 1));
            at = next;
        }
        else
            placeholders.insert(text.substr(at, 1));
    }
    return placeholders;
}

} // namespace

void TranslationTable::Load(std::string_view source)
{
    for (const std::string& line : LinesOf(source))
    {
        if (const std::size_t space = line.find(' '); space != line.npos)
            texts[line.substr(0, space)] = Trim(std::string_view(line).substr(space + 1));
        else
            Log::Error("Invalid translation pair:\n{}", line);
    }
}

void TranslationTable::AddMissing(std::string_view source)
{
    for (std::string& line : LinesOf(source))
    {
        // Only the carriage returns of the line ends go; a full trim would also take the blanks
        // that belong to the text.
        while (line.ends_with('\r'))
            line.pop_back();
        if (const std::size_t space = line.find(' '); space != line.npos)
            texts.try_emplace(line.substr(0, space), line.substr(space + 1));
    }
}

const std::string* TranslationTable::Find(std::string_view key) const
{
    const auto found = texts.find(key);
    return found == texts.end() ? nullptr : &found->second;
}

bool HasSamePlaceholders(std::string_view translation, std::string_view english)
{
    return PlaceholdersOf(translation) == PlaceholdersOf(english);
}

} // namespace heartwick
