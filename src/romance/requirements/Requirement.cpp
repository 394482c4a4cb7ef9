#include "romance/requirements/Requirement.h"

#include "core/format/Text.h"
#include "presentation/language/Translations.h"
#include "romance/models/DateModel.h"

namespace heartwick
{

Requirement::Requirement(std::string text, UpdateRequirementDelegate isMet, CurrentValueDelegate currentValue,
                         double targetValue, RequirementType type)
    : UpdateRequirement(std::move(isMet)), GetCurrentValue(std::move(currentValue)), TargetValue(targetValue),
      Type(type), requirementText(std::move(text))
{
}

Requirement Requirement::Counting(std::string text, RequirementType type, Counter counter, int index, int count)
{
    Requirement requirement(
        std::move(text), [=] { return counter(index) >= count; }, [=] { return counter(index); }, count, type);
    requirement.counter = std::move(counter);
    requirement.needed = count;
    requirement.Index = index;
    return requirement;
}

int Requirement::IndexFromDateType(DateType type)
{
    return std::max(0, IdOfDateType(type) - 1);
}

// A table's id that names none of the kinds would index past the tables, so it counts as a dinner, as a kind does.
int Requirement::IndexFromDateType(const DateModel& date)
{
    const DateType type = DateTypeOfId(date.Id);
    if (type == DateType{})
        Log::Warning("The date {} has the id {}, which names no kind of date; it counts as a dinner.", date.Name,
                     date.Id);
    return IndexFromDateType(type);
}

std::string Requirement::Text()
{
    // From here on the numbers need a line of their own.
    constexpr int LongCount = 1000;

    dirty = false;
    if (!counter || needed < 2)
        return requirementText;
    lastValue = counter(Index);
    return Format(needed < LongCount ? "{0}/{1} {2}" : "{0}/{1}\n{2}",
                  FormatGrouped(std::min(needed, lastValue), Translations::CultureContext),
                  FormatGrouped(needed, Translations::CultureContext), requirementText);
}

bool Requirement::Dirty() const
{
    return dirty || (counter && lastValue != counter(Index));
}

} // namespace heartwick
