/*
 * Checks how translated texts are parsed, chosen, formatted and shown, with English as the
 * fallback throughout. Most tests feed a small table straight into the translation store and ask
 * for keys, so they need no package; those about loading and drawing run a whole game. The table,
 * the selected language, the event flag and the model collections are shared static state, so a
 * test sets the language it depends on and the order of loading, selecting and asking matters.
 */
#include "presentation/language/Translations.h"
#include "content/integration/VantrelIntegration.h"
#include "core/data/HobbyModel.h"
#include "core/data/JobModel.h"
#include "core/data/OutfitModel.h"
#include "core/data/Universe.h"
#include "core/data/UniverseData.h"
#include "driver/Driver.h"
#include "engine/storage/Package.h"
#include "engine/text/FallbackFont.h"
#include "presentation/CastRequests.h"
#include "presentation/language/LocalizedText.h"
#include "presentation/language/ScreenTexts.h"
#include "presentation/language/SystemLocaleSelector.h"
#include "presentation/language/TextBuilders.h"
#include "presentation/language/TranslationsDlc.h"
#include "romance/CastAnswers.h"
#include "romance/models/BoyModel.h"
#include "romance/models/PhoneModel.h"
#include "romance/requirements/UnlockTexts.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

using namespace Translations;

// Gives a test its language without loading a package: the text is parsed into the table, and then
// the language is selected.
void Speak(Language language, std::string_view source)
{
    LoadTranslationsSource(source);
    SetSelectedLanguage(language);
}

TEST(Translations, ReadAFileAndFallBackToEnglish)
{
    ErrorLog log;
    // The first space parts key from text. The source starts with a byte order mark, mixes line
    // endings and holds a line of one space, none of which may count as a pair; "broken" has no
    // space and is logged. The second "twice" wins and loses its outer spaces, and "blank" is a
    // real, empty translation, so it does not fall back to English.
    Speak(Language::French, "\xEF\xBB\xBFhi Salut\r\n \r\nbroken\ntwice un\ntwice  deux \nblank \nlines a\\nb");
    // Added tokens fill gaps but do not override: "hi" stays "Salut". Unlike in the main file, the
    // spaces around "Extra" are kept and only the line ending goes.
    AddTokens("hi Hello\nadded  Extra \r\n");
    EXPECT_EQ(log.Errors, std::vector<std::string>{"Invalid translation pair:\nbroken"});

    const std::pair<const char*, const char*> cases[] = {{"hi", "Salut"},   {"twice", "deux"},    {"blank", ""},
                                                         {"lines", "a\nb"}, {"added", " Extra "}, {"absent", "English"},
                                                         {"", "English"}};
    for (const auto& [key, text] : cases)
        EXPECT_EQ(GetTranslation(key, "English"), text) << key;
    // The table holds the backslash and the n as written; GetTranslation turns them into a line
    // break on the way out.
    EXPECT_EQ(TryGetTranslation("lines"), "a\\nb");

    // Selecting English leaves the French table in place. GetTranslation passes it over, but the
    // TranslationsDlc lookup still reads it and keeps the brackets around the key.
    SetSelectedLanguage(Language::English);
    EXPECT_EQ(GetTranslation("hi", "English"), "English");
    EXPECT_EQ(TranslationsDlc::GetTranslation("(hi)"), "(Salut)");
    EXPECT_EQ(TranslationsDlc::GetTranslation("absent"), "Error: No translation");
}

TEST(Translations, ASlipInThePlaceholdersGivesEnglishAndIsLoggedOnce)
{
    ErrorLog log;
    // Reordered placeholders and doubled braces are valid. The others, in order, leave out {1},
    // use a {2} that English lacks, do not close a brace, have a lone closing brace, and use a
    // name in place of a number.
    Speak(Language::German,
          "swapped {1} von {0} {{x}}\nmissing {0}\nextra {0} {1} {2}\nopen {0} {1\nstray {0} {1} }\nnamed {0} {x}");
    EXPECT_EQ(GetTranslation("swapped", "{0} of {1}"), "{1} von {0} {{x}}");
    for (const char* key : {"missing", "extra", "open", "stray", "named", "missing"})
        EXPECT_EQ(GetTranslation(key, "{0} of {1}"), "{0} of {1}") << key;
    // Six lookups fail but five errors are logged, because "missing" is asked for twice.
    EXPECT_EQ(log.Errors.size(), 5U);
}

