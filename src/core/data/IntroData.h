#pragma once

#include <string>

namespace heartwick
{

// One page of a parallel event's story introduction.
struct IntroData
{
    std::string English;
    std::string CharacterSpeaking;
    std::string Data;
    int ID = 0;
};

} // namespace heartwick
