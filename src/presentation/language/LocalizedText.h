#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// Keeps the label on its node in the selected language. `<Label key="...">` adds one, and a label that has its key
// from a scene file initialises itself. Each Init call subscribes once more, and each DeInit call once less.
class LocalizedText : public Component
{
public:
    std::string TranslationKey;

    // Initialises every label of the scene that is still waiting for it, hidden ones included.
    static void PreloadText();

    // Takes the label's present text as the English one.
    void Init();
    void InitWithEnglishDefault(std::string english);
    // The English text has a {0} for `interpolatedText`.
    void InitInterpolated(std::string english, std::string interpolatedText);
    void InitForAchievementTicker(std::string english);
    void DeInit();
    void SetText(std::string id);

    void Describe(Fields& fields) override;
    void Awake() override;

private:
    void InitOnce();
    void OnLanguageChanged(int language);

    std::string englishDefault;
    std::optional<std::string> textToInterpolate;
    bool isTickerAchievement = false;
    int subscriptions = 0;
};

} // namespace heartwick
