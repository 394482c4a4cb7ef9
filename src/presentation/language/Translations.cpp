#include "presentation/language/Translations.h"

#include "content/packages/AssetBundleManager.h"
#include "core/data/Universe.h"
#include "core/format/DisplayNames.h"
#include "core/format/NumberFormatter.h"
#include "core/hub/GameState.h"
#include "engine/text/FallbackFont.h"
#include "presentation/CastRequests.h"
#include "presentation/events/PesManager.h"
#include "presentation/language/ScreenTexts.h"
#include "presentation/language/SystemLocaleSelector.h"
#include "presentation/language/TranslationTable.h"

namespace heartwick::Translations
{

ReactiveProperty<int> CurrentLanguage{static_cast<int>(Language::English)};
NumberCulture CultureContext;

namespace
{

TranslationTable translations;
TranslationTable pesTranslations;
// Counts the loads, so that a slow one can tell that it has been overtaken.
int latestLoad = 0;

std::string WithLineBreaks(std::string_view text)
{
    return ReplaceAll(text, "\\n", "\n");
}

const std::string* FindEntry(std::string_view id)
{
    if (SelectedLanguage() == Language::English || id.empty() || (Universe::PES && pesTranslations.IsEmpty()))
        return nullptr;
    const std::string* eventText = Universe::PES ? pesTranslations.Find(id) : nullptr;
    return eventText ? eventText : translations.Find(id);
}

void UseNumbersOf(Language language)
{
    CultureContext = NumberCultureOf(GetLanguageId(language));
    NumberFormatter::UpdatePrefixes(language);
}

// Chinese and Japanese share characters but draw them differently, so the choice can't be left to the system.
std::string FallbackFontOf(Language language)
{
    switch (language)
    {
    case Language::Chinese:
        return "NotoSansZHCN2048";
    case Language::Japanese:
        return "NotoSansJA1024";
    case Language::Russian:
        return "NotoSansRU1024";
    default:
        return {};
    }
}

void FinishInit(Language language)
{
    SetFallbackFont(FallbackFontOf(language));
    UseNumbersOf(language);
    SetSelectedLanguage(language);
    if (!GameState::currentState)
        return;
    UpdateUI(GameState::currentState->GetNode());
    CastRequests::Retranslate.Invoke();
    UpdateGirlNames();
}

// Calls back with the text of one file of a package, or with nothing when either is missing.
void FetchText(const std::string& bundleName, std::string fileName, bool downloadWithoutPrompt,
               std::function<void(std::optional<std::string>)> onFetched)
{
    if (!GameState::AssetManager || !GameState::AssetManager->IsInManifest(bundleName))
        return onFetched(std::nullopt);
    const auto onArrived = [fileName, onFetched](const PackagePtr& bundle) {
        if (!bundle)
            return onFetched(std::nullopt);
        std::optional<std::string> text = bundle->LoadText(fileName);
        GameState::AssetManager->UnloadBundle(bundle);
        onFetched(std::move(text));
    };
    GameState::AssetManager->GetBundle(bundleName, downloadWithoutPrompt, {Static, onArrived});
}

} // namespace

Language SelectedLanguage()
{
    return static_cast<Language>(CurrentLanguage.Value());
}

void SetSelectedLanguage(Language language)
{
    CurrentLanguage.Set(static_cast<int>(language));
}

std::string GetTranslation(std::string_view id, std::string_view english)
{
    const std::string* text = FindEntry(id);
    if (!text)
        return std::string(english);
    if (HasSamePlaceholders(*text, english))
        return WithLineBreaks(*text);
    Log::ErrorOnce(fmt::format("The {} translation of {} does not have the placeholders of \"{}\"",
                               GetLanguageId(SelectedLanguage()), id, english));
    return std::string(english);
}

std::optional<std::string> TryGetTranslation(std::string_view id)
{
    const std::string* text = translations.Find(id);
    return text ? std::optional(*text) : std::nullopt;
}

std::string GetRevuvDLCTranslation(std::string_view id)
{
    return WithLineBreaks(TryGetTranslation(id).value_or("Error: No translation"));
}

std::string GetDialogueTranslation(std::string_view id, std::string_view english)
{
    return GetTranslation(id, english);
}

std::string GetDialogueTranslation(std::string_view text, GirlName girlName, int textID)
{
    return GetTranslation(fmt::format("{}_{}", ToLower(Utilities::ToFriendlyString(girlName)), textID),
                          text.empty() ? "Unknown text..." : text);
}

void InitLanguage(Language language, Callback<> onSuccess)
{
    // Inside an event the game's table stays as it is, and the event's own one speaks.
    if (Universe::PES && language != Language::English)
        return LoadPesLocalizations(language, false);
    translations.Clear();
    Log::Info("Loading translations...");
    const int load = ++latestLoad;
    if (language == Language::English)
    {
        FinishInit(language);
        return onSuccess();
    }

    UseNumbersOf(language);
    FetchText(GetLanguageBundleName(language), fmt::format("{}.txt", GetLanguageId(language)), false,
              [=](const std::optional<std::string>& source) {
                  if (load != latestLoad)
                      return;
                  if (!source)
                      return FinishInit(Language::English);
                  translations.Load(*source);
                  FinishInit(language);
                  onSuccess();
              });
}

void LoadTranslationsSource(std::string_view source, bool pesOverride)
{
    (pesOverride ? pesTranslations : translations).Load(source);
}

void AddTokens(std::string_view text)
{
    translations.AddMissing(text);
}

void LoadPesLocalizations(Language language, bool forceDownload)
{
    pesTranslations.Clear();
    const std::string code = ToLower(GetLanguageId(language));
    auto bundles =
        PesManager::ActivePES ? PesManager::ActivePES->GetLocalizationBundles() : std::map<std::string, std::string>{};
    // An event without this language stays in English, and leaves the game's table alone.
    if (!bundles.contains(code))
        return;
    FetchText(bundles[code], code + ".txt", forceDownload, [language](const std::optional<std::string>& source) {
        pesTranslations.Load(source.value_or(""));
        if (Universe::PES && !pesTranslations.IsEmpty())
            FinishInit(language);
    });
}

Language GetDeviceLanguage()
{
    return LanguageOfCulture(SystemLocaleSelector::GetCultureInfoName().value_or(""));
}

} // namespace heartwick::Translations
