#pragma once

#include "bench/rows.h"

#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace bench {

// Gathers the results of all benchmarks into one table.
class Report : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override;

    // Leaves out the rows that were not run. False when one failed or is over its limit.
    bool print(std::vector<Row> rows, std::ostream& out) const;

private:
    bool print_row(const Row& row, int title_width, std::ostream& out) const;

    // By the name of the benchmark.
    std::map<std::string, double> lowest_;
    std::map<std::string, std::string> errors_;
};

} // namespace bench
