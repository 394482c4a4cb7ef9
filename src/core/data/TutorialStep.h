#pragma once

#include "core/data/LocalizationContext.h"

#include <string>

namespace heartwick
{

// One line of a parallel event's own tutorial.
struct TutorialStep
{
    int tutorialId = 0;
    // Names the sequence that the line belongs to.
    std::string tutorialFlag;
    std::string buttonLabel;
    LocalizationContext localizationText;
};

} // namespace heartwick
