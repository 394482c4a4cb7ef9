#pragma once

#include "core/Prelude.h"

namespace heartwick
{

class Girl;

// The box in which a character speaks. It pays the hearts of each interaction, and carries the level-up offer.
class InteractionBox : public Component
{
public:
    struct Speech
    {
        std::string Text;
        std::int64_t HeartPayout = 0;
        // A greeting pops in after a moment, and follows a change of language.
        bool IsGreeting = false;
        bool LevelUp = false;
        // Empty for "Close".
        std::string ButtonText;
    };

    void Init(Girl& girl, const Speech& speech);
    // Closing a level-up offer accepts it.
    void OnClose();
    // Folds the box away to show the whole portrait, or brings it back.
    void Toggle();

    void Describe(Fields& fields) override;
    void Awake() override;
    void Update() override;

    Ref<Label> SpeechText;
    Ref<Label> NameText;
    SpritePtr LevelUpSprite;
    SpritePtr NormalSprite;
    bool Hidden = false;
    bool LevelUp = false;

private:
    void ShowAcceptButton(const Speech& speech);
    void UpdateOpacity(bool hidden);
    void OnLangUpdateInitialGreeting();

    Ref<Girl> activeGirl;
    float currentTime = 0;
    bool showsGreeting = false;
    bool showsPayout = false;
};

} // namespace heartwick
