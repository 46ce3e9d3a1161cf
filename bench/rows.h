#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The rows of the table that the benchmarks end with. To add one, define a constant:
//
//     const Row listing = duration("File list: 1000 names", list_folder, 50);
//
// The table is sorted by title, so a title begins with its subject. The last argument is the most
// that the value may be. Times are the CPU time of the whole process, and of several runs the
// lowest counts, so that other work on the machine changes little.
namespace bench {

using Benchmark = std::function<void(benchmark::State&)>;

struct Row {
    std::string title;
    std::string unit;
    std::optional<double> limit;

    // The name of the benchmark whose result the row shows, and of the one by whose result that
    // is divided. A row's own benchmark has the row's title.
    std::string subject;
    std::optional<std::string> baseline;
};

// The time of an iteration of `subject` in times that of `baseline`.
Row ratio(const std::string& title, const Benchmark& subject, const Benchmark& baseline,
          std::optional<double> limit = {});

// The same for two rows that are there already, so that neither is measured twice.
Row ratio(const std::string& title, const Row& subject, const Row& baseline,
          std::optional<double> limit = {});

// The time of an iteration in milliseconds.
Row duration(const std::string& title, const Benchmark& subject, std::optional<double> limit = {});

// A value that is measured in some other way.
Row figure(const std::string& title, const std::string& unit,
           const std::function<double()>& measure, std::optional<double> limit = {});

// The counter in which a figure's benchmark leaves its value.
constexpr const char* figure_counter = "value";

// Every row made so far.
const std::vector<Row>& all_rows();

} // namespace bench
