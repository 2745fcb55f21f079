#pragma once

#include "resources/layouts/VexaLayout.h"

namespace kv {

struct TSMKPSetingLayout {
    TEmbeddedWB* EmbeddedWBMain = nullptr;

protected:
    void Build(TForm& form);
};

}  // namespace kv
