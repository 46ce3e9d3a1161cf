/*
 * Collects the benchmark results by function name and prints them as a table of rows with their
 * limits. ReportRuns() keeps the lowest value or the error of each function; print() then looks up
 * each row's subject and baseline there and tells whether everything passed.
 */
#include "bench/report.h"

#include <algorithm>
#include <iomanip>

namespace bench {
namespace {

constexpr int number_width = 10;
constexpr int unit_width = 4;

} // namespace

void Report::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        const std::string& name = run.run_name.function_name;
        if (run.error_occurred) {
            errors_[name] = run.error_message;
        } else if (run.run_type == Run::RT_Iteration) {
            // A benchmark that sets the figure counter reports that value instead of its CPU time.
            const auto figure = run.counters.find(figure_counter);
            const double value =
                figure != run.counters.end() ? figure->second.value : run.GetAdjustedCPUTime();
            // The first run inserts its value and later ones can only lower it: 12, 10 and 11
            // leave 10.
            double& lowest = lowest_.try_emplace(name, value).first->second;
            lowest = std::min(lowest, value);
        }
    }
}

bool Report::print(std::vector<Row> rows, std::ostream& out) const
{
    // Drops rows without a measurement, such as those filtered out, so print_row() can look up its
    // values without a test.
    std::erase_if(rows, [&](const Row& row) {
        return !lowest_.contains(row.subject) || (row.baseline && !lowest_.contains(*row.baseline));
    });
    std::ranges::sort(rows, {}, &Row::title);

    int title_width = 0;
    for (const Row& row : rows)
        title_width = std::max(title_width, static_cast<int>(row.title.size()));

    out << std::fixed << std::setprecision(2) << std::setw(title_width + number_width) << "measured"
        << std::setw(1 + unit_width + number_width) << "at most" << '\n';
    bool passed = errors_.empty();
    // print_row() stands first in the condition, so rows after a failed one are still printed.
    for (const Row& row : rows)
        passed = print_row(row, title_width, out) && passed;
    for (const auto& [name, error] : errors_)
        out << name << " failed: " << error << '\n';
    return passed;
}

bool Report::print_row(const Row& row, int title_width, std::ostream& out) const
{
    const double own = lowest_.at(row.subject);
    // A subject of 30 ms over a baseline of 20 ms gives 1.50; a value equal to the limit still
    // passes.
    const double value = row.baseline ? own / lowest_.at(*row.baseline) : own;
    const bool within_limit = !row.limit || value <= *row.limit;

    out << std::left << std::setw(title_width) << row.title << std::right << std::setw(number_width)
        << value << ' ' << std::left << std::setw(unit_width) << row.unit << std::right
        << std::setw(number_width);
    // The width set last above applies to whichever of the two is written here.
    if (row.limit)
        out << *row.limit;
    else
        out << '-';
    if (row.baseline)
        out << "   (" << own << " ms / " << lowest_.at(*row.baseline) << " ms)";
    out << (within_limit ? "\n" : "   OVER THE LIMIT\n");
    return within_limit;
}

} // namespace bench
