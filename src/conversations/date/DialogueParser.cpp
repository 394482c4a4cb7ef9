/*
 * Turns the text of a date's script into linked nodes by recursive descent, with tabs for nesting.
 * ScriptReader walks one cursor down the lines: ParseNode takes the leading tags, ParseTexts the
 * lines, and then comes either a jump or ParseResponses, which calls ParseNode again one tab
 * deeper. Labels and jumps are gathered on the way and joined once the whole text is read, so a
 * jump may point forwards or back. A fault in the script is thrown as a DialogueParserException
 * that names the line.
 */
#include "conversations/date/DialogueParser.h"

#include "conversations/date/LineTags.h"
#include "engine/base/Strings.h"

#include <algorithm>
#include <fmt/format.h>

namespace heartwick
{
namespace
{

// The tag names must stay in lower case: ParseMetaTagParts lowers what it reads, and ParseNode
// compares with plain equality.
constexpr std::string_view JumpTag = "jump";
constexpr std::string_view LabelTag = "label";
constexpr std::string_view MultiselectTag = "multiselect";
constexpr std::string_view EndTarget = "END";
constexpr std::string_view ResponseMark = "- ";
// Far deeper than any date is written, and shallow enough that reading a script never runs out of stack.
constexpr int MaxResponseDepth = 50;

// Whether the line is UTF-8 with no control characters but tabs and a carriage return: a damaged or binary file is
// refused rather than shown as lines of junk.
bool IsText(std::string_view line)
{
    for (std::size_t at = 0; at < line.size();)
    {
        const auto lead = static_cast<unsigned char>(line[at]);
        if (lead < 0x80)
        {
            if ((lead < 0x20 && lead != '\t' && lead != '\r') || lead == 0x7F)
                return false;
            ++at;
            continue;
        }
        // The lead byte gives the length of the sequence, and zero marks a byte that can't begin
        // one. For C3 A9 the lead C3 gives 2, A9 passes as a continuation byte, and the scan moves
        // on by two.
        const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                                   : lead >= 0xE0 && lead <= 0xEF ? 3
                                   : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                                  : 0;
        // A sequence cut off by the end of the line is refused before its missing bytes are read.
        if (length == 0 || at + length > line.size())
            return false;
        for (std::size_t next = at + 1; next < at + length; ++next)
            if ((static_cast<unsigned char>(line[next]) & 0xC0) != 0x80)
                return false;
        at += length;
    }
    return true;
}

bool IsBlank(std::string_view line)
{
    return engine::Trim(line).empty();
}

bool IsReserved(std::string_view name)
{
    return engine::EqualsIgnoreCase(name, JumpTag) || engine::EqualsIgnoreCase(name, LabelTag) ||
           engine::EqualsIgnoreCase(name, MultiselectTag);
}

// The text between the braces of a tag line, already trimmed.
std::optional<std::string_view> TagContent(std::string_view trimmed)
{
    // A tag needs at least one character inside, so "{}" is not one and ends up as narration.
    if (trimmed.size() < 3 || trimmed.front() != '{' || trimmed.back() != '}')
        return std::nullopt;
    return trimmed.substr(1, trimmed.size() - 2);
}

// A line that opens a tag and never closes it was meant as one, not as a line to show.
bool IsUnclosedTag(std::string_view trimmed)
{
    // A line such as "{b}Hi" does have a closing brace, so it passes as narration.
    return trimmed.starts_with('{') && trimmed.find('}') == std::string_view::npos;
}

struct Speech
{
    // Both are views into the reader's lines, and are copied when the DialogueText is made.
    std::string_view Name;
    std::string_view Text;
};

std::optional<Speech> SpeechParts(std::string_view trimmed)
{
    if (!trimmed.starts_with('['))
        return std::nullopt;
    // The name is at least one character long, and ends at the first "]: ".
    const std::size_t end = trimmed.find("]: ", 2);
    if (end == std::string_view::npos)
        return std::nullopt;
    // In "[A]: Hi" the mark is found at 2, so the name is the one character from 1 and the text
    // starts at 5. Without the space after the colon there is no match, and the line is narration.
    return Speech{trimmed.substr(1, end - 1), trimmed.substr(end + 3)};
}

struct Jump
{
    DialogueNode* Node;
    std::string Target;
    // 1-based.
    std::size_t Line;
};

// One parse: the lines, the cursor, and what the nodes registered on the way.
class ScriptReader
{
public:
    explicit ScriptReader(std::string_view source) : lines(engine::Split(source, '\n')) {}

