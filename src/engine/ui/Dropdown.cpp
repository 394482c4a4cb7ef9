/*
 * Opens a list of options over the rest of the dropdown's layer and turns a tap on one of them
 * into the new value. Activate puts up a blocker, clones the template, fills the clone with one
 * copy of the item per option, and then sizes, scrolls and positions it. Choosing an option,
 * tapping the blocker or disabling the dropdown ends in Close, which destroys both nodes.
 */
#include "engine/ui/Dropdown.h"

#include "engine/render/SceneWalk.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace engine
{

namespace
{

// Above anything else on the dropdown's own layer.
constexpr int ListOrder = 30000;

Node& FindItem(const Node& list)
{
    for (const Ref<Button>& button : list.GetAllInChildren<Button>(true))
        if (button->GetNode().Name() == "Item")
            return button->GetNode();
    throw std::logic_error("The dropdown's template has no button named \"Item\"");
}

// Puts the node on the layer of the canvas around the dropdown, reusing a canvas the node already
// has, so that the given order counts among that layer's canvases.
void Raise(Node& node, const Node& dropdown, int order)
{
    const Ref<Canvas> around = dropdown.GetInParents<Canvas>();
    const Ref<Canvas> own = node.Get<Canvas>();
    (own ? *own : node.Add<Canvas>()).SetSorting(around ? around->Layer() : "", order);
}

void KeepOnCanvas(Node& list)
{
    // Only the bottom edge is checked. With the canvas ending at -540 and the list at -600, the
    // list moves up by 60.
    const float below = CanvasRect().Min.y - list.WorldRect().Min.y;
    if (below > 0)
        list.SetWorldPosition(list.WorldPosition() + Vec2{0, below});
}

} // namespace

void Dropdown::Describe(Fields& fields)
{
    Button::Describe(fields);
    fields("options", options);
    fields("value", value);
    fields("caption", caption);
    fields("template", listTemplate);
    fields("onValueChanged", OnValueChanged);
}

void Dropdown::SetOptions(std::vector<std::string> texts)
{
    options = std::move(texts);
    // Clamps the old value to the new options and renews the caption without telling listeners:
    // value 4 becomes 2 when three options remain.
    SetValue(value, false);
}

void Dropdown::SetValue(int index, bool notify)
{
    // Without options this is 0, which keeps the clamp's limits in order; SelectedText then
    // returns an empty text.
    const int last = std::max(0, static_cast<int>(options.size()) - 1);
    const int before = std::exchange(value, std::clamp(index, 0, last));
    ShowCaption();
    if (notify && value != before)
        OnValueChanged.Invoke();
}

std::string Dropdown::SelectedText() const
{
    // Describe hands the value to Fields directly, without the clamp of SetValue, so the range is
    // tested here too.
    return value >= 0 && value < std::ssize(options) ? options[value] : "";
}

void Dropdown::ShowCaption()
{
    if (caption)
        caption->SetText(SelectedText());
}

void Dropdown::OnDisable()
{
    Button::OnDisable();
    Close();
}

void Dropdown::Close()
{
    for (const Ref<Node>& node : {list, blocker})
        if (node)
            node->DestroyNow();
}

void Dropdown::Activate()
{
    if (list || options.empty())
        return;
    AddBlocker();
    list = listTemplate->Clone(*listTemplate->Parent());
    list->SetName("Dropdown List");
    Raise(*list, GetNode(), ListOrder);

    Node& item = FindItem(*list);
    Node& items = *item.Parent();
    AddItems(item);
    list->SetActive(true);
    // The sizes read below hold only after the new items have been laid out.
    Layout::Flush();
    if (const Ref<ScrollView> scroll = list->GetInChildren<ScrollView>(); scroll && scroll->Content())
    {
        // Shrinks a list that is taller than its items need: a view of 300 with content of 120
        // takes 180 off. Longer content makes this negative, and the list keeps its size.
        const float spare = scroll->GetNode().Size().y - scroll->Content()->Size().y;
        list->SetSize(list->Size() - Vec2{0, std::max(0.0f, spare)});
        if (const Ref<Node> selected = items.Find(SelectedText()))
            scroll->ScrollIntoView(*selected);
    }
    KeepOnCanvas(*list);
}

// Each copy is named after its option.
void Dropdown::AddItems(Node& item)
{
    for (int index = 0; index < std::ssize(options); ++index)
    {
        Node& copy = item.Clone(*item.Parent());
        copy.SetName(options[index]);
        copy.SetActive(true);
        copy.GetInChildren<Label>(true)->SetText(options[index]);
        if (const Ref<Node> check = copy.Find("Check"))
            check->SetActive(index == value);
        copy.Get<Button>()->OnClick.AddListener(this, [this, index] {
            Close();
            SetValue(index);
        });
    }
    // The item was only the pattern for the copies; left in place it would be an extra entry.
    item.DestroyNow();
}

// An invisible sheet under the list, which closes it when tapped.
void Dropdown::AddBlocker()
{
    blocker = GetNode().At("/").CreateChild("Blocker");
    blocker->SetSize(CanvasRect().Size());
    blocker->SetWorldPosition({0, 0});
    // One order below the list, so the list's items still get their taps while the sheet covers
    // what lies beneath.
    Raise(*blocker, GetNode(), ListOrder - 1);
    blocker->Add<Image>();
    blocker->Add<Button>().OnClick.AddListener(this, &Dropdown::Close);
}

} // namespace engine
