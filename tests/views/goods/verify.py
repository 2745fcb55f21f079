"""Reads back, with xlrd, the workbooks that GoodsInfoManageTest.cpp has exported."""

import sys
from pathlib import Path

import xlrd

HEADER = ["编码", "名称", "税率", "规格型号", "单位", "单价", "含税单价", "税收分类编码", "税收分类名称",
          "享受优惠政策", "优惠类型", "备注"]


def rows(name):
    sheet = xlrd.open_workbook(Path(sys.argv[1], name)).sheet_by_index(0)
    return [sheet.row_values(row) for row in range(sheet.nrows)]


assert rows("goods.xls") == [
    HEADER,
    ["0012", "不锈钢保温杯", "0.13", "500ml", "个", "100", "113.00", "1080310010000000000", "金属制日用品", "是",
     "", "常备"],
    # Only an upper-case Y means that the policy applies.
    ["1080310010000000001", "=SUM(A1)", "0.06", "", "件", "10", "10.60", "", "", "否", "", ""],
    ["003", " 不锈钢保温杯 ", "0.03", "", "", "5.5", "5.5", "", "", "否", "免税", ""],
    ["004", "夾子", "0", "", "", "200", "200", "", "", "否", "", ""],
], rows("goods.xls")
# These names fill several records of the string table.
assert rows("many.xls") == [HEADER] + [
    [f"{row:06d}", f"第{row}号商品", "", "", "", "1.50", "1.50", "", "", "否", "", ""] for row in range(3000)
]
