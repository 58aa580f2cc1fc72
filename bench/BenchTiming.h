#pragma once
// Timing helpers shared by the benchmarks that compare interleaved runs.
#include <time.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace tintlace {

// The median, the mean of the middle two for an even count.
inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The CPU time this thread has used so far.
inline double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

} // namespace tintlace
