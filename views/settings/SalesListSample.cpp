/*
 * Builds an empty in-memory table and fills it with uniform made-up lines, so that the sales-list
 * template has something to draw. The names in the texts and numbers below must match the fields
 * defined here.
 */
#include "views/settings/SalesListSample.h"

#include "framework/services/f_Kelvora_QN_Common_Context.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Format.h"

namespace kv {
namespace {

// The totals below depend on this count: 31 rows of 2 make `HJJE` 62, and 31 times 0.2 makes
// `HJSE` 6.2. Change them together.
constexpr int kSampleRows = 31;

}  // namespace

TClientDataSet BuildSampleListDataSet() {
    return TClientDataSet{{
        {"GHDWMC", ftString, 100},
        {"XHDWMC", ftString, 40},
        {"FPLXMC", ftString, 30},
        {"FPDM", ftString, 12},
        {"FPHM", ftString, 8},
        {"KPRQ", ftString, 14},
        {"BZ", ftString, 255},
        {"HWMC", ftString, 40},
        {"GGXH", ftString, 10},
        {"DW", ftString, 10},
        {"SL", ftFloat},
        {"DJ", ftFloat},
        {"JE", ftFloat},
        {"SLV", ftFloat},
        {"SE", ftFloat},
        {"FPHXZ", ftInteger},
        {"HJJE", ftFloat},
        {"HJSE", ftFloat},
    }};
}

void FillSampleListRows(TClientDataSet& table) {
    // Built anew at each call, since the buyer and the date are the current ones. A company must
    // be present.
    const std::pair<const char*, String> texts[] = {
        {"GHDWMC", GetQNContext()->GetCompany()->GetNsrmc()},
        {"XHDWMC", "某某企业"},
        {"FPLXMC", "增值税专用发票"},
        {"FPDM", "000000000001"},
        {"FPHM", "00000001"},
        {"KPRQ", FormatDateTime("YYYY年MM月DD日", Today())},
        {"BZ", "销售货物或者提供应税劳务清单模板"},
        {"GGXH", "GGXH"},
        {"DW", "个"},
    };
    constexpr std::pair<const char*, double> kNumbers[] = {
        {"SL", 1}, {"DJ", 2}, {"JE", 2}, {"SLV", 0.1}, {"SE", 0.2}, {"FPHXZ", 1}, {"HJJE", 62}, {"HJSE", 6.2},
    };
    // Without this a second call would leave 62 rows under totals meant for 31.
    table.EmptyDataSet();
    for (int row = 0; row < kSampleRows; ++row) {
        table.Append();
        table.SetValue("HWMC", "货物-" + IntToStr(row));
        for (const auto& [field, text] : texts) table.SetValue(field, text);
        for (const auto& [field, number] : kNumbers) table.SetValue(field, number);
    }
}

}  // namespace kv