    DialogueScript Run()
    {
        // The whole text is checked before any of it is parsed, so a damaged file is reported as
        // such and not as a slip in the grammar.
        if (const auto junk = std::ranges::find_if_not(lines, IsText); junk != lines.end())
            throw DialogueParserException(
                fmt::format("Unreadable characters on line {}", std::distance(lines.begin(), junk) + 1));
        DialogueNode* previous = nullptr;
        // Runs at least once, so even a blank script gets a root and `previous` is set below. Only
        // nodes at the outer level are chained here; for "Hi", "- Yes", "\tGreat", "Bye" the node
        // of "Hi" leads to that of "Bye", and "Great" hangs under the response.
        do
        {
            DialogueNode& node = ParseNode(0);
            if (previous)
                previous->Next = &node;
            else
                script.SetRoot(node);
            previous = &node;
        } while (cursor < lines.size());
        previous->IsTerminal = true;
        // Has to follow the chaining above, because a jump to a label replaces the Next that was
        // set there.
        ResolveJumps();
        // Leaves the reader without its script, so Run is good for one call. The nodes are held by
        // pointer, so their links survive the move.
        return std::move(script);
    }

private:
    struct Tag
    {
        std::string Name;
        std::string Body;
        // 1-based.
        std::size_t Line;
    };

    int Number() const { return static_cast<int>(cursor) + 1; }

    void SkipBlank()
    {
        while (cursor < lines.size() && IsBlank(lines[cursor]))
            ++cursor;
    }

    // Consumes a tag line at exactly this depth, after any blank lines.
    std::optional<Tag> TryParseTag(int depth)
    {
        SkipBlank();
        // Blank lines stay skipped even when no tag is found, but a line that is not a tag is left
        // for the next method to read.
        if (cursor >= lines.size() || DialogueParser::CountTabs(lines[cursor]) != depth)
            return std::nullopt;
        const auto content = TagContent(engine::Trim(lines[cursor]));
        if (!content)
            return std::nullopt;
        auto [name, body] = DialogueParser::ParseMetaTagParts(*content);
        ++cursor;
        // The cursor has just moved past the tag, so as it counts from zero it now equals the
        // tag's 1-based line.
        return Tag{std::move(name), std::move(body), cursor};
    }

    // The tags read for the next line, and where each stands.
    struct Pending
    {
        DialogueText::Metadata Meta;
        std::map<std::string, std::size_t, std::less<>> Lines;
    };

    static void AddMeta(Pending& pending, const Tag& tag)
    {
        // Names arrive in lower case, so two spellings of one name before the same line clash as
        // well.
        if (!pending.Meta.try_emplace(tag.Name, tag.Body).second)
            throw DialogueParserException(fmt::format("Duplicate metadata key {} on line {}", tag.Name, tag.Line));
        pending.Lines.emplace(tag.Name, tag.Line);
    }

    static DialogueText WithLines(DialogueText text, Pending& pending)
    {
        // The exchange empties `pending` as a whole, so the next line starts with no tags from
        // this one.
        text.TagLines = std::move(std::exchange(pending, {}).Lines);
        return text;
    }

