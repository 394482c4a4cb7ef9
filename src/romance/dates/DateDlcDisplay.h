#pragma once

#include "core/Prelude.h"
#include "core/data/GirlName.h"

namespace heartwick
{

class DeluxeDateButton;
class Girl;
class Girls;

// Announces the deluxe date of a character who has one, in a banner and in the date list.
class DateDlcDisplay : public Component
{
public:
    struct BoyInfo
    {
        GirlName Name = GirlName::Unknown;
    };

    std::vector<BoyInfo> DateDlcBoys;
    Ref<Node> DisplayContainer;
    Ref<Button> DisplayButton;
    Ref<Label> DisplayText;
    Ref<DeluxeDateButton> DateEntry;

    void UpdateState(const Girl& girl);
    // Neither banner nor entry.
    void Hide();
    std::optional<BoyInfo> TryGetBoyInfo(GirlName girlName) const;
    void OnClick();

    void Describe(Fields& fields) override;
    void Awake() override;

private:
    Ref<Girls> girls;
};

// The deluxe date's entry in the date list; it opens the date's invitation from love level 8.
class DeluxeDateButton : public Component
{
public:
    Ref<Node> DatePopup;
    Ref<Node> InfoContainer;
    Ref<Label> Disclaimer;

    void UpdateState(const Girl& girl);
    void ShowPopup();
    GirlName Character() const { return name; }

    void Describe(Fields& fields) override;

private:
    Ref<Button> button;
    GirlName name = GirlName::Unknown;
};

void ReadField(std::string_view text, Node& node, DateDlcDisplay::BoyInfo& value);

} // namespace heartwick
