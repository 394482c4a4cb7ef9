#pragma once

#include "core/data/GirlName.h"
#include "tutorial/Introduction.h"

#include <memory>

namespace heartwick
{

// The full-screen popup that fades in, plays an introduction one line a tap, and fades out.
class IntroProvider final : public Component
{
public:
    // The scene's own, or null.
    static Ref<IntroProvider> Current();
    void Initialize(std::shared_ptr<Introduction> intro);
    // In a new game the first introduction stays as the guide's backdrop, unless forceSkip is set.
    void Skip(bool forceSkip);
    void OnClick();
    GirlName GetIntroGirlName() const;
    void CheckShowLocalizationDisclaimer();

    void Describe(Fields& fields) override;
    void Update() override;

    Ref<Image> Portrait;
    Ref<Label> TextBox;
    std::vector<SpritePtr> Sprites;

private:
    enum class Phase
    {
        Opening,
        Shown,
        Backdrop,
        Closing
    };

    void ResetLook();
    AsyncTask Load();
    bool IsLoading() const;
    void HideLoading();
    void FadeIn();
    void ShowControls();
    void ShowLoadingMessages();
    void SkipFirstBoy(Girl& girl, bool forceSkip);
    void StartClosing();
    void LeaveStage();
    void FadeOut();

    Ref<Image> background;
    Ref<Image> crush;
    Ref<Image> textBoxBackground;
    Ref<Image> loading;
    Ref<Label> loadingText;
    Ref<Node> nextButton;
    Ref<Node> skipButton;

    std::shared_ptr<Introduction> introduction;
    Phase phase = Phase::Opening;
    float fade = 0;
    float loadTimeout = 0;
};

} // namespace heartwick
