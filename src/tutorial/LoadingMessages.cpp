/*
 * Decides how a loading label changes in one frame, from the time waited before the frame and the
 * frame's length. It keeps no state, so the caller has to add up the time itself.
 */
#include "tutorial/LoadingMessages.h"

#include "presentation/language/Translations.h"

#include <cmath>

namespace heartwick
{
namespace
{

constexpr float FadeInStart = 0.5f;
constexpr float FadeInEnd = 1;
constexpr float SkipOfferedAfter = 8;

struct Message
{
    float After;
    std::string_view Key;
    std::string_view Text;
    bool MentionsSkip = false;
};

constexpr Message Messages[] = {
    {3, "ui_loading_slow", "Taking longer than usual..."},
    {SkipOfferedAfter, "ui_loading_skip", "You can skip if you'd like...", true},
    {15, "ui_loading_trouble", "Pretty sure something bad happened..."},
    {25, "ui_loading_internet", "Do you have slow internet?"},
    {35, "ui_loading_server", "Maybe our server is broken :("},
    {45, "ui_loading_button", "Try skipping with the button above", true},
    {60, "ui_loading_sorry", "Sorry about that..."},
};

} // namespace

bool AdvanceLoadingMessage(Label& label, float waited, float frameTime, bool canSkip)
{
    // The start is excluded and the end included, so consecutive frames cross a moment once. From
    // 2.99 with a frame of 0.02 the 3-second message appears; from 3.01 it does not.
    const auto crosses = [=](float moment) { return waited < moment && moment <= waited + frameTime; };
    if (waited < FadeInEnd)
    {
        const float fadedIn = Clamp01((waited - FadeInStart) / (FadeInEnd - FadeInStart));
        // Halfway, at 0.75 seconds, the alpha is 0.5. The frame that reaches FadeInEnd sets it to
        // 1 outright, because later frames no longer touch the colour.
        label.SetColor(Color::White().WithAlpha(waited > 0 && crosses(FadeInEnd) ? 1 : fadedIn));
        return false;
    }
    for (const Message& message : Messages)
        if (crosses(message.After) && (canSkip || !message.MentionsSkip))
        {
            label.SetText(Translations::GetTranslation(message.Key, message.Text));
            // Without canSkip the message at 8 seconds is passed over, so the result is never true
            // then.
            return message.After == SkipOfferedAfter;
        }
    return false;
}

} // namespace heartwick
