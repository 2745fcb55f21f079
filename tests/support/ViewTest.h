#pragma once

#include <gmock/gmock.h>

#include "framework/services/Kelvora_DataPersistence_DataSet.h"
#include "tests/support/Desktop.h"
#include "tests/support/ScriptedHost.h"

/// Expects exactly these calls of the scripted host since the last look. Each is a text or a matcher.
#define EXPECT_CALLS(...) EXPECT_THAT(host.TakeCalls(), testing::ElementsAre(__VA_ARGS__))

namespace kv {

/// A view, page or dialog that has everything from the scripted host. It is not shown yet.
template <class View>
class ViewTest : public DesktopTest {
protected:
    ViewTest() { host.Inject(*view); }

    /// Shows the view, without a modal loop, and lets it load.
    void Open() {
        ShowAndWait(*view);
        Pump();
    }

    ScriptedHost host;
    Owned<View> view = Make<View>();
};

}  // namespace kv
