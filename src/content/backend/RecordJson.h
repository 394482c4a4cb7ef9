#pragma once

#include "content/backend/WireRecord.h"
#include "core/Prelude.h"

#include <nlohmann/json.hpp>

namespace heartwick
{
struct BundleEventData;
struct InventoryItem;
} // namespace heartwick

// Reads and writes the records that list their WIRE_FIELDS. It brings in the JSON library: for .cpp files only.
namespace heartwick::Wire
{
using Json = nlohmann::ordered_json;

// A discarded value for a text that is not JSON, or is nested deeper than any record.
Json Parse(std::string_view text);
std::string Dump(const Json& json);
// Takes the first name off a list such as "A, B, C".
std::string_view TakeName(std::string_view& names);

// Thrown by Read for a value that the field can't hold.
struct Mismatch
{
};

void Expect(bool fits);
void Read(const Json& json, std::string& text);
void Read(const Json& json, DateTime& time);
void Read(const Json& json, std::shared_ptr<BundleEventData>& events);
// An item that can't be read is left out and logged, so that the others are still granted.
void Read(const Json& json, std::vector<InventoryItem>& items);

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;
template <class T>
concept Map = std::same_as<T, std::map<std::string, typename T::mapped_type>>;

template <class T>
T ReadNumber(const Json& json)
{
    if constexpr (std::is_floating_point_v<T>)
    {
        Expect(json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<T>::max());
        return static_cast<T>(json.get<double>());
    }
    else
    {
        Expect(json.is_number_unsigned() ? std::in_range<T>(json.get<std::uint64_t>())
                                         : json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>()));
        return json.get<T>();
    }
}

// Unknown keys are ignored, and a key that is missing or null leaves its field as it is.
template <class T>
void Read(const Json& json, T& value)
{
    if constexpr (std::same_as<T, bool>)
    {
        Expect(json.is_boolean());
        value = json.get<bool>();
    }
    else if constexpr (std::is_arithmetic_v<T>)
        value = ReadNumber<T>(json);
    else if constexpr (std::is_enum_v<T>)
        value = T{ReadNumber<std::underlying_type_t<T>>(json)};
    else if constexpr (Optional<T>)
        Read(json, value.emplace());
    else if constexpr (List<T>)
    {
        Expect(json.is_array());
        for (const Json& element : json)
            if (!element.is_null())
                Read(element, value.emplace_back());
    }
    else if constexpr (Map<T>)
    {
        Expect(json.is_object());
        for (const auto& [key, element] : json.items())
            if (!element.is_null())
                Read(element, value[key]);
    }
    else
    {
        Expect(json.is_object());
        const auto readField = [&](std::string_view name, auto& field) {
            if (const auto member = json.find(std::string(name)); member != json.end() && !member->is_null())
                Read(*member, field);
        };
        auto readFields = [&](std::string_view names, auto&... fields) { (readField(TakeName(names), fields), ...); };
        value.VisitFields(readFields);
    }
}

template <class T>
Json Write(T& value)
{
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string> || Map<T>)
        return Json(value);
    else if constexpr (Optional<T>)
        return value ? Write(*value) : Json();
    else if constexpr (List<T>)
    {
        Json list = Json::array();
        for (auto& element : value)
            list.push_back(Write(element));
        return list;
    }
    else
    {
        Json object = Json::object();
        auto writeFields = [&](std::string_view names, auto&... fields) {
            (object.emplace(std::string(TakeName(names)), Write(fields)), ...);
        };
        value.VisitFields(writeFields);
        return object;
    }
}

template <class T>
std::optional<T> TryRead(const Json& json)
{
    try
    {
        T value{};
        Read(json, value);
        return value;
    }
    catch (const Mismatch&)
    {
        return std::nullopt;
    }
}

template <class T>
std::optional<T> FromJson(std::string_view text)
{
    return TryRead<T>(Parse(text));
}

template <class T>
std::string ToJson(T record)
{
    return Dump(Write(record));
}
} // namespace heartwick::Wire
