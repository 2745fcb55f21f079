#pragma once

#include "resources/layouts/LayoutKit.h"

namespace kv {

/// An empty window for the report library to fill.
struct TQDVIewFullScreenLayout {
protected:
    static void Build(TForm& form);
};

}  // namespace kv
