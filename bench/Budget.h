#pragma once

#include <functional>
#include <string>
#include <vector>

namespace heartwick
{

// One row of the table that `./run bench` prints. Each is measured in a process of its own:
//   const Budget save{"a save", 5, "ms", [] { Driver game; ...; return MillisecondsPerCall([] { Save(); }); }};
struct Budget
{
    Budget(std::string what, double limit, std::string unit, std::function<double()> measure);

    std::string What;
    double Limit;
    std::string Unit;
    std::function<double()> Measure;
};

std::vector<const Budget*>& AllBudgets();

// The mean wall time of code that can be repeated.
double MillisecondsPerCall(const std::function<void()>& code);
// The wall time of code that runs only once.
double MillisecondsOf(const std::function<void()>& code);
double ResidentMegabytes();

} // namespace heartwick
