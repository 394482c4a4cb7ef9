/*
 * Guards, parses and prints JSON text, and supplies the readers for types that need more than the
 * generic template in the header. A failed reading throws Mismatch, which TryRead turns into an
 * empty optional; only the inventory list catches it item by item.
 */
#include "content/backend/RecordJson.h"

#include "content/backend/BundleEventData.h"
#include "content/backend/Records.h"
#include "content/backend/SkippedItem.h"

namespace heartwick::Wire
{
namespace
{
// Brackets open at once: 64 pass, the 65th ends the scan and rejects the text.
constexpr int MaxDepth = 64;

// Copying a value recurses, so a reply that nests without end would overflow the stack.
bool IsTooDeep(std::string_view text)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size() && depth <= MaxDepth; ++at)
    {
        // Skips the escaped character, so that an escaped quote doesn't end the string and expose
        // its brackets to the count.
        if (text[at] == '\\')
            ++at;
        else if (text[at] == '"')
            inString = !inString;
        else if (!inString)
            depth += (text[at] == '[' || text[at] == '{') - (text[at] == ']' || text[at] == '}');
    }
    return depth > MaxDepth;
}

std::string ItemIdOf(const Json& item)
{
    const auto id = item.is_object() ? item.find("ItemId") : item.end();
    return id != item.end() && id->is_string() ? id->get<std::string>() : "without an id";
}

std::string WhyUnread(const Json& item)
{
    // Tells a number that doesn't fit, such as 3000000000, from an item that is broken in some
    // other way.
    const auto count = item.is_object() ? item.find("Quantity") : item.end();
    if (count != item.end() && count->is_number() && !TryRead<std::int32_t>(*count))
        return fmt::format("Its count {} is out of range.", count->dump());
    return fmt::format("It can't be read: {}", Dump(item));
}
} // namespace

Json Parse(std::string_view text)
{
    // A discarded value is no object, array, string or number, so the next Read throws Mismatch
    // and needs no separate check.
    return IsTooDeep(text) ? Json(Json::value_t::discarded) : Json::parse(text, nullptr, false);
}

std::string Dump(const Json& json)
{
    // One line without indentation; invalid UTF-8 is replaced, where the default handler would
    // throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string_view TakeName(std::string_view& names)
{
    const std::string_view name = names.substr(0, names.find(','));
    // The extra one drops the comma; min covers the last name, which has none.
    names.remove_prefix(std::min(names.size(), name.size() + 1));
    return Trim(name);
}

void Expect(bool fits)
{
    if (!fits)
        throw Mismatch{};
}

void Read(const Json& json, std::string& text)
{
    Expect(json.is_string());
    text = json.get<std::string>();
}

void Read(const Json& json, DateTime& time)
{
    const auto parsed = json.is_string() ? DateTime::ParseIso(json.get<std::string>()) : std::nullopt;
    Expect(parsed.has_value());
    time = *parsed;
}

void Read(const Json& json, std::vector<InventoryItem>& items)
{
    Expect(json.is_array());
    for (const Json& element : json)
    {
        if (element.is_null())
            continue;
        if (std::optional<InventoryItem> item = TryRead<InventoryItem>(element))
            items.push_back(std::move(*item));
        else
            LogSkippedItem(ItemIdOf(element), WhyUnread(element));
    }
}

void Read(const Json& json, std::shared_ptr<BundleEventData>& events)
{
    // Assigned before reading, so a failure leaves a new, partly filled record here.
    events = std::make_shared<BundleEventData>();
    Read(json, *events);
}
} // namespace heartwick::Wire
