/*
 * Builds a phone contact from its table row and text sheet, and picks which text of a message to
 * show. The constructor reads the unlock entries, which can look back at contacts already loaded,
 * then ReadSheet turns the sheet's rows into elements that Messages owns and raw pointers link.
 * Elements point back at their contact, and replies at their response, so these must keep their
 * addresses. Saved progress counts positions in Messages, so a change in which rows become
 * elements shifts it. Outside English the text functions try translation keys before they fall
 * back on the sheet's own text.
 */
#include "romance/models/PhoneModel.h"

#include "core/data/GirlName.h"
#include "core/data/HobbyModel.h"
#include "core/data/JobModel.h"
#include "core/data/UniverseData.h"
#include "core/hub/GameState.h"
#include "core/hub/Utilities.h"
#include "engine/storage/Package.h"
#include "presentation/language/Language.h"
#include "presentation/language/Translations.h"

namespace heartwick
{
namespace
{

// Cells of the contact row.
constexpr std::size_t ContactIdCell = 0;
constexpr std::size_t ContactNameCell = 1;
constexpr std::size_t EnabledCell = 2;
constexpr std::size_t FirstUnlockCell = 3;
// Unlock entries are triples of type, value and target: cells 3 to 5 hold the first, cells 6 to 8
// the second.
constexpr std::size_t UnlockCells = 3;
constexpr std::string_view LockedMark = "Locked";

// Cells of a sheet row.
enum SheetCell : std::size_t
{
    IdCell,
    Reply1,
    Reply1Explicit,
    MessageCell,
    MessageExplicit,
    Reply2,
    Reply2Explicit,
    DelayCell,
    OverrideCell,
    OverrideExplicit,
    AlternateCell,
    AlternateExplicit,
};
constexpr std::string_view SeparatorMark = "-";
// Counts the word "Sprite" and the one character after it, so "Sprite:Rudi03" leaves "Rudi03".
constexpr std::size_t SpriteMarkLength = 7;

// Rows may be shorter than the full layout; a missing cell reads as an empty one. The empty string
// is static because the result is a reference that must outlive the call.
const std::string& SheetCellAt(const Row& row, std::size_t cell)
{
    static const std::string none;
    return cell < row.size() ? row[cell] : none;
}

// The match is exact, case included. An unknown word gives nothing, which keeps it apart from the
// real type "None".
std::optional<PhoneModel::UnlockType> ParseUnlockType(std::string_view name)
{
    using enum PhoneModel::UnlockType;
    static constexpr std::pair<std::string_view, PhoneModel::UnlockType> Names[] = {{"JobLevel", JobLevel},
                                                                                    {"BoyLevel", BoyLevel},
                                                                                    {"CellSprite", CellSprite},
                                                                                    {"None", None},
                                                                                    {"HobbyLevel", HobbyLevel}};
    for (const auto& [text, type] : Names)
        if (text == name)
            return type;
    return std::nullopt;
}

// The first model with exactly this name wins, and 0 stands for no match.
template <typename Model>
short IdNamed(const IdMap<Model>& models, std::string_view name)
{
    for (const Model& model : models)
        if (model.Name == name)
            return model.Id;
    return 0;
}

std::string SpriteNameOf(std::string_view cell)
{
    // The length is clamped because substr throws when it starts past the end; a cell of seven
    // characters or fewer gives an empty name.
    return std::string(cell.substr(std::min(cell.size(), SpriteMarkLength)));
}

short ShortCell(const Row& row, std::size_t cell)
{
    const std::optional<std::int16_t> number = ParseNumber<std::int16_t>(SheetCellAt(row, cell));
    if (!number)
        throw TableError("its id cell \"" + SheetCellAt(row, cell) + "\" is not a number");
    return *number;
}

} // namespace

// A bare "Sprite" is not enough: a seventh character must follow, though which one is not checked.
bool PhoneModel::StartsWithSprite(std::string_view text)
{
    return text.size() >= SpriteMarkLength && text.starts_with("Sprite");
}

std::optional<std::string> PhoneModel::LoadSheet(const Package& package, std::string_view name)
{
    if (auto sheet = package.LoadText(std::string(name) + "_PF_SFW"))
        return sheet;
    return package.LoadText(std::string(name) + "_PF");
}

PhoneModel::PhoneModel(const Package& package, const Row& row, const UniverseData& universe)
{
    // A locked or disabled contact stays at its defaults, with Id 0, no name and no messages. The
    // check comes before the id is parsed, so such a row may carry an id that is not a number.
    if (SheetCellAt(row, FirstUnlockCell) == LockedMark || SheetCellAt(row, EnabledCell).empty() ||
        SheetCellAt(row, FirstUnlockCell + 1) == LockedMark)
        return;
    const std::optional<std::int16_t> id = ParseNumber<std::int16_t>(SheetCellAt(row, ContactIdCell));
    if (!id)
        throw TableError("its id is not a number");
    Name = SheetCellAt(row, ContactNameCell);
    AssetBundle = ToLower(Name);

    // The first empty type cell ends the list, so entries after a gap are not read. Each triple
    // read adds one entry, even one of unknown type, because the index of an entry decides which
    // conversation it belongs to.
    for (std::size_t cell = FirstUnlockCell; cell < row.size() && !row[cell].empty(); cell += UnlockCells)
    {
        PhoneUnlockData entry;
        // An unknown type stays out of the enumeration, and so is never met.
        entry.UnlockType = ParseUnlockType(row[cell]).value_or(static_cast<UnlockType>(-1));
        const std::string& value = SheetCellAt(row, cell + 1);
        entry.UnlockTarget = ParseNumber<std::int16_t>(SheetCellAt(row, cell + 2)).value_or(0);
        switch (entry.UnlockType)
        {
        case UnlockType::JobLevel:
            entry.UnlockValue = IdNamed(universe.Jobs, value);
            break;
        case UnlockType::HobbyLevel:
            entry.UnlockValue = IdNamed(universe.Hobbies, value);
            break;
        case UnlockType::BoyLevel:
            // The stored value is one above the enumerator's number, so an enumerator of 4 gives
            // 5.
            entry.UnlockValue = static_cast<short>(static_cast<int>(Utilities::GetGirlFromString(value)) + 1);
            break;
        case UnlockType::CellSprite:
            // Only the contacts of the rows above are here, so the table's order matters: a
            // condition on a later contact finds nothing and keeps the value 0.
            for (const PhoneModel& other : universe.CellphoneGirls)
            {
                if (other.Name != value)
                    continue;
                UnlockPhoneFling = other.Id;
                const std::optional<std::string> sheet = LoadSheet(package, other.Name);
                if (!sheet)
                {
                    Log::Warning("There was no text sheet for {}", other.Name);
                    continue;
                }
                // For the contact Rudi and the target 3 this is "Sprite:Rudi03", the text of the
                // message cell that sends the picture.
                const std::string marker = "Sprite:" + other.Name + "0" + std::to_string(entry.UnlockTarget);
                const Table rows = ReadTable(*sheet);
                for (std::size_t i = 1; i < rows.size(); ++i)
                    if (SheetCellAt(rows[i], MessageCell) == marker)
                    {
                        // The value is the row number in the sheet, with the header as row 0.
                        // Separator rows count here, unlike in Messages, so the two numberings can
                        // differ.
                        entry.UnlockValue = static_cast<short>(i);
                        break;
                    }
                break;
            }
            break;
        default:
            break;
        }
        UnlockData.push_back(entry);
    }

    DatePref = CachedPlayerPref("C" + SheetCellAt(row, ContactIdCell) + "D");
    Id = *id;

    const std::optional<std::string> sheet = LoadSheet(package, AssetBundle);
    if (!sheet)
    {
        Log::Warning("There was no text sheet for {}", Name);
        return;
    }
    try
    {
        ReadSheet(ReadTable(*sheet));
    }
    catch (const TableError& error)
    {
        // Saves count elements by position, so one bad row spoils them all: the contact keeps no messages.
        Log::Error("The phone sheet of {} did not load correctly: {}", Name, error.what());
        Messages.clear();
        // It pointed at an element that the clearing above has just destroyed.
        FirstMessage = nullptr;
        MessageCount = 0;
        SpriteCount = 0;
    }
}

// Appends to Messages as it goes, so when a row throws, the elements before it are already there;
// the constructor clears them. Row 0 is the header.
void PhoneModel::ReadSheet(const Table& sheet)
{
    bool newConversation = false;
    PhoneMessage* previous = nullptr;
    for (std::size_t i = 1; i < sheet.size(); ++i)
    {
        const Row& row = sheet[i];
        const auto cell = [&row](std::size_t index) -> const std::string& { return SheetCellAt(row, index); };
        // The first row without a message, a reply or an override ends the sheet, and whatever
        // follows is ignored. The override is cell 8, so a row needs at least 9 cells to have one.
        if (cell(MessageCell).empty() && cell(Reply1).empty() && (row.size() < 9 || cell(OverrideCell).empty()))
            break;
        try
        {
            std::unique_ptr<PhoneMessage> element;
            if (cell(Reply1).empty())
            {
                if (StartsWithSprite(cell(MessageCell)))
                {
                    auto image = std::make_unique<PhoneImage>();
                    image->SpriteName1 = SpriteNameOf(cell(MessageCell));
                    element = std::move(image);
                }
                else if (row.size() >= 9 && StartsWithSprite(cell(OverrideCell)))
                {
                    auto image = std::make_unique<PhoneImage>();
                    image->SpriteName1 = SpriteNameOf(cell(OverrideCell));
                    // The second name is set even from an empty cell, so it then holds an empty
                    // string, not an absent value.
                    image->SpriteName2 = SpriteNameOf(cell(AlternateCell));
                    element = std::move(image);
                }
                else
                {
                    element = std::make_unique<PhoneMessage>();
                    element->Message = cell(MessageCell);
                    element->MessageNSFW = cell(MessageExplicit);
                    // An override replaces both texts, so an empty explicit override also drops
                    // the explicit text of the message cell. The alternate texts are read only in
                    // this case.
                    if (row.size() >= 9 && !cell(OverrideCell).empty())
                    {
                        element->Message = cell(OverrideCell);
                        element->MessageNSFW = cell(OverrideExplicit);
                        element->AlternateMessage = cell(AlternateCell);
                        element->AlternateMessageNSFW = cell(AlternateExplicit);
                    }
                }
            }
            else if (cell(Reply1) == SeparatorMark)
            {
                if (!previous)
                    throw TableError("a conversation separator comes before the first message");
                // A separator makes no element; it only marks the next one. With messages in rows
                // 1 and 2, a separator in row 3 and a message in row 4, that last message has
                // position 2 and ConversationId 1. Several separators in a row still start a
                // single conversation.
                newConversation = true;
                continue;
            }
            else if (cell(Reply1).starts_with("Sprite"))
            {
                auto image = std::make_unique<PhoneImage>();
                image->FromPlayer = true;
                image->SpriteName1 = SpriteNameOf(cell(Reply1));
                element = std::move(image);
            }
            else
            {
                auto response = std::make_unique<PhoneResponse>();
                // The 0 for an unreadable id does not last, since ShortCell throws on the same
                // cell further down.
                const short replyId = ParseNumber<std::int16_t>(cell(IdCell)).value_or(0);
                for (auto [reply, text, explicitText] : {std::tuple{&response->Response1, Reply1, Reply1Explicit},
                                                         std::tuple{&response->Response2, Reply2, Reply2Explicit}})
                {
                    reply->Message = cell(text);
                    reply->MessageNSFW = cell(explicitText);
                    reply->Id = replyId;
                    reply->Girl = this;
                    // The response lives on the heap, so this address still holds after the
                    // unique_ptr is moved into Messages.
                    reply->Parent = response.get();
                }
                element = std::move(response);
            }

            if (element->AsImage())
                ++SpriteCount;
            element->Id = ShortCell(row, IdCell);
            element->Girl = this;
            // A bad delay is only logged and leaves the time at 0, while a bad id above gives up
            // the whole sheet.
            if (const std::optional<int> delay = ParseNumber<int>(cell(DelayCell)))
                element->Time = static_cast<float>(*delay);
            else
                Log::Warning("{} (row {}) contained bad data", cell(DelayCell), i);
            element->NewConversation = newConversation;
            element->ConversationId = previous ? previous->ConversationId + (newConversation ? 1 : 0) : 0;
            if (previous)
                previous->NextMessage = element.get();
            else
                FirstMessage = element.get();
            previous = element.get();
            Messages.push_back(std::move(element));
            ++MessageCount;
            newConversation = false;
        }
        catch (const TableError& error)
        {
            // Errors thrown inside the loop name only the cell or the problem; the row number is
            // added here.
            throw TableError("row " + std::to_string(i) + ": " + error.what());
        }
    }
}

// A position outside the chain is not a response, so callers may pass one without a check of their
// own.
bool PhoneModel::IsResponseAt(int index) const
{
    const PhoneMessage* element = MessageAt(index);
    return element && element->AsResponse();
}

const PhoneModel::PhoneMessage* PhoneModel::MessageAt(int index) const
{
    return index >= 0 && index < std::ssize(Messages) ? Messages[static_cast<std::size_t>(index)].get() : nullptr;
}

// The contact Rudi and the id 12 give "rudi_pf_12_", to which the callers add one digit for the
// kind of text.
std::string PhoneKeyStem(const PhoneModel& contact, short id)
{
    return ToLower(contact.Name + "_pf_" + std::to_string(id) + "_");
}

std::string ChooseMessageText(const PhoneModel::PhoneMessage& element, const PhoneModel& contact,
                              const PhoneTextContext& context)
{
    const auto lookup = [&](std::string_view suffix) -> std::optional<std::string> {
        const short id = element.Parent ? element.Parent->Id : element.Id;
        std::optional<std::string> text = context.TryGetTranslation(PhoneKeyStem(contact, id) + std::string(suffix));
        // An empty translation counts as missing, so the next choice is tried instead of showing a
        // blank message.
        return text && !text->empty() ? text : std::nullopt;
    };
    if (element.Parent)
    {
        // The two replies share one id, so only the address tells them apart. This works because
        // messages cannot be copied and the replies are members of their response.
        const bool second = &element == &element.Parent->Response2;
        if (!context.English)
        {
            // For reply 2 of the response 12 with explicit texts on, the keys end in 12_5 and then
            // 12_4, and after those comes the sheet's text.
            if (context.Explicit)
                if (auto text = lookup(second ? "5" : "1"))
                    return *text;
            if (auto text = lookup(second ? "4" : "0"))
                return *text;
        }
    }
    else if (!context.English)
    {
        // A message that has an alternate text uses the digits 6 and 7 for its main text, and
        // others 2 and 3.
        const bool alternate = element.HasAlternateMessage();
        if (auto text = lookup(alternate ? "6" : "2"))
        {
            if (context.Explicit)
                if (auto explicitText = lookup(alternate ? "7" : "3"))
                    return *explicitText;
            return *text;
        }
    }
    // An empty explicit text falls back to the plain one.
    return context.Explicit && !element.MessageNSFW.empty() ? element.MessageNSFW : element.Message;
}

std::string ChooseAlternateText(const PhoneModel::PhoneMessage& element, const PhoneModel& contact,
                                const PhoneTextContext& context)
{
    // The alternate text has the digits 8 and 9, and 9 is tried only when 8 gave a text.
    if (!context.English)
        if (auto text = context.TryGetTranslation(PhoneKeyStem(contact, element.Id) + "8"); text && !text->empty())
        {
            if (context.Explicit)
                if (auto explicitText = context.TryGetTranslation(PhoneKeyStem(contact, element.Id) + "9");
                    explicitText && !explicitText->empty())
                    return *explicitText;
            return *text;
        }
    return context.Explicit && !element.AlternateMessageNSFW.empty() ? element.AlternateMessageNSFW
                                                                     : element.AlternateMessage;
}

namespace
{

// Built anew for each request, so a change of language or of the explicit setting shows in the
// next text asked for.
PhoneTextContext GameTextContext()
{
    return {.English = Translations::SelectedLanguage() == Language::English,
            .Explicit = GameState::NSFW,
            .TryGetTranslation = [](std::string_view id) { return Translations::TryGetTranslation(id); }};
}

} // namespace

std::string PhoneModel::PhoneMessage::GetTranslatedMessage(const PhoneModel& contact) const
{
    return ChooseMessageText(*this, contact, GameTextContext());
}

std::string PhoneModel::PhoneMessage::GetTranslatedAlternateMessage(const PhoneModel& contact) const
{
    return ChooseAlternateText(*this, contact, GameTextContext());
}

std::string PhoneModel::PhoneMessage::ToString() const
{
    return std::to_string(Id) + ":" + Message;
}

} // namespace heartwick
