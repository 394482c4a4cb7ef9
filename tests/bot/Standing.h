#pragma once

#include <string>

namespace heartwick
{

// One line on how far the run has come: speed, cash, time blocks, and the levels of skills, jobs and love.
std::string DescribeStanding();
// A line for each core character, saying what stands in the way.
std::string DescribeObstacles();

} // namespace heartwick
