/*
 * Runs the benchmarks and turns their report into the exit status; Initialize() must come first,
 * as it removes the library's own flags from the arguments.
 */
#include "bench/report.h"
#include "bench/rows.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;

    bench::Report report;
    benchmark::RunSpecifiedBenchmarks(&report);
    benchmark::Shutdown();
    return report.print(bench::all_rows(), std::cout) ? EXIT_SUCCESS : EXIT_FAILURE;
}
