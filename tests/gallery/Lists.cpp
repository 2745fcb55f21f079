/*
 * Draws three trees on one page: a sorted list bound to a data set, a nested one whose depth comes
 * from a field, and one with a cell being edited. The first two get their rows through
 * TKVDataSource, which is configured and given its tree before Bind. The third answers for its
 * texts through a callback and has an editor manager attached. Clicks then bring about the
 * sorting, the ticks and the open editor before the page is saved.
 */
#include "framework/list/ColumnEditManager.h"
#include "framework/list/DataSource.h"
#include "tests/gallery/Gallery.h"
#include "tests/support/MemoryDataSet.h"
#include "tests/support/Trees.h"

namespace kv {
namespace {

constexpr TVSTColumnInfo kColumns[] = {
    {.Width = 25, .Alignment = taCenter, .Fixed = true},
    {.Text = "       编码", .Width = 100},
    {.Text = "名称", .Width = 160},
    {.Text = "单价", .Width = 80, .Alignment = taRightJustify},
    {.Text = "    税收分类编码", .Width = 140},
    {.Text = "备注", .Width = 250},
};

class ListGallery : public Gallery {
protected:
    TVirtualStringTree& List(const String& caption, TRect bounds) {
        // The caption sits 20 above the list, so callers leave that much room over the bounds.
        Caption({bounds.Left, bounds.Top - 20}, caption);
        auto& list = Add<TVirtualStringTree>(bounds);
        list.Colors.FocusedSelectionColor = Rgb(225, 246, 255);
        list.TreeOptions.SelectionOptions += {toFullRowSelect, toMultiSelect};
        list.TreeOptions.PaintOptions += {toShowHorzGridLines, toShowVertGridLines};
        list.OnPaintText = [](auto*, TCanvas& canvas, auto...) { canvas.Font().SetColor(clBlack); };
        return list;
    }
};

TEST_F(ListGallery, Lists) {
    auto& goods = List("Bound, sorted and ticked", Bounds(20, 30, 600, 200));
    goods.TreeOptions.MiscOptions.Include(toCheckSupport);
    // Compares the displayed texts, not numbers. The codes are padded to six digits, so "000002"
    // still sorts before "000010".
    goods.OnCompareNodes = [](auto* list, auto* first, auto* second, int column, int& result) {
        result = list->CellText(first, column).compare(list->CellText(second, column));
    };
    TDoohckeyMgr::LoadColumns(&goods, kColumns);
    std::vector<TFieldValues> rows;
    for (int i = 1; i < 30; ++i)
        rows.push_back({Format("%.6d", i), i % 3 ? "不锈钢保温杯" : "多功能便携式折叠办公桌椅组合套装",
                        i * 12.5, "1080310010000000000", "常备\r\n现货"});
    TKVDataSource source;
    source.AutoMatch = source.CheckColumn = true;
    // Names the field for each column: column 1 asks for "1", which the data set below has, and
    // column 0 gets an empty name because it holds the ticks.
    source.OnMatchColumn = [](int column, String& name) { name = column > 0 ? IntToStr(column) : ""; };
    source.SetTree(&goods);
    source.Bind(MakeDataSet({"1", "2", "3", "4", "5"}, rows));
    ClickCaption(goods, 1);
    ClickCell(goods, 1, 0);
    ClickCell(goods, 3, 0);

    auto& classes = List("Nested", Bounds(20, 265, 220, 160));
    TKVDataSource nested;
    nested.LevelField = "级";
    nested.OnColumnCaption = [](const String& name, TVirtualTreeColumn& column) {
        column.SetText(name);
        column.SetWidth(name == "级" ? 40 : 170);
    };
    nested.SetTree(&classes);
    // The levels 0, 1, 2, 0 give a root, its child, a grandchild and a second root.
    nested.Bind(MakeDataSet({"分类", "级"}, {{"货物", 0}, {"金属制品", 1}, {"日用品", 2}, {"劳务", 0}}));

    auto& limits = List("Edited", Bounds(257, 265, 363, 160));
    limits.Header().SetHeight(35);
    limits.Header().Columns().Add("发票类型", 183, taCenter);
    limits.Header().Columns().Add("开票限额              ", 178, taRightJustify);
    limits.SetDefaultNodeHeight(35);
    limits.ScrollBarOptions.ScrollBars = ssVertical;
    limits.OnGetText = [](auto*, auto*, int column, auto, String& text) {
        text = column == 0 ? "增值税专用发票" : "10000.00";
    };
    for (int i = 0; i < 5; ++i) limits.AddChild(nullptr);
    TVTColumnEditPropertyManager editors;
    editors.Attach(&limits);
    editors.SetColumnEditor(1, ekEdit);
    // The editor starts from "10000" while the cell shows "10000.00"; the comma expression sets
    // the text and then returns true.
    editors.OnCreateEditor = [](auto*, auto*, int, auto*, String& text) { return text = "10000", true; };
    ClickCell(limits, 1, 1);
    Save("lists");
}

}  // namespace
}  // namespace kv