TEST(Translations, AParallelEventIsInEnglish)
{
    Speak(Language::French, "hi Salut");
    Universe::PES = true;
    EXPECT_EQ(GetTranslation("hi", "Hi"), "Hi");
    // During an event the load is refused outright: its callback must not run, and the French
    // table remains, as the next check shows.
    InitLanguage(Language::German, {Static, [] { ADD_FAILURE() << "The load was not refused"; }});
    EXPECT_EQ(TryGetTranslation("hi"), "Salut");
    Universe::PES = false;
}

TEST(Translations, FindTheLanguageOfADevice)
{
    // The region matters for some languages only: pt-BR and es-MX have entries of their own, while
    // es-AR falls to plain Spanish. Chinese is matched for zh-CN but not for zh-TW, which gives
    // English.
    const std::pair<const char*, Language> cases[] = {
        {"fr-CA", Language::French},  {"pt-BR", Language::BrazilianPortuguese},
        {"pt", Language::Portuguese}, {"es-MX", Language::MexicanSpanish},
        {"es-AR", Language::Spanish}, {"zh-CN", Language::Chinese},
        {"zh-TW", Language::English}, {"hi-IN", Language::English}};
    for (const auto& [culture, language] : cases)
        EXPECT_EQ(LanguageOfCulture(culture), language) << culture;
}

TEST(Translations, TheCultureComesFromTheLocaleOrElseFromTheLanguagesName)
{
    ErrorLog log;
    // A code such as pt_BR.UTF-8 loses its encoding and gets a hyphen, and a full name such as
    // "japanese" is mapped to its code. The C locale yields nothing silently, whereas an unknown
    // name yields nothing and logs an error.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"pt_BR.UTF-8", "pt-BR"}, {"fr", "fr"}, {"japanese.euc", "ja"}, {"C.UTF-8", {}}, {"hindi", {}}};
    for (const auto& [locale, culture] : cases)
    {
        // LC_ALL takes precedence over the other locale variables, so the machine running the test
        // has no influence.
        setenv("LC_ALL", locale, 1);
        EXPECT_EQ(SystemLocaleSelector::GetCultureInfoName(), culture) << locale;
    }
    EXPECT_EQ(log.Errors, std::vector<std::string>{"Failed to get culture info: Unhandled system language hindi"});
}

TEST(Translations, OnlyTheLatestLoadCountsAndAMissingPackageLeavesEnglish)
{
    Driver game;
    game.Play("ready");
    // No time passes between the two calls, so the second is made while the first load may still
    // be pending; a late French result must not replace German.
    InitLanguage(Language::French);
    InitLanguage(Language::German);
    game.Wait(1);
    EXPECT_EQ(SelectedLanguage(), Language::German);

    // English has to call off the Spanish load as well, leaving no translated key behind.
    InitLanguage(Language::Spanish);
    InitLanguage(Language::English);
    game.Wait(1);
    EXPECT_EQ(SelectedLanguage(), Language::English);
    EXPECT_EQ(TryGetTranslation("ui_tab_jobs"), std::nullopt);

    // Starting from German shows that the failed Hindi load really switches back to English,
    // including the comma that groups thousands.
    InitLanguage(Language::German);
    game.Wait(1);
    InitLanguage(Language::Hindi);
    game.Wait(1);
    EXPECT_EQ(SelectedLanguage(), Language::English);
    EXPECT_EQ(FormatGrouped(1234, CultureContext), "1,234");
}

