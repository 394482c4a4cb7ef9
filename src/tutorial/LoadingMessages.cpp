#include "tutorial/LoadingMessages.h"

#include "presentation/language/Translations.h"

#include <cmath>

namespace heartwick
{
namespace
{

constexpr float fadeInStart = 0.5f;
constexpr float fadeInEnd = 1;
constexpr float skipOfferedAfter = 8;

struct Message
{
    float After;
    std::string_view Key;
    std::string_view Text;
    bool MentionsSkip = false;
};

constexpr Message messages[] = {
    {3, "ui_loading_slow", "Taking longer than usual..."},
    {skipOfferedAfter, "ui_loading_skip", "You can skip if you'd like...", true},
    {15, "ui_loading_trouble", "Pretty sure something bad happened..."},
    {25, "ui_loading_internet", "Do you have slow internet?"},
    {35, "ui_loading_server", "Maybe our server is broken :("},
    {45, "ui_loading_button", "Try skipping with the button above", true},
    {60, "ui_loading_sorry", "Sorry about that..."},
};

} // namespace

bool AdvanceLoadingMessage(Label& label, float waited, float frameTime, bool canSkip)
{
    const auto crosses = [=](float moment) { return waited < moment && moment <= waited + frameTime; };
    if (waited < fadeInEnd)
    {
        const float fadedIn = Clamp01((waited - fadeInStart) / (fadeInEnd - fadeInStart));
        label.SetColor(Color::White().WithAlpha(waited > 0 && crosses(fadeInEnd) ? 1 : fadedIn));
        return false;
    }
    for (const Message& message : messages)
        if (crosses(message.After) && (canSkip || !message.MentionsSkip))
        {
            label.SetText(Translations::GetTranslation(message.Key, message.Text));
            return message.After == skipOfferedAfter;
        }
    return false;
}

} // namespace heartwick
