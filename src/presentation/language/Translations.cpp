#include "presentation/language/Translations.h"

#include "content/packages/AssetBundleManager.h"
#include "core/data/TranslationTable.h"
#include "core/data/Universe.h"
#include "core/format/DisplayNames.h"
#include "core/format/NumberFormatter.h"
#include "core/hub/GameState.h"
#include "engine/text/FallbackFont.h"
#include "presentation/CastRequests.h"
#include "presentation/events/PesManager.h"
#include "presentation/language/ScreenTexts.h"
#include "presentation/language/SystemLocaleSelector.h"

namespace heartwick::Translations
{

namespace
{

// Counts the loads, so that a slow one can tell that it has been overtaken.
int latestLoad = 0;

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
    CastRequests::Retranslate();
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

void InitLanguage(Language language, Callback<> onSuccess)
{
    // Inside an event the game's table stays as it is, and the event's own one speaks.
    if (Universe::PES && language != Language::English)
        return LoadPesLocalizations(language, false);
    ClearTranslations();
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
                  LoadTranslationsSource(*source);
                  FinishInit(language);
                  onSuccess();
              });
}

void LoadPesLocalizations(Language language, bool forceDownload)
{
    ClearTranslations(true);
    const std::string code = ToLower(GetLanguageId(language));
    auto bundles =
        PesManager::ActivePES ? PesManager::ActivePES->GetLocalizationBundles() : std::map<std::string, std::string>{};
    // An event without this language stays in English, and leaves the game's table alone.
    if (!bundles.contains(code))
        return;
    FetchText(bundles[code], code + ".txt", forceDownload, [language](const std::optional<std::string>& source) {
        LoadTranslationsSource(source.value_or(""), true);
        if (Universe::PES && HasPesTranslations())
            FinishInit(language);
    });
}

Language GetDeviceLanguage()
{
    return LanguageOfCulture(SystemLocaleSelector::GetCultureInfoName().value_or(""));
}

} // namespace heartwick::Translations
