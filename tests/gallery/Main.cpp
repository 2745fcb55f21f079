// Saves pictures of the controls in the folder that the command line names. GoogleTest's options choose
// pages.

#include "tests/gallery/Gallery.h"
#include "tests/support/Watchdog.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    kv::Gallery::Folder = argc > 1 ? argv[1] : ".";
    kv::WatchTests();
    return RUN_ALL_TESTS();
}
