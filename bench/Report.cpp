/*
 * Prints a benchmark's figure and its verdict, and ends the process when a measurement cannot be
 * used.
 */
#include "bench/Report.h"

#include <cstdio>
#include <cstdlib>

namespace kv {
namespace {

constexpr int kWentWrong = 2;

}  // namespace

bool Report(const char* name, double ratio, double limit, const String& detail) {
    std::printf("%s %.2f %g\n", name, ratio, limit);
    std::fprintf(stderr, "  %s: %s\n", name, detail.c_str());
    std::fflush(stdout);
    // A ratio equal to the limit passes; NaN fails.
    return ratio <= limit;
}

void Require(bool holds, const String& what) {
    if (holds) return;
    std::fflush(stdout);
    std::fprintf(stderr, "The benchmark went wrong: %s\n", what.c_str());
    std::exit(kWentWrong);
}

}  // namespace kv
