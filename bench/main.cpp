#include "Budget.h"

#include <fmt/core.h>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

// In a process of its own, since the game keeps statics and a figure should not depend on the one before.
std::optional<double> Measure(const heartwick::Budget& budget)
{
    int ends[2];
    std::fflush(nullptr);
    const pid_t child = pipe(ends) == 0 ? fork() : -1;
    if (child < 0)
        return std::nullopt;
    double figure = 0;
    if (child == 0)
    {
        figure = budget.Measure();
        std::exit(write(ends[1], &figure, sizeof figure) == sizeof figure ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    close(ends[1]);
    const bool reported = read(ends[0], &figure, sizeof figure) == sizeof figure;
    close(ends[0]);
    waitpid(child, nullptr, 0);
    return reported ? std::optional(figure) : std::nullopt;
}

} // namespace

// Prints each figure beside its budget. An argument picks the rows that contain it.
int main(int argc, char** argv)
{
    bool allMeasured = true;
    fmt::print("{:<76} {:>10} {:>8}\n", "what", "measured", "budget");
    for (const heartwick::Budget* budget : heartwick::AllBudgets())
    {
        if (argc > 1 && budget->What.find(argv[1]) == std::string::npos)
            continue;
        const std::optional<double> figure = Measure(*budget);
        allMeasured &= figure.has_value();
        fmt::print("{:<76} {:>10} {:>8g} {}{}\n", budget->What, figure ? fmt::format("{:.3f}", *figure) : "FAILED",
                   budget->Limit, budget->Unit, figure > budget->Limit ? "  OVER" : "");
    }
    return allMeasured ? EXIT_SUCCESS : EXIT_FAILURE;
}