    DialogueNode& ParseNode(int depth)
    {
        std::optional<Tag> label;
        std::optional<Tag> multiselect;
        Pending pending;
        while (const std::optional<Tag> tag = TryParseTag(depth))
        {
            if (tag->Name == LabelTag)
                label = tag;
            else if (tag->Name == MultiselectTag)
                multiselect = tag;
            else if (tag->Name == JumpTag)
                throw DialogueParserException(
                    fmt::format("Unexpected reserved meta tag {}, expected {} or {} on line {}", JumpTag, LabelTag,
                                MultiselectTag, tag->Line));
            else
                AddMeta(pending, *tag);
        }

        // Ordinary tags read before the text go along, as they belong to its first line.
        std::vector<DialogueText> texts = ParseTexts(depth, std::move(pending));

        if (const std::optional<Tag> tag = TryParseTag(depth); tag && tag->Name == JumpTag)
        {
            if (multiselect)
                throw DialogueParserException(
                    fmt::format("Multiselect node cannot also contain a jump on line {}", tag->Line));
            DialogueNode& node = script.Add();
            node.Text = std::move(texts);
            Register(label, node);
            // The target is looked up after the last line is read, since its label may stand
            // further down.
            jumps.push_back({&node, tag->Body, tag->Line});
            return node;
        }

        std::vector<DialogueResponse> responses = ParseResponses(depth);
        if (multiselect && (texts.empty() || responses.empty()))
            throw DialogueParserException(
                fmt::format("Multiselect nodes must contain text and responses on line {}", multiselect->Line));
        // Added after its responses, so children come before their parent in the script's storage;
        // this is why Run sets the root itself. Adding more nodes doesn't move this one.
        DialogueNode& node = script.Add();
        node.Text = std::move(texts);
        // Set even when the list is empty; only a node that ends in a jump leaves it absent.
        node.Responses = std::move(responses);
        node.IsMultiselect = multiselect.has_value();
        Register(label, node);
        return node;
    }

    // The current line, trimmed, while it stands at `depth`; nothing once the block ends. A deeper line is a slip in
    // the dialogue's `part` (text or response).
    std::optional<std::string_view> LineAt(int depth, std::string_view part) const
    {
        // The caller must have checked that the cursor is still inside the script.
        const std::string_view line = lines[cursor];
        const int tabs = DialogueParser::CountTabs(line);
        if (tabs < depth)
            return std::nullopt;
        if (tabs > depth)
            throw DialogueParserException(
                fmt::format("Invalid indentation on line {} while parsing dialogue {}", Number(), part));
        return engine::Trim(line);
    }

    std::vector<DialogueText> ParseTexts(int depth, Pending pending)
    {
        std::vector<DialogueText> texts;
        for (SkipBlank(); cursor < lines.size(); SkipBlank())
        {
            const std::optional<std::string_view> next = LineAt(depth, "text");
            if (!next)
                break;
            const std::string_view trimmed = *next;
            if (const auto content = TagContent(trimmed))
            {
                auto [name, body] = DialogueParser::ParseMetaTagParts(*content);
                // Stops with the cursor still on the tag, so that ParseNode can read a jump
                // itself.
                if (IsReserved(name))
                    break;
                AddMeta(pending, {std::move(name), std::move(body), cursor + 1});
                ++cursor;
            }
            else if (const auto speech = SpeechParts(trimmed))
            {
                std::string text(speech->Text);
                // Lines one tab deeper carry the speech on: "[A]: Hello" and then "\tthere" give
                // "Hello there". They are joined whatever they begin with, until a blank line or
                // another depth. Narration has no such form, so a deeper line after it is an
                // error.
                for (++cursor; cursor < lines.size() && !IsBlank(lines[cursor]) &&
                               DialogueParser::CountTabs(lines[cursor]) == depth + 1;
                     ++cursor)
                    text += fmt::format(" {}", engine::Trim(lines[cursor]));
                texts.push_back(WithLines(
                    DialogueText::CharacterText(std::string(speech->Name), std::move(text), std::move(pending.Meta)),
                    pending));
            }
            else if (IsUnclosedTag(trimmed))
                throw DialogueParserException(fmt::format("Unclosed tag on line {}", Number()));
            else
            {
                // Tested before the response mark, so a voiceover that stands before a choice is
                // refused rather than dropped.
                if (pending.Meta.contains(LineTags::Voiceover))
                    throw DialogueParserException(
                        fmt::format("Non-character text cannot contain voiceovers (on line {})", Number()));
                if (trimmed.starts_with(ResponseMark))
                    break;
                texts.push_back(
                    WithLines(DialogueText::ExpositionText(std::string(trimmed), std::move(pending.Meta)), pending));
                ++cursor;
            }
        }
        // Tags after the last line belong to nothing.
        return texts;
    }

