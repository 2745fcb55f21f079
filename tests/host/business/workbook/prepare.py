"""Writes the workbooks that WorkbookTest.cpp reads: with xlwt and openpyxl, and by hand what they cannot."""

import datetime
import gzip
import os
import struct
import sys
import zipfile

import openpyxl
import xlwt
from xlwt.CompoundDoc import XlsDoc

FIXTURES = os.path.dirname(os.path.abspath(__file__))
os.chdir(sys.argv[1])

# (row, column, value, number format)
CELLS = [
    (0, 0, "编码", "General"),
    (0, 2, " A&B <公司> 😀", "General"),
    (1, 0, "000123", "@"),
    (1, 1, 123, "000000"),
    (1, 2, 913101157, "General"),
    (1, 3, 123456789012345, "0.00E+00"),
    (1, 4, 1010101010000000000, "General"),
    (4, 0, 0.13, "0%"),
    (4, 1, -12.5, '0.00"d";[Red]-0.00'),
    (4, 2, -7, "General"),
    (4, 3, 0.00000015, "General"),
    (4, 4, 0.1 + 0.2, "General"),
    (5, 1, True, "General"),
    (5, 27, datetime.date(2024, 1, 31), "yyyy/m/d"),
]


def serial(moment):
    """The number that a spreadsheet keeps for a date and time, with the fraction of a second that xlwt drops."""
    return (moment - datetime.datetime(1899, 12, 30)) / datetime.timedelta(days=1)


# Each row: a number format, then a cell that has it.
TIMES = [
    (row, column, value, pattern if column else "@")
    for row, (pattern, time) in enumerate(
        [
            ("h:mm", datetime.time(9, 58, 45)),
            ("hh:mm:ss", datetime.time(9, 58, 45)),
            ('h"时"mm"分"ss"秒"', 0.415798611111111),
            ("mm:ss", 90 / 86400),
            ("h:mm:ss", datetime.datetime(2007, 11, 6, 16, 28)),
            ("[h]:mm:ss", 1.415798611111111),
            ("[hh]:mm", 2.5),
            ("h:mm", -0.5),
            ("yyyy-mm-dd hh:mm", datetime.datetime(2007, 11, 6, 16, 28)),
            ("yyyy-mm-dd hh:mm:ss", serial(datetime.datetime(2007, 11, 6, 16, 28, 29, 600000))),
            ("yyyy-mm-dd hh:mm:ss", serial(datetime.datetime(2007, 11, 6, 16, 28, 29, 400000))),
            ("yyyy-mm-dd hh:mm:ss", serial(datetime.datetime(2007, 11, 6, 23, 59, 59, 600000))),
            ("yyyy-mm-dd", datetime.date(2007, 3, 23)),
        ]
    )
    for column, value in enumerate([pattern, time])
]
MANY = [(row, 0, f"{'商品' if row % 3 else 'é'}{row}" + "." * (row % 211), "@") for row in range(3000)]
# What the damage sweep reads, as LibreOffice has written it: libreoffice.xls.gz below.
SWEEP = [(0, column, heading, "General") for column, heading in enumerate(["编码", "名称", "单价", "数量", "税率", "日期"])]
for row in range(1, 2010):
    SWEEP += [
        (row, 0, f"{row:07d}", "@"),
        (row, 1, f"商品{row}" + "甲乙丙"[row % 3] * (row % 7), "General"),
        (row, 2, row * 1.25 + 0.01, "0.00"),
        (row, 3, row % 50, "General"),
    ]
    if row % 4:
        SWEEP.append((row, 4, 0.13, "0%"))
    if row % 5 == 0:
        SWEEP.append((row, 5, datetime.date(2020, 1, 1) + datetime.timedelta(days=row), "yyyy-mm-dd"))


def write_xls(name, cells):
    book = xlwt.Workbook()
    book.add_sheet("hidden").visibility = 1
    sheet = book.add_sheet("first")
    styles = {pattern: xlwt.easyxf(num_format_str=pattern) for pattern in {cell[3] for cell in cells}}
    for row, column, value, pattern in cells:
        sheet.write(row, column, value, styles[pattern])
    book.add_sheet("second").write(0, 0, "other")
    book.save(name)


def write_xlsx(name, cells):
    book = openpyxl.Workbook()
    sheet = book.active
    for row, column, value, pattern in cells:
        sheet.cell(row + 1, column + 1, value).number_format = pattern
    book.create_sheet("hidden", 0).sheet_state = "hidden"
    book.create_sheet("second")["A1"] = "other"
    book.active = sheet
    book.save(name)


def record(kind, body=b""):
    return struct.pack("<HH", kind, len(body)) + body


def write_records(name, shared, cells):
    def substream(body):
        return record(0x809, bytes(16)) + body + record(0x0A)

    def globals_(offset):
        return substream(shared + record(0x85, struct.pack("<IHBB", offset, 0, 1, 0) + b"a"))

    XlsDoc().save(name, globals_(len(globals_(0))) + substream(cells))


