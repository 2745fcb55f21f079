#pragma once

#include <optional>

#include "platform/rtl/Interface.h"

#include <ole2.h>

namespace kv {

/// The system's JScript engine, as a page's scripts meet it: `window.external` is the object given here.
class JScript {
public:
    explicit JScript(IDispatch* external);
    JScript(const JScript&) = delete;
    ~JScript();

    /// The value of an expression, as text: "null", "undefined", "true", "[object]", a number or the string
    /// itself. A script error gives "error: " and its description.
    String Eval(StringView code) { return Parse(code, true); }
    /// Runs statements; empty, or the error as `Eval` gives it.
    String Run(StringView code) { return Parse(code, false); }

private:
    class Site;

    String Parse(StringView code, bool expression);

    bool oleStarted_ = false;
    Ref<IUnknown> engine_;
    Ref<Site> site_;
};

}  // namespace kv
