/*
 * Translates a label from a key and an English default, and repeats this on each change of
 * Translations::CurrentLanguage. The Init variants store the English text, subscribe and count the
 * subscription; the listener then runs SetText with the stored key. SetText looks the text up,
 * adds the ticker's heading or the interpolated part, and writes the label.
 */
#include "presentation/language/LocalizedText.h"

#include "core/format/Text.h"
#include "presentation/language/Translations.h"

namespace heartwick
{

void LocalizedText::Describe(Fields& fields)
{
    fields("key", TranslationKey);
    // Listed so that the clone of a label that is already translated still knows its English.
    fields("english", englishDefault);
}

void LocalizedText::Awake()
{
    if (!TranslationKey.empty())
        InitOnce();
}

void LocalizedText::PreloadText()
{
    for (const auto& text : Scene::FindAll<LocalizedText>(true))
        text->InitOnce();
}

void LocalizedText::InitOnce()
{
    // Does nothing once there is a subscription, so a label reached by both PreloadText and its
    // own Awake is not subscribed twice.
    if (subscriptions == 0)
        InitWithEnglishDefault(englishDefault.empty() ? Get<Label>()->Text() : englishDefault);
}

void LocalizedText::Init()
{
    InitWithEnglishDefault(Get<Label>()->Text());
}

void LocalizedText::InitWithEnglishDefault(std::string english)
{
    englishDefault = std::move(english);
    ++subscriptions;
    Translations::CurrentLanguage.AddListener(this, &LocalizedText::OnLanguageChanged);
}

void LocalizedText::InitInterpolated(std::string english, std::string interpolatedText)
{
    // Stored before subscribing, so that it is in place whenever the listener runs.
    textToInterpolate = std::move(interpolatedText);
    InitWithEnglishDefault(std::move(english));
}

void LocalizedText::InitForAchievementTicker(std::string english)
{
    isTickerAchievement = true;
    InitWithEnglishDefault(std::move(english));
}

void LocalizedText::DeInit()
{
    // Stops at 0: a surplus DeInit would otherwise leave -1, and InitOnce, which tests for 0,
    // would never subscribe the label again.
    subscriptions = std::max(0, subscriptions - 1);
    Translations::CurrentLanguage.RemoveListener(this, &LocalizedText::OnLanguageChanged);
}

void LocalizedText::OnLanguageChanged(int)
{
    SetText(TranslationKey);
}

void LocalizedText::SetText(std::string id)
{
    // The key is remembered because OnLanguageChanged passes it back in for the next language.
    TranslationKey = std::move(id);
    std::string text = Translations::GetTranslation(TranslationKey, englishDefault);
    // The heading takes precedence: a ticker label is not interpolated, even if it has a text for
    // that.
    if (isTickerAchievement)
        text = Translations::GetTranslation("uielement_822", "Achievement Unlocked:") + " " + text;
    else if (textToInterpolate)
        text = Format(text, *textToInterpolate);
    Get<Label>()->SetText(text);
}

} // namespace heartwick
