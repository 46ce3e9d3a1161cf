#include "base/stopwatch.h"

#include "platform/clock.h"

namespace liba {

namespace {

const Stopwatch program_start;

} // namespace

Stopwatch::Stopwatch()
    : start_(platform::uptime())
{
}

double Stopwatch::elapsed() const
{
    return std::chrono::duration<double>(platform::uptime() - start_).count();
}

double seconds_since_start()
{
    return program_start.elapsed();
}

} // namespace liba
