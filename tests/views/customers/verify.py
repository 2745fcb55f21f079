"""Reads back, with xlrd, the workbooks that CustomerInfoManageTest.cpp has exported."""

import sys
from pathlib import Path

import xlrd

HEADER = ["客户名称", "客户税号", "地址电话", "开户行及账号", "备注"]


def rows(name):
    sheet = xlrd.open_workbook(Path(sys.argv[1], name)).sheet_by_index(0)
    return [sheet.row_values(row) for row in range(sheet.nrows)]


assert rows("customers.xls") == [
    HEADER,
    ["=1+1", "92", "021-2", "A银行", "C"],
    ["北京丙公司", "0091110001", "B路1号010-1", "c银行6222020200001234567", "b"],
]
# These names fill several records of the string table.
assert rows("many.xls") == [HEADER] + [[f"第{row}号客户有限公司", "", "", "", ""] for row in range(3000)]
