/*
 * Picks a fixed disclaimer text by language, without going through the translation table. The
 * language selectors ask for it as soon as a language is picked, when that language's table need
 * not be loaded yet, so a lookup there could not be relied on. Each path returns a string literal,
 * so the result is never empty.
 */
#include "presentation/language/Language.h"

namespace heartwick::Translations
{

// The view points at static storage, so callers may keep it without copying and nothing has to be
// freed. Its size counts bytes, not characters, which matters for the texts outside ASCII.
std::string_view GetDisclaimer(Language language)
{
    // Each case returns at once, so their order has no effect. Because there is a default, a
    // compiler's usual warning about unhandled enum values stays quiet: a language added to the
    // enum without a case here gets the English text.
    switch (language)
    {
    // The pieces of a literal are joined with nothing between them. Here the breaks fall inside
    // the studio's name, and the space at the end of a piece is what keeps its two words apart.
    case Language::Chinese:
        return "免责声明：Heartwick 的翻译由粉丝志愿者使用 Crowdin 提供。Quillmere "
               "Studios无法保证翻译的准确性，翻译可能包含不正确的语言或令人反感的材料。Quillmere "
               "Studios对此类不准确之处概不负责，建议玩家谨慎使用它们。";
    // Where a language puts spaces between words, each piece but the last has to end in one:
    // without it "langage " and "incorrect" would join into "langageincorrect".
    case Language::French:
        return "Avertissement: Les traductions de Heartwick sont fournies par des fans bénévoles utilisant Crowdin. "
               "Quillmere Studios ne peut garantir l'exactitude des traductions, qui peuvent contenir un langage "
               "incorrect ou du matériel offensant. Quillmere Studios ne sera pas tenu responsable de telles "
               "inexactitudes, et il est conseillé aux joueurs de les utiliser à la discrétion.";
    case Language::German:
        return "Haftungsausschluss: Übersetzungen von Heartwick werden von freiwilligen Fans bereitgestellt, die "
               "Crowdin verwenden. Quillmere Studios kann die Richtigkeit der Übersetzungen nicht garantieren, die "
               "möglicherweise falsche Sprache oder anstößiges Material enthalten. Quillmere Studios kann für solche "
               "Ungenauigkeiten nicht verantwortlich gemacht werden, und es wird dem Spieler empfohlen, sie nach "
               "eigenem Ermessen zu verwenden.";
    case Language::Italian:
        return "Dichiarazione di non responsabilità:  Le traduzioni di Heartwick sono fornite da fan volontari che "
               "utilizzano Crowdin. Quillmere Studios non può garantire l'accuratezza delle traduzioni, che possono "
               "contenere un linguaggio errato o materiale offensivo. Quillmere Studios non sarà ritenuto responsabile "
               "per tali imprecisioni e si consiglia al giocatore di utilizzarle con discrezione.";
    case Language::Polish:
        return "Zastrzeżenie: Tłumaczenia Heartwick są dostarczane przez wolontariuszy fanów korzystających z Crowdin. "
               "Quillmere Studios nie może zagwarantować dokładności tłumaczeń, które mogą zawierać niepoprawny język "
               "lub obraźliwe materiały. Quillmere Studios nie ponosi odpowiedzialności za takie nieścisłości, a przy "
               "korzystaniu z nich zaleca się dyskrecję gracza.";
    // Both variants share one text, while the two kinds of Spanish have one each.
    case Language::Portuguese:
    case Language::BrazilianPortuguese:
        return "Aviso: As traduções do Heartwick são fornecidas por fãs voluntários usando o Crowdin. A Quillmere "
               "Studios não pode garantir a precisão das traduções, que podem conter linguagem incorreta ou material "
               "ofensivo. A Quillmere Studios não será responsabilizada por tais imprecisões, e é aconselhável usá-las "
               "a critério do jogador.";
    case Language::Russian:
        return "Оговорка: переводы Heartwick предоставляются фанатами-волонтерами, использующими Crowdin. Quillmere "
               "Studios не может гарантировать точность переводов, которые могут содержать неверную лексику или "
               "оскорбительные материалы. Quillmere Studios не несет ответственности за такие неточности, и игрокам "
               "рекомендуется использовать их по своему усмотрению.";
    case Language::Spanish:
        return "Descargo de responsabilidad: Las traducciones de Heartwick son proporcionadas por fanáticos "
               "voluntarios que usan Crowdin. Quillmere Studios no puede garantizar la precisión de las traducciones, "
               "que pueden contener lenguaje incorrecto o material ofensivo. Quillmere Studios no se hace responsable "
               "de tales imprecisiones, y se aconseja al jugador utilizarlas a su entera discreción.";
    // Japanese is written without spaces, so a piece may end anywhere, even just before a full
    // stop. Only the breaks inside the studio's name need their trailing space.
    case Language::Japanese:
        return "免責事項:Heartwickの翻訳は、Crowdinを使用するファンボランティアによって提供されています。Quillmere "
               "Studiosは、翻訳の正確性を保証できません。翻訳には、誤った言葉や不快な内容が含まれている可能性があります"
               "。Quillmere "
               "Studiosは、このような不正確さについて一切の責任を負わないため、プレイヤーの裁量による使用が推奨されます"
               "。";
    case Language::Hindi:
        return "अस्वीकरण:  Heartwick के अनुवाद को प्रशंसक वालंटियरों द्वारा Crowdin का उपयोग करते हुए प्रदान किया गया है। "
               "Quillmere Studios अनुवाद की शुद्धता संबंधी गारंटी नहीं ले सकता, जिसमें संभव है कि ग़लत भाषा या आपत्तिजनक सामग्री "
               "शामिल हो। Quillmere Studios ऐसी अशुद्धियों के लिए जिम्मेदार नहीं माना जाएगा, और ऐसे में सलाह दी जाती है कि खिलाड़ी "
               "अपने विवेक पर अनुवाद का उपयोग करें।";
    // Worded differently from the Spanish case, so a change of content has to be made in both.
    case Language::MexicanSpanish:
        return "Descargo de responsabilidad: Las traducciones de Heartwick son proporcionadas por voluntarios fans que "
               "usan Crowdin. Quillmere Studios no puede garantizar la exactitud de las traducciones, que pueden "
               "contener lenguaje incorrecto o material ofensivo. Quillmere Studios no se hace responsable de tales "
               "inexactitudes, y se recomienda la discreción del jugador al usarlas.";
    // Reached by English, which has no case of its own, and by any value not listed above.
    default:
        return "Disclaimer:  Translations of Heartwick are provided by fan volunteers using Crowdin.  Quillmere "
               "Studios cannot guarantee the accuracy of translations, which may contain incorrect language or "
               "offensive material.  Quillmere Studios will not be held responsible for such inaccuracies, and player "
               "discretion is advised in using them.";
    }
}

} // namespace heartwick::Translations
