"""Reads back, with xlrd, the workbooks that XlsSheetTest.cpp has written."""

import io
import sys
from pathlib import Path

import xlrd

SCRATCH = Path(sys.argv[1])


def first_sheet(name):
    warnings = io.StringIO()
    book = xlrd.open_workbook(SCRATCH / name, formatting_info=True, logfile=warnings)
    assert not warnings.getvalue(), warnings.getvalue()
    return book.sheet_by_index(0)


def values(sheet):
    return [sheet.row_values(row) for row in range(sheet.nrows)]


def number_format(sheet, xf):
    return sheet.book.format_map[sheet.book.xf_list[xf].format_key].format_str


small = first_sheet("small.xls")
assert values(small) == [
    ["编码", "名称", "税收分类编码", "备注"],
    ["000123", "=1+1", "1010101010000000001", ""],
    ["", "不锈钢保温杯（大号）", "000123", "x" * 32767],
]
assert [small.colinfo_map[column].width // 256 for column in range(4)] == [8, 22, 21, 255]
assert number_format(small, small.cell_xf_index(1, 0)) == "@"
assert number_format(small, small.colinfo_map[0].xf_index) == "@"

assert values(first_sheet("empty.xls")) == []
assert values(first_sheet("full.xls")) == [[f"商品{row}" + "." * (row % 211), "个"] for row in range(65536)]
assert not list(SCRATCH.glob("*.tmp"))
