/*
 * Holds constant tables of number words and hands out the pair that fits a language, as two spans
 * pointing straight into the tables. A word's magnitude comes from its position alone, so
 * inserting or removing an entry shifts the meaning of the later ones. Two naming systems are in
 * use: in the short scale each -illion is a thousand times the one before, while the long scale
 * puts a word such as Milliard in between and so climbs at half the pace.
 */
#include "core/format/ScaleNames.h"

namespace heartwick
{
namespace
{

// clang-format off
constexpr std::string_view ShortScalePrefixesEnglish[] = {
    "Thousand", "Million", "Billion", "Trillion", "Quadrillion", "Quintillion", "Sextillion", "Septillion",
    "Octillion", "Nonillion", "Decillion", "Undecillion", "Duodecillion", "Tredecillion", "Quattuordecillion",
    "Quindecillion", "Sexdecillion", "Septendecillion", "Octodecillion", "Novemdecillion", "Vigintillion",
    "Unvigintillion", "Duovigintillion", "Trevigintillion", "Quattuorvigintillion", "Quinvigintillion",
    "Sexvigintillion", "Septenvigintillion", "Octovigintillion", "Novemvigintillion", "Trigintillion",
    "Untrigintillion", "Duotrigintillion", "Tretrigintillion", "Quattuortrigintillion", "Quintrigintillion",
    "Sextrigintillion", "Septentrigintillion", "Octotrigintillion", "Novemtrigintillion", "Quadragintillion"};
// Same order as the English words above. The forms can differ by a single letter: Qu at index 5 is
// a quintillion (10^18), Qui at index 15 a quindecillion (10^48).
constexpr std::string_view ShortScalePrefixesEnglishShort[] = {
    "k", "M", "B", "T", "Q", "Qu", "S", "Se", "Oc", "No", "De", "Un", "Du", "Tr", "Qua", "Qui", "Sed", "Sep", "Oct",
    "Nov", "Vig", "Unv", "Duo", "Tre", "Quat", "Quin", "Ses", "Sept", "Octov", "Novemv", "Tri", "Unt", "Duot",
    "Tres", "Quatt", "Quinq", "Sestrig", "Septent", "Octotri", "Noventri", "Quadrag"};
// Long scale: the n-th -illion stands at index 2n - 1 and its -illiard at 2n. Quintillion, with n
// = 5, is entry 9 and so 10^30, while the English table has it at entry 5 for 10^18.
constexpr std::string_view LongScalePrefixesFrench[] = {
    "Mille", "Million", "Milliard", "Billion", "Billiard", "Trillion", "Trilliard", "Quadrillion", "Quadrilliard",
    "Quintillion", "Quintilliard", "Sextillion", "Sextilliard", "Septillion", "Septilliard", "Octillion",
    "Octilliard", "Nonillion", "Nonilliard", "Décillion", "Décilliard", "Undécillion", "Undécilliard",
    "Duodécillion", "Duodécilliard", "Tredécillion", "Tredécilliard", "Quattuordécillion", "Quattuordécilliard",
    "Quindécillion", "Quindécilliard", "Sexdécillion", "Sexdécilliard", "Septendécillion", "Septendécilliard",
    "Octodécillion", "Octodécilliard", "Novemdécillion", "Novemdécilliard", "Vigintillion", "Vigintilliard"};
// A short form is no key back to its magnitude. Qd stands at indices 8 and 10, for 10^27 and
// 10^33, so code that needs the size must keep the index and not the text.
constexpr std::string_view LongScalePrefixesFrenchShort[] = {
    "k", "M", "Md", "Bn", "Bd", "Tn", "Td", "Qn", "Qd", "Qt", "Qd", "Sx", "Sd", "Sp", "Sd", "Oc", "Od", "Nn", "Nd",
    "Dc", "Dd", "Unc", "Und", "Ddc", "Ddd", "Tdc", "Tdd", "Qtc", "Qtd", "Qdc", "Qdd", "Sxc", "Sxd", "Spc", "Spd",
    "Occ", "Ocd", "Nmc", "Nmd", "Vg", "Vd"};
// Milliarde at index 2 is 10^9 and Billion at index 3 is 10^12, a thousand times the English
// Billion. The same spelling in two tables need not mean the same number.
constexpr std::string_view LongScalePrefixesGerman[] = {
    "Tausend", "Million", "Milliarde", "Billion", "Billiarde", "Trillion", "Trilliarde", "Quadrillion",
    "Quadrilliarde", "Quintillion", "Quintilliarde", "Sextillion", "Sextilliarde", "Septillion", "Septilliarde",
    "Oktillion", "Oktilliarde", "Nonillion", "Nonilliarde", "Dezillion", "Dezilliarde", "Undezillion",
    "Undezilliarde", "Duodezillion", "Duodezilliarde", "Tredezillion", "Tredezilliarde", "Quattuordezillion",
    "Quattuordezilliarde", "Quindezillion", "Quindezilliarde", "Sexdezillion", "Sexdezilliarde", "Septendezillion",
    "Septendezilliarde", "Oktodezillion", "Oktodezilliarde", "Novemdezillion", "Novemdezilliarde", "Vigintillion",
    "Vigintilliarde"};
constexpr std::string_view LongScalePrefixesGermanShort[] = {
    "k", "Mio", "Mrd", "Bio", "Bil", "Tri", "Tril", "Quad", "Quadri", "Quin", "Quinti", "Sex", "Sexi", "Sep",
    "Sepi", "Okt", "Okti", "Non", "Noni", "Dez", "Dezi", "Unde", "Undz", "Duo", "Duod", "Tre", "Tred", "Quat",
    "Quati", "Quin", "Quini", "Sexd", "Sexdi", "Septd", "Septi", "Oktd", "Oktdi", "Novd", "Novdi", "Vig", "Vigi"};
// Mil millones, a thousand million, is the entry for 10^9. A name can therefore hold a blank,
// which matters to code that splits or wraps text at blanks.
constexpr std::string_view LongScalePrefixesSpanish[] = {
    "Mil", "Millón", "Mil millones", "Billón", "Billiard", "Trillón", "Trilliard", "Cuatrillón", "Cuatrilliard",
    "Quintillón", "Quintilliard", "Sextillón", "Sextilliard", "Séptillón", "Séptilliard", "Octillón", "Octilliard",
    "Nonillón", "Nonilliard", "Decillón", "Decilliard", "Undecillón", "Undecilliard", "Duodécillón",
    "Duodécilliard", "Tredécillón", "Tredécilliard", "Cuatrédécillón", "Cuatrédécilliard", "Quindécillón",
    "Quindécilliard", "Sexdécillón", "Sexdécilliard", "Séptendécillón", "Séptendécilliard", "Octodécillón",
    "Octodécilliard", "Novéndécillón", "Novéndécilliard", "Vigintillón", "Vigintilliard"};
// B is 10^12 here, at index 3, whereas the English B at index 2 is 10^9.
constexpr std::string_view LongScalePrefixesSpanishShort[] = {
    "mil", "M", "mil M", "B", "Bil", "Tri", "Tril", "Cuad", "Cuadr", "Qui", "Quin", "Sex", "Sexi", "Sep", "Sept",
    "Oct", "Octi", "Non", "Non", "Dec", "Deci", "Und", "Unde", "Duo", "Duod", "Tre", "Tred", "Cuad", "Cuad", "Qui",
    "Quin", "Sexd", "Sexdi", "Septd", "Septi", "Octd", "Octi", "Novd", "Novdi", "Vig", "Vigi"};
// A comma forgotten between two entries would still compile: adjacent string literals join into
// one, and every later name slides to a magnitude a thousand times too small.
constexpr std::string_view LongScalePrefixesItalian[] = {
    "Mille", "Milione", "Miliardo", "Billion", "Biliardo", "Trillion", "Trilliardo", "Quadrillion", "Quadrilliardo",
    "Quintillion", "Quintilliardo", "Sextillion", "Sextilliardo", "Septillion", "Septilliardo", "Octillion",
    "Octilliardo", "Nonillion", "Nonilliardo", "Decillion", "Decilliardo", "Undecillion", "Undecilliardo",
    "Duodecillion", "Duodecilliardo", "Tredecillion", "Tredecilliardo", "Quattuordecillion", "Quattuordecilliardo",
    "Quindecillion", "Quindecilliardo", "Sexdecillion", "Sexdecilliardo", "Septendecillion", "Septendecilliardo",
    "Octodecillion", "Octodecilliardo", "Novemdecillion", "Novemdecilliardo", "Vigintillion", "Vigintilliardo"};
// The array takes its length from the initializer and nothing compares it with the full list, so a
// name added to one has to be added to the other by hand to keep them in step.
constexpr std::string_view LongScalePrefixesItalianShort[] = {
    "k", "Mln", "Mrd", "Bln", "Bil", "Tri", "Tril", "Quad", "Quadri", "Qui", "Quin", "Sext", "Sexti", "Set",
    "Setti", "Oct", "Octi", "Non", "Noni", "Dec", "Deci", "Und", "Unde", "Dod", "Dodo", "Tre", "Tred", "Quad",
    "Quadi", "Qui", "Quin", "Sexd", "Sexdi", "Setd", "Setdi", "Octd", "Octdi", "Novd", "Novdi", "Vig", "Vigi"};
// Letters outside ASCII take more than one byte in UTF-8, so size() is no count of letters: Tysiąc
// has 6 letters and 7 bytes.
constexpr std::string_view LongScalePrefixesPolish[] = {
    "Tysiąc", "Milion", "Miliard", "Bilion", "Biliard", "Trylion", "Tryliard", "Kwadrylion", "Kwadryliard",
    "Kwantylion", "Kwantyliard", "Sekstylion", "Sekstyliard", "Septylion", "Septyliard", "Oktylion", "Oktiard",
    "Nonylion", "Nonyliard", "Dekylion", "Dekyliard", "Undekylion", "Undekyliard", "Dodekylion", "Dodekyliard",
    "Trydecyklion", "Trydecyliard", "Kwaterdekylion", "Kwaterdekiliard", "Kwendekylion", "Kwendekyliard",
    "Sekstendekylion", "Sekstendekyliard", "Septendekylion", "Septendekyliard", "Oktodekylion", "Oktodekyliard",
    "Nowemdekylion", "Nowemdekyliard", "Wigintylion", "Wigintyliard"};
// The dot is part of the stored form where there is one, as in tys. but not in mln, so output code
// that adds its own would double it.
constexpr std::string_view LongScalePrefixesPolishShort[] = {
    "tys.", "mln", "mld", "bln", "bld", "trl.", "trd.", "kwd.", "kwd.", "kwt.", "kwd.", "sxt.", "sxd.", "spt.",
    "spd.", "okt.", "okd.", "non.", "nod.", "dek.", "dd.", "und.", "udd.", "dod.", "dod.", "trd.", "trd.", "kwd.",
    "kwd.", "kwd.", "kwd.", "sxd.", "sxd.", "spt.", "spd.", "okt.", "okd.", "now.", "nowd.", "wig.", "wigd."};
// Mil Milhões at index 2 fills the place of 10^9, so Bilhão comes at index 3 for 10^12. The
// Brazilian table below has no such entry and puts Bilhão at index 2.
constexpr std::string_view LongScalePrefixesPortuguese[] = {
    "Mil", "Milhão", "Mil Milhões", "Bilhão", "Bilião", "Trilhão", "Trilião", "Quadrilhão", "Quadrilião",
    "Quintilhão", "Quintilião", "Sextilhão", "Sextilião", "Septilhão", "Septilião", "Oitilhão", "Oitilião",
    "Nonilhão", "Nonilião", "Dezilhão", "Dezilião", "Undecilhão", "Undecilião", "Duodecilhão", "Duodecião",
    "Tredecilhão", "Tredecilião", "Quattuordecilhão", "Quattuordecilião", "Quindecilhão", "Quindecilião",
    "Sexdecilhão", "Sexdecilião", "Septendecilhão", "Septendecilião", "Octodecilhão", "Octodecião", "Novemdecilhão",
    "Novemdecião", "Vigintilhão", "Vigintilião"};
constexpr std::string_view LongScalePrefixesPortugueseShort[] = {
    "mil", "M", "mM", "Bi", "Bli", "Tri", "Tril", "Quad", "Quadi", "Qui", "Quin", "Sex", "Sext", "Sep", "Sept",
    "Oit", "Okt", "Non", "Noni", "Dez", "Dezi", "Und", "Unde", "Duod", "Duo", "Tre", "Tred", "Quat", "Quati", "Qdc",
    "Qdci", "Sexd", "Sexdi", "Septd", "Septi", "Octd", "Okt", "Novd", "Nov", "Vig", "Vigi"};
// Kept apart from the Spanish table because the in-between words differ: 10^15 at index 4 is
// Billardo here and Billiard there.
constexpr std::string_view LongScalePrefixesMexicanSpanish[] = {
    "Mil", "Millón", "Mil millones", "Billón", "Billardo", "Trillón", "Trillardo", "Cuatrillón", "Cuatrillardo",
    "Quintillón", "Quintillardo", "Sextillón", "Sextillardo", "Septillón", "Septillardo", "Octillón", "Octillardo",
    "Nonillón", "Nonillardo", "Decillón", "Decillardo", "Undecillón", "Undecillardo", "Duodécillón",
    "Duodécillardo", "Tredécillón", "Tredécillardo", "Cuadrédécillón", "Cuadrédécillardo", "Quindécillón",
    "Quindécillardo", "Sexdécillón", "Sexdécillardo", "Septéndécillón", "Septéndécillardo", "Octodécillón",
    "Octodécillardo", "Novemdécillón", "Novemdécillardo", "Vigentillón", "Vigentillardo"};
constexpr std::string_view LongScalePrefixesMexicanSpanishShort[] = {
    "k", "M", "mil M", "B", "Bd", "T", "Td", "Q", "Qd", "Qu", "Qd", "S", "Sd", "Sp", "Sd", "O", "Od", "N", "Nd",
    "D", "Dd", "Un", "Und", "Duo", "Duod", "Tre", "Tred", "Quat", "Qd", "Qd", "Qd", "Qd", "Sxd", "Sxdi", "Spd",
    "Spdi", "Okt", "Oktd", "Nov", "Novd", "Vig", "Vigd"};
// This list has 39 names and its short partner 41, so the last valid index is 38 (10^117) here and
// 40 (10^123) there. Check an index against the list it is used on, not against the other one.
constexpr std::string_view LongScalePrefixesRussian[] = {
    "Тысяча", "Миллион", "Миллиард", "Триллион", "Триллиард", "Квадриллион", "Квадриллиард", "Квинтиллион",
    "Квинтиллиард", "Секстиллион", "Секстиллиард", "Септиллион", "Септиллиард", "Октиллион", "Октиллиард",
    "Нониллён", "Нониллиард", "Дециллон", "Дециллиард", "Ундециллон", "Ундециллиард", "Дуодециллон",
    "Дуодециллиард", "Тредециллон", "Тредециллиард", "Кватуордециллон", "Кватуордециллиард", "Квиндециллон",
    "Квиндециллиард", "Секстендециллон", "Секстендециллиард", "Септендециллон", "Септендециллиард",
    "Октоцендециллон", "Октоцендециллиард", "Новомдециллон", "Новомдециллиард", "Вигинтиллион", "Вигинтиллиард"};
// Cyrillic letters take two bytes each in UTF-8. Cutting млн, which has 6 bytes, after an odd
// number of them would split a letter.
constexpr std::string_view LongScalePrefixesRussianShort[] = {
    "тыс.", "млн", "млрд", "трлн", "трлрд", "квд", "кврд", "квт", "кврд", "квн", "кврд", "секст", "секстрд", "септ",
    "септр", "окт", "октр", "нн", "нрд", "дец", "децрд", "унд", "ундрд", "дуд", "дудрд", "тр", "трд", "квт", "кврд",
    "квн", "кврд", "сект", "сектрд", "септд", "септр", "октд", "октр", "нов", "новрд", "виг", "вигрд"};
// Short scale, with a new -ilhão at each step. Trilhão at index 3 is 10^12, the magnitude that the
// other Portuguese table calls Bilhão.
constexpr std::string_view ShortScalePrefixesPortuguese[] = {
    "Mil", "Milhão", "Bilhão", "Trilhão", "Quadrilhão", "Quintilhão", "Sextilhão", "Septilhão", "Oitilhão",
    "Nonilhão", "Dezilhão", "Undecilhão", "Duodecilhão", "Tridécilhão", "Quadricilhão", "Quindécilhão",
    "Sexdécilhão", "Septendécilhão", "Oitodécilhão", "Novendécilhão", "Vigintilhão", "Unvigintilhão",
    "Duovigintilhão", "Trévigintilhão", "Quadrivigintilhão", "Quinvigintilhão", "Sexvigintilhão",
    "Septenvigintilhão", "Octovigintilhão", "Novemvigintilhão", "Trigintilhão", "Untrigintilhão", "Duotrigintilhão",
    "Trétrigintilhão", "Quadrigintilhão", "Quintrigintilhão", "Sextrigintilhão", "Septentrigintilhão",
    "Octotrigintilhão", "Novemtrigintilhão", "Quadragintilhão"};
// quad serves indices 4, 34 and 40, so here too only the index tells the magnitude.
constexpr std::string_view ShortScalePrefixesShortPortuguese[] = {
    "mil", "mi", "bi", "tri", "quad", "qui", "sex", "sep", "oit", "non", "dez", "und", "duo", "tre", "qua", "quin",
    "sexd", "sept", "oitd", "nov", "vig", "uvig", "duov", "triv", "quav", "quiv", "sexv", "septv", "oct", "novv",
    "trig", "untr", "duot", "tret", "quad", "quin", "sextr", "septn", "octo", "novt", "quad"};
// clang-format on

} // namespace

// The spans refer to static storage and stay valid for the whole run. Reading at or past size() is
// undefined behaviour, so a caller with a larger number has to test the index first.
ScaleNames ScaleNamesOf(Translations::Language language)
{
    using enum Translations::Language;
    // Each return gives the full words first and the short forms second. Both have the same type,
    // so a swapped pair would compile and show the wrong style.
    switch (language)
    {
    case French:
        return {LongScalePrefixesFrench, LongScalePrefixesFrenchShort};
    case German:
        return {LongScalePrefixesGerman, LongScalePrefixesGermanShort};
    case Spanish:
        return {LongScalePrefixesSpanish, LongScalePrefixesSpanishShort};
    case Italian:
        return {LongScalePrefixesItalian, LongScalePrefixesItalianShort};
    case Polish:
        return {LongScalePrefixesPolish, LongScalePrefixesPolishShort};
    case Portuguese:
        return {LongScalePrefixesPortuguese, LongScalePrefixesPortugueseShort};
    case Russian:
        return {LongScalePrefixesRussian, LongScalePrefixesRussianShort};
    case MexicanSpanish:
        return {LongScalePrefixesMexicanSpanish, LongScalePrefixesMexicanSpanishShort};
    // Needs a case of its own: with the tables for Portuguese, 10^9 would read Mil Milhões instead
    // of Bilhão, and the names above it would be off as well.
    case BrazilianPortuguese:
        return {ShortScalePrefixesPortuguese, ShortScalePrefixesShortPortuguese};
    // A language without a case above gets the English names, so a newly added one works before
    // its tables exist.
    default:
        return {ShortScalePrefixesEnglish, ShortScalePrefixesEnglishShort};
    }
}

} // namespace heartwick
