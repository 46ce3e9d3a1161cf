/*
 * Registers benchmarks with Google Benchmark and keeps one shared list of the rows that show them.
 * Nothing is measured here: a row holds only names, by which results are matched to it later, so
 * two benchmarks must not share a title.
 */
#include "bench/rows.h"

#include <utility>

namespace bench {
namespace {

constexpr int repetitions = 7;
constexpr double seconds_for_each = 0.1;

std::vector<Row>& rows()
{
    // Rows can be constants in several source files, whose order of initialization is not fixed; a
    // local static exists from the first call on.
    static std::vector<Row> rows;
    return rows;
}

Row add(Row row)
{
    return rows().emplace_back(std::move(row));
}

void register_timed(const std::string& name, const Benchmark& body)
{
    benchmark::RegisterBenchmark(name.c_str(), body)
        ->MeasureProcessCPUTime()
        ->Unit(benchmark::kMillisecond)
        ->MinTime(seconds_for_each)
        ->Repetitions(repetitions);
}

} // namespace

Row ratio(const std::string& title, const Benchmark& subject, const Benchmark& baseline,
          std::optional<double> limit)
{
    const std::string baseline_name = title + " (baseline)";
    register_timed(title, subject);
    register_timed(baseline_name, baseline);
    return add({title, "x", limit, title, baseline_name});
}

Row ratio(const std::string& title, const Row& subject, const Row& baseline,
          std::optional<double> limit)
{
    // Only the subjects are taken, so where a given row is itself a ratio, its own baseline plays
    // no part.
    return add({title, "x", limit, subject.subject, baseline.subject});
}

Row duration(const std::string& title, const Benchmark& subject, std::optional<double> limit)
{
    register_timed(title, subject);
    return add({title, "ms", limit, title, {}});
}

Row figure(const std::string& title, const std::string& unit,
           const std::function<double()>& measure, std::optional<double> limit)
{
    const auto body = [measure](benchmark::State& state) {
        for ([[maybe_unused]] const auto iteration : state)
            state.counters[figure_counter] = measure();
    };
    // One iteration in each of 7 repetitions, so `measure` runs 7 times in all.
    benchmark::RegisterBenchmark(title.c_str(), body)->Iterations(1)->Repetitions(repetitions);
    return add({title, unit, limit, title, {}});
}

const std::vector<Row>& all_rows()
{
    return rows();
}

} // namespace bench
