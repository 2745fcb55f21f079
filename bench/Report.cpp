#include "bench/Report.h"

#include <cstdio>

namespace kv {

bool Report(const char* name, double ratio, double limit, const String& detail) {
    std::printf("%s %.2f %g\n", name, ratio, limit);
    std::fprintf(stderr, "  %s: %s\n", name, detail.c_str());
    std::fflush(stdout);
    return ratio <= limit;
}

}  // namespace kv
