/*
 * Nearest-rank statistics over samples, and the memory of the process as Linux reports it, in MiB.
 */
#include "bench/Figures.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace Figures {

namespace {

constexpr double kKibPerMib = 1024;

}  // namespace

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    // Ranks count from 1: for 180 values a share of 0.99 gives ceil(178.2) = 179, the second
    // largest. The clamp keeps a share of 0 on the first value.
    const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(values.size())));
    return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

double Median(std::vector<double> values) { return Percentile(std::move(values), 0.5); }

double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (kKibPerMib * kKibPerMib);
}

double PeakResidentMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts ru_maxrss in KiB, not bytes, hence a single division.
    return static_cast<double>(usage.ru_maxrss) / kKibPerMib;
}

}  // namespace Figures
