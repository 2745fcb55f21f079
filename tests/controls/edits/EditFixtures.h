#pragma once

#include "tests/support/Desktop.h"

namespace kv {

/// The colours that the tests give a flat frame for each state, so that a pixel tells the state.
constexpr TColor kHot = 0x0000FF, kFocused = 0x00FF00, kDisabled = 0xFF0000, kNormal = 0x808000;

/// A form whose tests note the events that they see, in order.
class EventsTest : public FormTest {
protected:
    /// A handler that notes `name`.
    TNotifyEvent Note(const String& name) {
        return [this, name](TObject*) { events += name + " "; };
    }
    String TakeEvents() { return std::exchange(events, {}); }

    String events;
};

}  // namespace kv
