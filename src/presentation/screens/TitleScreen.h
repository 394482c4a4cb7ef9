#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// The first scene: the maker's logo, the title and the terms of use. It starts the sign-in, which nothing waits for,
// and goes on to the main scene after five seconds.
class TitleScreen : public Component
{
public:
    // The title screen started and asked for the sign-in, for the push messages to start (services/notifications).
    static inline Event<> OnSigningIn;

    Ref<Node> QuillmereLogo;
    std::vector<Ref<Node>> Sparkles;

    void OpenTermsOfUse();
    void OpenPrivacyPolicy();
    void AcceptTermsAndPolicy();

    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

private:
    void SetUpTerms();
    void Animate();

    Ref<Node> termsPopup;
    float timer = 0;
    int ambientStep = -1;
};

} // namespace heartwick
