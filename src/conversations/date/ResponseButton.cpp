#include "conversations/date/ResponseButton.h"

namespace heartwick
{

void ResponseButton::Describe(Fields& fields)
{
    fields("MinHeight", MinHeight);
    fields("Padding", Padding);
    fields("Text", Text);
}

AsyncTask ResponseButton::Init(std::string text)
{
    Text->SetText(text);
    selected = false;
    GetNode().SetActive(true);
    // The label lays itself out at the button's width first.
    co_await NextFrame{};
    Node& node = GetNode();
    node.SetSize({node.Size().x, std::max(MinHeight, Text->PreferredHeight() + Padding)});
}

} // namespace heartwick
