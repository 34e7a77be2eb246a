#pragma once

#include <chrono>
#include <vector>

/// Small measures for the benchmark.
namespace Figures {

double Median(std::vector<double> values);
/// The value below which that share of the values lie, 0.99 for the 99th percentile.
double Percentile(std::vector<double> values, double share);
/// The memory the process holds now, and the most it has held, in MiB.
double ResidentMb();
double PeakResidentMb();

/// Milliseconds since it was made.
class Stopwatch {
public:
    double Ms() const { return std::chrono::duration<double, std::milli>(Clock::now() - start_).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_ = Clock::now();
};

}  // namespace Figures
