#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Node.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Trigger.h"

#include <initializer_list>
#include <map>

namespace engine
{

class AudioClip;
class Sprite;

// From each node and component of a cloned subtree to its copy.
using CloneMap = std::map<const Object*, Object*>;

// Each reads an attribute's text, or throws saying what is wrong with it.
void ReadField(std::string_view text, Node& node, bool& value);
void ReadField(std::string_view text, Node& node, int& value);
void ReadField(std::string_view text, Node& node, float& value);
void ReadField(std::string_view text, Node& node, double& value);
void ReadField(std::string_view text, Node& node, std::string& value);
void ReadField(std::string_view text, Node& node, Vec2& value);
void ReadField(std::string_view text, Node& node, Insets& value);
void ReadField(std::string_view text, Node& node, Color& value);
void ReadField(std::string_view text, Node& node, std::shared_ptr<const Sprite>& value);
void ReadField(std::string_view text, Node& node, std::shared_ptr<const AudioClip>& value);
void ReadField(std::string_view text, Node& node, Prefab& value);
void ReadField(std::string_view text, Node& node, Trigger& value);
void ReadField(std::string_view text, Node& node, Ref<Node>& value);
std::vector<std::string> SplitFieldList(std::string_view text);

template <class T>
void ReadField(std::string_view text, Node& node, Ref<T>& value)
{
    value = text.empty() ? nullptr : &node.At<T>(text);
}

// An enumeration without names is written as its number.
template <class T>
void ReadField(std::string_view text, Node& node, T& value) requires std::is_enum_v<T>
{
    int number = 0;
    ReadField(text, node, number);
    value = static_cast<T>(number);
}

template <class T>
void ReadField(std::string_view text, Node& node, std::vector<T>& values)
{
    values.clear();
    for (const std::string& item : SplitFieldList(text))
        ReadField(item, node, values.emplace_back());
}

template <class T>
void CopyField(const T& from, T& to, Node&, const CloneMap&)
{
    to = from;
}

inline void CopyField(const Trigger& from, Trigger& to, Node& node, const CloneMap&)
{
    to.Bind(node, from.Bindings());
}

template <class T>
void CopyField(const Ref<T>& from, Ref<T>& to, Node&, const CloneMap& copies)
{
    const auto copy = copies.find(from.Pointer());
    to = copy == copies.end() ? from : Ref<T>(static_cast<T*>(copy->second));
}

template <class T>
void CopyField(const std::vector<T>& from, std::vector<T>& to, Node& node, const CloneMap& copies)
{
    to.resize(from.size());
    for (std::size_t i = 0; i < from.size(); ++i)
        CopyField(from[i], to[i], node, copies);
}

// The named values of one component, gathered by `Component::Describe`: `fields("Speed", Speed);`.
// A value is of a type that `ReadField` reads; a `Ref` is written as a path, and a vector as "a; b; c".
class Fields
{
public:
    struct Field
    {
        std::string_view Name;
        void* Value;
        void (*Read)(const Field& field, std::string_view text, Node& node);
        void (*Copy)(const void* from, void* to, Node& node, const CloneMap& copies);
        std::vector<std::string_view> Choices;

        // The index of a choice; throws when there is none of that name.
        int Choose(std::string_view text) const;
    };

    template <class T>
    void operator()(std::string_view name, T& value)
    {
        Add({name, &value, Read<T>, Copy<T>, {}});
    }

    // An enumeration that counts from 0, with the names of its values in order.
    template <class T>
    void operator()(std::string_view name, T& value, std::initializer_list<std::string_view> choices)
    {
        Add({name, &value, ReadChoice<T>, Copy<T>, choices});
    }

    const std::vector<Field>& All() const { return fields; }

private:
    template <class T>
    static void Read(const Field& field, std::string_view text, Node& node)
    {
        ReadField(text, node, *static_cast<T*>(field.Value));
    }

    template <class T>
    static void ReadChoice(const Field& field, std::string_view text, Node&)
    {
        *static_cast<T*>(field.Value) = static_cast<T>(field.Choose(text));
    }

    template <class T>
    static void Copy(const void* from, void* to, Node& node, const CloneMap& copies)
    {
        CopyField(*static_cast<const T*>(from), *static_cast<T*>(to), node, copies);
    }

    void Add(Field field);

    std::vector<Field> fields;
};

} // namespace engine