def cell(kind, column, body):
    return record(kind, struct.pack("<HHH", 0, column, 0) + body)


def formula(column, result):
    return cell(0x06, column, result + bytes(8))


def wide(text):
    return b"\1" + text.encode("utf-16-le")


def write_rows(name, rows):
    """Copies cells.xlsx with other rows in its sheet."""
    sheet = f"<x:worksheet xmlns:x='x'><x:sheetData>{rows}</x:sheetData></x:worksheet>"
    with zipfile.ZipFile("cells.xlsx") as source, zipfile.ZipFile(name, "w", zipfile.ZIP_DEFLATED) as copy:
        for member in source.namelist():
            copy.writestr(member, sheet if member.endswith("sheet2.xml") else source.read(member))


for suffix, write in ("xls", write_xls), ("xlsx", write_xlsx):
    write(f"cells.{suffix}", CELLS)
    write(f"many.{suffix}", MANY)
    write(f"times.{suffix}", TIMES)
write_xlsx("sweep.xlsx", SWEEP)
write_xls("sweep.xls", SWEEP)
# Written once by other programs, and packed with "gzip -9 -n":
# - libreoffice.xls from sweep.xlsx, by LibreOffice 7.4.7's "libreoffice --headless --convert-to xls sweep.xlsx";
# - libreoffice_types.xls from a CSV file of codes, names, TRUE and FALSE, numbers, dates and times, by
#   "soffice --headless --infilter='CSV:44,34,76,1,,0,false,true' --convert-to xls types.csv";
# - gnumeric_results.xls and libreoffice_results.xls from an .xlsx file of formulas such as REPT("中",5000) beside
#   their texts, and a text of 16,437 characters, by Gnumeric 1.12.55's
#   "ssconvert --export-type=Gnumeric_Excel:excel_biff8" and by "soffice --headless --convert-to xls".
# - perl_rows.xls by Spreadsheet::WriteExcel 2.40: six texts, then the heights of two rows, one of them twice.
for stem in "libreoffice", "libreoffice_types", "gnumeric_results", "libreoffice_results", "perl_rows":
    with gzip.open(os.path.join(FIXTURES, f"{stem}.xls.gz")) as packed, open(f"{stem}.xls", "wb") as unpacked:
        unpacked.write(packed.read())

# The first string has a formatting run and a phonetic reading, and turns wide in its continuation. Four zero
# bytes stand between two cells, as some writers leave them.
write_records(
    "rare.xls",
    record(0xFC, struct.pack("<IIHBHI", 2, 2, 3, 0x0C, 1, 3) + b"ab")
    + record(0x3C, wide("丙") + bytes(5))
    + record(0x3C, bytes(2) + b"\1\0" + wide("丁")),
    cell(0xFD, 1, struct.pack("<I", 1))
    + cell(0xFD, 0, struct.pack("<I", 0))
    + record(0x00)
    + cell(0x204, 2, b"\2\0" + wide("直\r"))
    + formula(3, struct.pack("<d", 2.5))
    + formula(4, b"\0\0\0\0\0\0\xff\xff")
    + record(0x207, b"\2\0" + wide("结果"))
    + formula(5, b"\1\0\0\0\0\0\xff\xff")
    + cell(0x205, 6, b"\7\1")
    + record(0x809, bytes(16))
    + cell(0x203, 7, struct.pack("<d", 9))
    + record(0x0A),
)
write_rows(
    "rare.xlsx",
    "<row><c t='inlineStr'><is><r><t>ab</t></r><r><rPr/><t>丙</t></r><rPh><t>bing</t></rPh></is></c>"
    "<c t='inlineStr'><is><t>丁</t></is></c><c t='inlineStr'><is><t>直_x000D_</t></is></c>"
    "<c><f>5/2</f><v>2.5</v></c><c t='str'><f>A1</f><v>结果</v></c><c t='b'><v>0</v></c>"
    "<c t='e'><v>#DIV/0!</v></c><c><f>A1</f><v/></c></row>",
)

write_records("password.xls", record(0x2F, bytes(6)), b"")
write_records(
    "repeated.xls",
    record(0xFC, struct.pack("<IIHB", 1, 1, 8000, 0) + b"x" * 8000),
    cell(0xFD, 0, bytes(4)) * 40000,
)
write_rows("far_row.xlsx", "<row r='2000000000'><c><v>1</v></c></row>")
write_rows("far_column.xlsx", "<row><c r='ZZZZZZZZ1'><v>1</v></c></row>")
write_rows("no_string.xlsx", "<row><c t='s'><v>99</v></c></row>")
write_rows("unclosed.xlsx", "<row>")
with zipfile.ZipFile("bomb.xlsx", "w", zipfile.ZIP_DEFLATED, compresslevel=1) as bomb:
    with bomb.open("_rels/.rels", "w") as member:
        for _ in range(257):
            member.write(bytes(1 << 20))
with zipfile.ZipFile("other.zip", "w") as other:
    other.writestr("readme.txt", "no workbook")
with open("text.xls", "w", encoding="gbk") as text:
    text.write("编码,名称\n")
