// Saves pictures of the module's views, pages and dialogs in the folder that the command line names.
// GoogleTest's options choose stops.

#include <gtest/gtest.h>

#include "platform/rtl/Text.h"
#include "tests/support/Watchdog.h"

namespace kv::host {
extern String TourFolder;
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc > 1) kv::host::TourFolder = argv[1];
    kv::WatchTests();
    return RUN_ALL_TESTS();
}
