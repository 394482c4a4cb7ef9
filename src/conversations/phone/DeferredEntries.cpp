#include "conversations/phone/DeferredEntries.h"

namespace heartwick
{

Node& DeferredEntries::Add(Node& content, const Prefab& prefab, float height, bool active,
                           std::optional<std::string> text, Setup setup)
{
    Node& standIn = content.CreateChild("Stand-in", active);
    standIn.SetSize({standIn.Size().x, height});
    entries.push_back({standIn, prefab, std::move(text), std::move(setup)});
    return standIn;
}

float DeferredEntries::PrefabHeight(Node& content, const Prefab& prefab)
{
    if (const auto known = prefabHeights.find(prefab.Name); known != prefabHeights.end())
        return known->second;
    Node& sample = prefab.Instantiate(content);
    const float height = sample.Size().y;
    // The sample goes at once, so that it does not remain among the content's children.
    sample.DestroyNow();
    return prefabHeights[prefab.Name] = height;
}

std::vector<DeferredEntries::Entry>::const_iterator DeferredEntries::Find(const Node& node) const
{
    return std::ranges::find_if(entries, [&node](const Entry& entry) { return entry.StandIn == &node; });
}

bool DeferredEntries::Holds(const Node& node) const
{
    return Find(node) != entries.end();
}

const std::string* DeferredEntries::TextOf(const Node& node) const
{
    const auto entry = Find(node);
    return entry != entries.end() && entry->Text ? &*entry->Text : nullptr;
}

Node& DeferredEntries::Build(Node& standIn)
{
    const auto found = Find(standIn);
    if (found == entries.end())
        throw std::logic_error("This node holds no place for an entry.");
    // Copied before the erase, which invalidates `found` and the element behind it.
    const Entry entry = *found;
    entries.erase(found);

    Node& content = *standIn.Parent();
    Node& built = entry.Made.Instantiate(content);
    built.SetScale(1);
    built.SetSiblingIndex(standIn.SiblingIndex());
    built.SetActive(standIn.ActiveSelf());
    // Where the layout put the stand-in, so that the entry counts as placed before the next layout.
    const Vec2 size = standIn.Size();
    const Vec2 corner = standIn.LocalPosition() - size * standIn.Pivot();
    built.SetSize(size);
    built.SetLocalPosition(corner + size * built.Pivot());
    // `standIn` must not be used after this; its parent, index, size and position have been read
    // by now.
    standIn.DestroyNow();
    entry.Fill(built);
    return built;
}

std::vector<Ref<Node>> DeferredEntries::Newest(int count, const std::function<bool(const Node&)>& wanted) const
{
    std::vector<Ref<Node>> newest;
    for (auto entry = entries.rbegin(); entry != entries.rend() && std::ssize(newest) < count; ++entry)
        if (entry->StandIn && (!wanted || wanted(*entry->StandIn)))
            newest.push_back(entry->StandIn);
    return newest;
}

} // namespace heartwick