    std::vector<DialogueResponse> ParseResponses(int depth)
    {
        std::vector<DialogueResponse> responses;
        for (SkipBlank(); cursor < lines.size(); SkipBlank())
        {
            const std::optional<std::string_view> next = LineAt(depth, "response");
            if (!next)
                break;
            const std::string_view trimmed = *next;
            if (!trimmed.starts_with(ResponseMark))
                break;
            // Outer responses are at depth 0, so 50 levels, 0 to 49, are allowed and the next one
            // is refused before the recursion goes deeper.
            if (depth >= MaxResponseDepth)
                throw DialogueParserException(
                    fmt::format("Responses nested deeper than {} levels on line {}", MaxResponseDepth, Number()));
            std::string text(trimmed.substr(ResponseMark.size()));
            ++cursor;
            // A response with nothing beneath it still gets a node, an empty one, so its Next is
            // not null.
            const DialogueNode& child = ParseNode(depth + 1);
            responses.push_back({std::move(text), &child});
        }
        return responses;
    }

    void Register(const std::optional<Tag>& label, DialogueNode& node)
    {
        if (label && !labels.try_emplace(label->Body, &node).second)
            throw DialogueParserException(fmt::format("Duplicate node label {} on line {}", label->Body, label->Line));
    }

    void ResolveJumps()
    {
        for (const auto& [node, target, line] : jumps)
        {
            // END is tested first and in any case, while labels must match exactly. Such a node is
            // marked terminal, and any Next from the chaining stays as it was.
            if (engine::EqualsIgnoreCase(target, EndTarget))
            {
                node->IsTerminal = true;
                continue;
            }
            const auto found = labels.find(target);
            if (found == labels.end())
                throw DialogueParserException(fmt::format("Invalid jump label {} on line {}", target, line));
            node->Next = found->second;
        }
    }

    // The reader's own copy of the text. Views taken while parsing point into it, so it must not
    // change during Run.
    std::vector<std::string> lines;
    std::size_t cursor = 0;
    DialogueScript script;
    std::map<std::string, DialogueNode*, std::less<>> labels;
    std::vector<Jump> jumps;
};

} // namespace

DialogueScript DialogueParser::Parse(std::string_view source)
{
    return ScriptReader(source).Run();
}

int DialogueParser::CountTabs(std::string_view line)
{
    // Only leading tabs count: "\t\tHi" is 2, and a line indented with spaces is 0. A line of
    // nothing but tabs counts them all.
    const std::size_t first = line.find_first_not_of('\t');
    return static_cast<int>(first == std::string_view::npos ? line.size() : first);
}

std::pair<std::string, std::string> DialogueParser::ParseMetaTagParts(std::string_view tag)
{
    const std::size_t space = tag.find(' ');
    if (space == std::string_view::npos)
        return {engine::ToLower(tag), {}};
    // Splits at the first space: "Label Start" gives "label" and "Start". The body keeps its case,
    // and is empty when there is no space.
    return {engine::ToLower(tag.substr(0, space)), std::string(engine::Trim(tag.substr(space + 1)))};
}

} // namespace heartwick
