#include "bench/GoodsList.h"

#include "tests/support/Desktop.h"

namespace kv {

void OpenGoodsList(TFrm_GoodsInfoManage& view) {
    ShowAndWait(view);
    // The goods are loaded by a posted message, and the page is painted after that.
    Pump();
    UpdateWindow(view.List->Handle());
}

}  // namespace kv
