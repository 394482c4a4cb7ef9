/*
 * Maps phone contacts to the poll's question numbers and words its standings, without touching the
 * dialog or the back-end.
 */
#include "progression/polls/PollRules.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace heartwick::PollRules
{

int MapGirlToQuestionId(short contactId)
{
    // Each range of ids has its own offset, so the mapping can't be reversed: 5 gives 3, while 6,
    // 7 and 8 all give 4.
    if (contactId <= 3)
        return contactId - 1;
    if (contactId <= 6)
        return contactId - 2;
    if (contactId == 7)
        return 4;
    if (contactId <= 10)
        return contactId - 4;
    return contactId - 5;
}

std::string StandingsText(const std::vector<std::string>& questions, const std::vector<std::uint64_t>& responses)
{
    struct SortableResult
    {
        std::string Name;
        std::uint64_t Count = 0;
    };
    std::vector<SortableResult> results;
    // An answer without a count is listed with 0 votes, and counts beyond the last answer are
    // ignored.
    for (std::size_t i = 0; i < questions.size(); ++i)
        results.push_back({questions[i], i < responses.size() ? responses[i] : 0});
    std::ranges::stable_sort(results, std::ranges::greater{}, &SortableResult::Count);

    static constexpr std::array<std::string_view, 3> Places{"1st: ", "2nd: ", "3rd: "};
    std::string text;
    for (std::size_t i = 0; i < results.size(); ++i)
        text += std::string(i < Places.size() ? Places[i] : "") + results[i].Name + "\n";
    return text;
}

} // namespace heartwick::PollRules