TEST(Translations, JapaneseAndRussianDrawAndJapaneseNamesStandUpright)
{
    Driver game;
    game.Play("include after-tutorial.inc");
    const Label& tab = game.Find("Bottom UI/JobsBTN/Text")->At<Label>(".");
    const Label& name = game.Find("Girls/Girl List/Scroll View/Content Panel/[0]")->At<Label>("Name");
    // The order counts: the font and the table must be in place before the names are rebuilt from
    // them. The two labels are then checked for missing glyphs and for text that does not fit.
    const auto switchTo = [&](Language language, const char* font, const char* source) {
        SetFallbackFont(font);
        Speak(language, source);
        UpdateGirlNames();
        for (const Label* label : {&tab, &name})
        {
            EXPECT_TRUE(HasGlyphsFor(label->Text())) << label->Text();
            EXPECT_FALSE(label->Overflows()) << label->Text();
        }
    };

    switchTo(Language::Japanese, "NotoSansJA1024", "ui_tab_jobs 仕事\nstats_1_11 ダード");
    EXPECT_EQ(tab.Text(), "仕事");
    // Upright names put one character on each line, and the long vowel mark is replaced by a
    // vertical bar, so ダード becomes three lines without rotation. The Russian name below is set in
    // capitals and turned by -90 degrees instead.
    EXPECT_EQ(name.Text(), "ダ\n|\nド");
    EXPECT_EQ(name.GetNode().Rotation(), 0);

    switchTo(Language::Russian, "NotoSansRU1024", "ui_tab_jobs Работа\nstats_1_11 Дадо");
    EXPECT_EQ(name.Text(), "ДАДО");
    EXPECT_EQ(name.GetNode().Rotation(), -90);
}

// Every language's disclaimer is a text of its own, so each one could name another game.
TEST(Translations, EachDisclaimerNamesThisGame)
{
    // Walks the languages by number, so the enumerators from English to MexicanSpanish must stay
    // without gaps.
    for (int code = static_cast<int>(Language::English); code <= static_cast<int>(Language::MexicanSpanish); ++code)
    {
        const std::string_view disclaimer = GetDisclaimer(static_cast<Language>(code));
        EXPECT_NE(disclaimer.find("Heartwick"), std::string_view::npos) << GetLanguageId(static_cast<Language>(code));
        EXPECT_EQ(disclaimer.find("Pinebrook"), std::string_view::npos) << GetLanguageId(static_cast<Language>(code));
    }
}

TEST(LocalizedText, FollowsTheLanguageAndSoDoesItsClone)
{
    Headless game;
    Node& root = game.Build("<Node><Node><Label key='hi'>Hello</Label></Node></Node>");
    Speak(Language::French, "hi Salut");
    Node& clone = root.Child(0).Clone(root);
    LocalizedText::PreloadText();
    EXPECT_EQ(clone.Get<Label>()->Text(), "Salut");

    // Detaches the original only. It keeps "Salut" when the language changes, while the clone
    // returns to "Hello", the English text it took over although it was cloned under French.
    root.Child(0).Get<LocalizedText>()->DeInit();
    SetSelectedLanguage(Language::English);
    EXPECT_EQ(clone.Get<Label>()->Text(), "Hello");
    EXPECT_EQ(root.Child(0).Get<Label>()->Text(), "Salut");
}

