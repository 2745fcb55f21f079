#pragma once

#include "views/goods/f_Kelvora_QN_UIJCXX_GoodsInfoManage.h"

// What the benchmarks of the goods list share.

namespace kv {

/// Shows the list and lets it load its goods, until its first page is painted.
void OpenGoodsList(TFrm_GoodsInfoManage& view);

}  // namespace kv
