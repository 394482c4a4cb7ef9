#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// What the general feedback popup is to show. It has buttons only when there is an action for "yes".
struct FeedbackPopupData
{
    std::string Title;
    std::string Content;
    bool BackgroundDismissable = true;
    bool EnablePopup = true;
    bool CenterPopup = true;
    Callback<> YesButtonAction;
    Callback<> NoButtonAction;

    FeedbackPopupData& SetText(std::string title, std::string content)
    {
        Title = std::move(title);
        Content = std::move(content);
        return *this;
    }

    FeedbackPopupData& Center(bool centerPopup)
    {
        CenterPopup = centerPopup;
        return *this;
    }
};

} // namespace heartwick
