"""Writes the two import templates into the folder that is given as the argument."""

import sys
from pathlib import Path

import xlwt

# Each column's heading, and its width in digits.
TEMPLATES = {
    "商品信息导入模板.xls": {
        "编码": 14,
        "名称": 30,
        "税率": 8,
        "规格型号": 16,
        "单位": 8,
        "单价": 12,
        "含税价标志": 13,
        "税收分类编码": 23,
        "税收分类名称": 24,
        "享受优惠政策": 15,
        "优惠类型": 14,
        "备注": 24,
    },
    "客户信息导入模板.xls": {"客户名称": 36, "客户税号": 24, "地址电话": 44, "开户行及账号": 44, "备注": 24},
}

UNITS_PER_DIGIT = 256
FONT = "font: name 宋体, height 220"
# In the text format, Excel keeps the leading zeros and all the digits of what is typed.
TEXT = xlwt.easyxf(FONT, num_format_str="@")
HEADING = xlwt.easyxf(
    f"{FONT}, bold on; align: horizontal center; pattern: pattern solid, fore_colour pale_blue",
    num_format_str="@",
)


def write_template(path, columns):
    book = xlwt.Workbook()
    sheet = book.add_sheet(path.stem.removesuffix("导入模板"))
    sheet.panes_frozen = True
    sheet.horz_split_pos = 1
    for index, (heading, width) in enumerate(columns.items()):
        sheet.col(index).set_style(TEXT)
        sheet.col(index).width = width * UNITS_PER_DIGIT
        sheet.write(0, index, heading, HEADING)
    book.save(path)


folder = Path(sys.argv[1])
folder.mkdir(parents=True, exist_ok=True)
for name, columns in TEMPLATES.items():
    write_template(folder / name, columns)
