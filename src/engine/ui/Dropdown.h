#pragma once

#include "engine/ui/Button.h"

namespace engine
{

class Label;

// A button that opens a list of texts to choose from. The list is a clone of an inactive template node, in which the
// node named "Item" (a button with a label and, optionally, a "Check") is repeated for each option.
class Dropdown final : public Button
{
public:
    Trigger OnValueChanged;

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> texts);
    int Value() const { return value; }
    void SetValue(int index, bool notify = true);
    std::string SelectedText() const;
    bool IsOpen() const { return static_cast<bool>(list); }
    void Close();

    void Describe(Fields& fields) override;
    void OnEnable() override { ShowCaption(); }
    void OnDisable() override;

private:
    void Activate() override;
    void ShowCaption();
    void AddItems(Node& item);
    void AddBlocker();

    std::vector<std::string> options;
    int value = 0;
    Ref<Label> caption;
    Ref<Node> listTemplate;
    Ref<Node> list;
    Ref<Node> blocker;
};

} // namespace engine