TEST(TextBuilders, BuildTheirKeys)
{
    auto job = std::make_shared<JobModel>();
    job->Id = 3;
    job->Name = "Bakery";
    job->States = {{.Name = "Kneader"}, {.Name = "Baker"}};
    Universe::Jobs().Add(3, job);
    EXPECT_EQ(TranslateJob(3, 0), "Bakery");
    // Without a translation the state is clamped to the list: -3 gives the first state and 9 the
    // last, while 0 gives the name of the job itself.
    EXPECT_EQ(TranslateJob(3, -3), "Kneader");
    EXPECT_EQ(TranslateJob(3, 9), "Baker");

    Speak(Language::French, "jobs_3_0 Fournil\njobs_3_9 Chef\nuielement_815 Corsaire\nuielement_596 Bal");
    // In the key the lower bound is 0 but there is no upper one: -3 asks for jobs_3_0, and 9 asks
    // for jobs_3_9 even though the job has two states.
    EXPECT_EQ(TranslateJob(3, -3), "Fournil");
    EXPECT_EQ(TranslateJob(3, 9), "Chef");
    EXPECT_EQ(TranslateOutfit("Pirate Outfit"), "Corsaire");
    // Outfits are found by their exact name, so a difference in case returns the name unchanged.
    EXPECT_EQ(TranslateOutfit("pirate outfit"), "pirate outfit");
    EXPECT_EQ(TranslateDate(5), "Bal");
    EXPECT_EQ(TranslateDate(6), "Unknown Date");
    // A name that the characters' tables lack.
    CastRequests::MainName.Answer([](GirlName) { return std::optional<std::string>{}; });
    EXPECT_EQ(TranslateBoyName(GirlName::Ace), "Unknown");
    // Tasks 21 and 22 are neighbours but their keys lie far apart, so a key cannot be reached by
    // adding a fixed offset to the id.
    EXPECT_EQ(GetLTETaskId(21), "uielement_639");
    EXPECT_EQ(GetLTETaskId(22), "uielement_147");
}

TEST(TextBuilders, SayWhatUnlocksACharacterOrAContact)
{
    AnswerCastRequests();
    // Without the tables, each takes the place that his id gives him.
    const auto add = [](std::string_view name, int id, GirlType type) {
        const GirlName girl = GirlNameOfId(id);
        EnrolCharacter(name, id);
        BoyModel& boy = *Universe::Boys().Add(static_cast<short>(id), std::make_shared<BoyModel>());
        boy.GirlName = girl;
        boy.GirlType = type;
        boy.Name = name;
        return girl;
    };
    add("Dado", 1, GirlType::Core);
    const GirlName seth = add("Seth", 17, GirlType::DLC);
    add("Zud", 20, GirlType::Kitsune);
    add("Zedo", 21, GirlType::Kitsune);
    const GirlName mac = add("Mac", 25, GirlType::PES);
    const GirlName rur = add("Rur", 15, GirlType::LTE);
    Universe::Boys()[25].UnlockText = LocalizationContext("Complete the Food Festival Event!", "mac_unlock");
    // The type picks the wording: Core needs nothing, DLC asks for a bundle, Kitsune Zedo (21)
    // waits for Zud (20), and the PES character shows the unlock text stored in his model.
    EXPECT_EQ(GetGirlRequirement(GirlName::Dado), "");
    EXPECT_EQ(GetGirlRequirement(seth), "<b>Requires:</b>\nSeth Bundle");
    EXPECT_EQ(GetGirlRequirement(GirlName::Zedo), "<b>Requires:</b>\nZud at Crush Level");
    EXPECT_EQ(GetGirlRequirement(mac), "Complete the Food Festival Event!");
    EXPECT_EQ(GetGirlRequirement(rur), "<b>Requires:</b>\nComplete Rur Phone\nFling + Rur LTE");

    Speak(Language::Russian, "stats_15_11 Рур");
    // Once the store data lists Rur, his requirement offers a bundle in place of the LTE. The
    // translated name comes from the key with his id, 15.
    VantrelIntegration::StoreBundleData = "Seth.Rur.";
    EXPECT_EQ(GetGirlRequirement(rur), "<b>Requires:</b> Рур\nBundle & Completed\nPhone Fling");

    Universe::Hobbies().Add(2, std::make_shared<HobbyModel>())->Name = "Knitting";
    PhoneModel& contact =
        *Universe::CellphoneGirls().Add(7, std::make_shared<PhoneModel>(Package(), Row(), UniverseData("main")));
    // Set by hand because the row it was built from is empty. The id alone leads to the translated
    // name of Rur.
    contact.Id = 7;
    // Hobby 2 at level 15, which reads as "15 Knitting" below.
    contact.UnlockData = {{PhoneModel::UnlockType::HobbyLevel, 2, 15}};
    EXPECT_EQ(GetCellphoneName(contact), "Рур");
    EXPECT_EQ(GetCellphoneRequirement(7), "<b>Requires:</b>\n15 Knitting");
}

} // namespace
} // namespace heartwick
