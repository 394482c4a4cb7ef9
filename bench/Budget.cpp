/*
 * Collects the budgets and measures what they ask for. A Budget lists its own address as it is
 * constructed, so defining one at namespace scope enters it. Its Measure can let Google Benchmark
 * repeat code for a mean, time a single run, or read resident memory.
 */
#include "Budget.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <fstream>
#include <unistd.h>

namespace heartwick
{

namespace
{

// Keeps the library's result instead of printing it.
struct Recorder final : benchmark::BenchmarkReporter
{
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override { Milliseconds = runs.back().GetAdjustedRealTime(); }

    double Milliseconds = 0;
};

} // namespace

std::vector<const Budget*>& AllBudgets()
{
    // Built at the first call, so budgets in other files can register during static
    // initialisation, whichever file comes first.
    static std::vector<const Budget*> budgets;
    return budgets;
}

Budget::Budget(std::string what, double limit, std::string unit, std::function<double()> measure)
    : What(std::move(what)), Limit(limit), Unit(std::move(unit)), Measure(std::move(measure))
{
    // The list keeps a plain pointer, so a budget must stay where it was built; a copy would not
    // be listed.
    AllBudgets().push_back(this);
}

double MillisecondsPerCall(const std::function<void()>& code)
{
    const auto repeat = [&code](benchmark::State& state) {
        for ([[maybe_unused]] const auto iteration : state)
            code();
    };
    benchmark::RegisterBenchmark("code", repeat)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.3);
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    // Otherwise a second call in one process would run the earlier lambda again, whose reference
    // to code has died.
    benchmark::ClearRegisteredBenchmarks();
    return recorder.Milliseconds;
}

double MillisecondsOf(const std::function<void()>& code)
{
    const auto start = std::chrono::steady_clock::now();
    code();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double ResidentMegabytes()
{
    double totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

} // namespace heartwick
