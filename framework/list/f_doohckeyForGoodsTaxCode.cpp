#include "framework/list/f_doohckeyForGoodsTaxCode.h"

namespace kv::ForGoodsTaxCode {

TDoohckeyMgr& DoohckeyMgr() {
    static TDoohckeyMgr mgr{TTickRule::IgnoreSelection};
    return mgr;
}

}  // namespace kv::ForGoodsTaxCode
