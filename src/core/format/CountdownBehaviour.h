#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// A label that counts down to a moment on the server's clock.
class CountdownBehaviour final : public Component
{
public:
    // The zero date stops the countdown.
    DateTime EndDate;
    // Surrounds the countdown, which goes at {0}.
    std::string Format;
    // Without one, the object hides itself at the end.
    Callback<> OnCompleted;
    // Writes "1d 02h 03m 04s" for "1:02:03:04".
    bool TimePostFix = false;
    bool HideSeconds = false;

    // A new format and its translation, which takes effect at the next second.
    void SetFormat(std::string key, std::string english);

    void Describe(Fields& fields) override;
    void Awake() override;
    void Update() override;

private:
    void OnServerTime(bool valid);
    std::string CountdownText(TimeSpan remaining) const;

    Ref<Label> text;
    Ref<Label> textFallback;
    std::string translationKey;
    std::string localizedFormat;
    float tick = 1;
    bool awaitingServerTime = false;
};

} // namespace heartwick
