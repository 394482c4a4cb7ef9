/*
 * Answers the save's request for names with pairs of id and name, built anew from the universe's
 * boys on each request.
 */
#include "romance/SaveAnswers.h"

#include "core/data/Universe.h"
#include "core/save/SaveRequests.h"
#include "romance/models/BoyModel.h"

namespace heartwick
{
namespace
{

std::vector<std::pair<int, std::string>> CharacterNames()
{
    std::vector<std::pair<int, std::string>> names;
    for (const BoyModel& boy : Universe::Boys())
        names.emplace_back(boy.Id, boy.Name);
    return names;
}

} // namespace

void AnswerSaveRequests()
{
    SaveRequests::CharacterNames.Answer(&CharacterNames);
}

} // namespace heartwick
