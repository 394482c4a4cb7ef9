#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The phone poll's rules on plain values.
namespace heartwick::PollRules
{

inline constexpr std::uint32_t PollId = 14;
inline constexpr int VotesPerPlayer = 5;
inline constexpr int VoteCost = 5;

// The poll's question for a phone contact. Below 1 for the first contacts, which the poll has no answer for.
int MapGirlToQuestionId(short contactId);

// The answers, most votes first, the first three with their places. Equal counts keep the answers' order.
std::string StandingsText(const std::vector<std::string>& questions, const std::vector<std::uint64_t>& responses);

} // namespace heartwick::PollRules
