#pragma once

namespace kv {

/// From now on a test that crashes, aborts or hangs ends the program with a failure, its name and its call
/// stack. A test hangs when it runs for two minutes, or for `KV_TEST_SECONDS` if the environment has that.
void WatchTests();

}  // namespace kv
