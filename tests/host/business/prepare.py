"""Writes the workbooks that the import tests read, with libraries that are not ours."""

import sys
from pathlib import Path

import openpyxl
import xlwt

GOODS = [
    ["商品清单"],
    ["名称", "编码", "税率", "单价", "含税价标志", "税收分类编码"],
    ["复印纸\u00a0", "0007", 0.13, 23.5, "是", "1060105000000000000"],
    ["没有编码", None, "6%"],
    ["白菜", "0008", "免税", 3],
    ["编码是数字", "0020", 0.13, 1, "否", 1060105010000000123.0],
    ["한글", "0021", 0.13],
]
CUSTOMERS = [
    ["客户名称", "客户税号", "地址电话"],
    ["甲公司", "001234567890123456", "北京 010-1"],
    [None, "没有名称"],
]


def write_xls(path, rows):
    book = xlwt.Workbook()
    sheet = book.add_sheet("Sheet1")
    for y, row in enumerate(rows):
        for x, value in enumerate(row):
            sheet.write(y, x, value)
    book.save(path)


def write_xlsx(path, rows):
    book = openpyxl.Workbook()
    for row in rows:
        book.active.append(row)
    book.save(path)


folder = Path(sys.argv[1])
write_xls(folder / "goods.xls", GOODS)
write_xlsx(folder / "goods.xlsx", GOODS)
write_xlsx(folder / "customers.xlsx", CUSTOMERS)
(folder / "truncated.xls").write_bytes((folder / "goods.xls").read_bytes()[:1500])
