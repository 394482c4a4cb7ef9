#include "conversations/date/DateRules.h"

#include "engine/base/Numbers.h"
#include "engine/base/Strings.h"

#include <cmath>
#include <fmt/format.h>

namespace heartwick
{

std::string DateRules::Grade(int mood, int maxMood)
{
    const int quarter = maxMood / 4;
    if (mood >= maxMood)
        return "S";
    if (mood > 3 * quarter)
        return "A";
    if (mood > 2 * quarter)
        return "B";
    if (mood > quarter)
        return "C";
    if (mood <= 0)
        return "F";
    return "D";
}

std::int64_t DateRules::Affection(std::int64_t maxAffection, int maxMood, int mood)
{
    if (maxAffection == 0 || maxMood == 0)
        return 0;
    const double perMood = static_cast<double>(maxAffection) / maxMood;
    return engine::SaturateCast<std::int64_t>(std::ceil(perMood * mood));
}

LineEffects DateRules::ReadLineTags(const DialogueText& text)
{
    LineEffects effects;
    effects.Transition = text.TryGetMeta("transition");
    effects.Animation = text.TryGetMeta("animation");
    if (const auto mood = text.TryGetMeta("mood"))
    {
        effects.MoodChange = engine::ParseNumber<std::int32_t>(*mood);
        if (!effects.MoodChange)
            effects.Faults.push_back(fmt::format("Invalid mood {} on \"{}\"", *mood, text.MainText));
    }
    if (const auto achievement = text.TryGetMeta("achievement"))
    {
        effects.Achievement = engine::ParseNumber<std::int16_t>(*achievement);
        if (!effects.Achievement)
            effects.Faults.push_back(fmt::format("Invalid achievement {} on \"{}\"", *achievement, text.MainText));
    }
    effects.Voiceover = text.TryGetMeta("voiceover");
    return effects;
}

} // namespace heartwick
