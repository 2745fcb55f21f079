#include <gmock/gmock.h>

#include "tests/support/Watchdog.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    kv::WatchTests();
    return RUN_ALL_TESTS();
}
