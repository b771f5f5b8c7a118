#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// The console reporter that keeps each benchmark's times for a summary printed
// in Finalize: the median of its repetitions when the run is repeated (its
// other aggregates are left out), else the one run.
class MedianReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median)
                continue;
            Times &times = m_times[run.run_name.function_name + '/' + run.run_name.args];
            if (times.fromMedian && !median)
                continue;
            const double perSecond = benchmark::GetTimeUnitMultiplier(run.time_unit);
            times = {run.GetAdjustedCPUTime() / perSecond * 1e3, run.GetAdjustedRealTime() / perSecond * 1e3, median};
        }
    }

protected:
    struct Times
    {
        double cpu = 0; // milliseconds
        double wall = 0;
        bool fromMedian = false;
    };

    // The times of "function/arguments", zero when it did not run.
    Times timesOf(const std::string &name) const
    {
        const auto found = m_times.find(name);
        return found == m_times.end() ? Times() : found->second;
    }
    static double ratio(double part, double whole) { return whole > 0 ? part / whole : 0.0; }

private:
    std::map<std::string, Times> m_times;
};
