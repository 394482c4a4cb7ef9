#pragma once

namespace heartwick
{

// A language of the game. The value is what the settings save.
enum class Language : int
{
    English,
    Chinese,
    French,
    German,
    Italian,
    Polish,
    Portuguese,
    BrazilianPortuguese,
    Russian,
    Spanish,
    Japanese,
    Hindi,
    MexicanSpanish,
};

} // namespace heartwick
