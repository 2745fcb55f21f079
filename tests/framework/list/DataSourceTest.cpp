#include <gmock/gmock.h>

#include "framework/list/TickedRows.h"
#include "tests/support/MemoryDataSet.h"
#include "tests/support/Trees.h"

namespace kv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;

Ref<TMemoryDataSet> Customers() {
    return MakeDataSet({"KHID", "KHMC"}, {{7, "丙"}, {8, "甲"}, {9, "乙"}});
}

Ref<TMemoryDataSet> Levels(const TIntegerDynArray& levels) {
    std::vector<TFieldValues> rows;
    for (const int level : levels) rows.push_back({level});
    return MakeDataSet({"CC"}, rows);
}

class DataSource : public FormTest {
protected:
    DataSource() {
        tree.TreeOptions.MiscOptions.Include(toCheckSupport);
        tree.TreeOptions.SelectionOptions.Include(toMultiSelect);
        source.SetTree(&tree);
    }

    TStringDynArray Captions() {
        TStringDynArray captions;
        for (const int column : columns.VisibleOrder()) captions.push_back(columns[column].GetText());
        return captions;
    }

    TVirtualStringTree& tree = Add<TVirtualStringTree>(Bounds(10, 10, 300, 200));
    TVirtualTreeColumns& columns = tree.Header().Columns();
    TKVDataSource source;
};

TEST_F(DataSource, BuildsColumnsFromTheFields) {
    source.CheckColumn = true;
    source.SetDataSet(Customers());
    EXPECT_EQ(tree.TotalCount(), 0);
    source.SetActive(true);
    EXPECT_THAT(Captions(), ElementsAre("", "KHID", "KHMC"));
    EXPECT_THAT(ColumnTexts(tree, 2), ElementsAre("丙", "甲", "乙"));
    EXPECT_EQ(tree.GetCheckType(tree.GetFirst()), ctTriStateCheckBox);

    source.OnColumnCaption = [](const String& name, auto& column) { column.SetText("[" + name + "]"); };
    source.SetDataSet(MakeDataSet({"BZ"}));
    EXPECT_THAT(Captions(), ElementsAre("", "[BZ]"));
    EXPECT_EQ(tree.TotalCount(), 0);
}

TEST_F(DataSource, BuildsColumnsFromDefinitions) {
    TKVColumnDefinition id, name, hidden;
    id.Caption = "编号", id.FieldName = "KHID", id.Position = 1, id.AllowClick = false;
    name.Caption = "名称", name.FieldName = "KHMC", name.Width = 120;
    hidden.Visible = false;
    TKVCollection definitions;
    for (TKVColumnDefinition* item : {&id, &name, &hidden}) definitions.Add(item->FieldName, item);
    source.Columns = &definitions;
    source.Bind(Customers());
    EXPECT_THAT(Captions(), ElementsAre("名称", "编号"));
    EXPECT_THAT(ColumnTexts(tree, 0), ElementsAre("7", "8", "9"));
    EXPECT_EQ(columns[1].GetWidth(), 120);
    EXPECT_FALSE(columns[0].GetOptions().Has(coAllowClick));
}

TEST_F(DataSource, MatchesColumnsAndLetsTheViewReplaceTexts) {
    for (const char* caption : {"名称", "没有", "算得"}) columns.Add(caption, 60);
    source.AutoMatch = source.CheckColumn = true;
    source.OnMatchColumn = [](int column, String& name) { name = std::array{"KHMC", "NONE", ""}[column]; };
    source.OnGetText = [](auto*, int column, String& text, const String& name, IDataRow& row) {
        if (column >= 2) text += name + "#" + row.GetStringValue("KHID");
    };
    source.Bind(Customers());
    columns.Add("后加", 60);
    EXPECT_THAT(Captions(), ElementsAre("名称", "没有", "算得", "后加"));
    for (int column = 0; const char* text : {"丙", "", "#7", ""})
        EXPECT_EQ(tree.CellText(tree.GetFirst(), column++), text);
    EXPECT_FALSE(source.GetRow(nullptr));
}

TEST_F(DataSource, NestsByLevel) {
    source.LevelField = "CC";
    const struct {
        TIntegerDynArray Levels, Parents;
    } cases[] = {{{0, 1, 1, 2, 0}, {-1, 0, 0, 2, -1}},
                 {{0, 2, 3, 1}, {-1, -1, 1, 0}},
                 {{0, 1, 0, 2}, {-1, 0, -1, -1}},
                 {{-3, 1, 2'000'000'000}, {-1, 0, -1}}};
    for (const auto& [levels, expected] : cases) {
        source.Bind(Levels(levels));
        TIntegerDynArray parents(levels.size());
        for (TVirtualNode* node : tree.Nodes()) {
            parents[node->Data] = node->Parent() ? static_cast<int>(node->Parent()->Data) : -1;
            EXPECT_FALSE(tree.GetDisplayRect(node, 0).IsEmpty());
        }
        EXPECT_EQ(parents, expected);
    }
}

TEST_F(DataSource, NamesWhatIsWrong) {
    const auto fails = [](const char* message) { return ThrowsMessage<Exception>(StrEq(message)); };
    EXPECT_THAT([] { TKVDataSource{}.Open(); }, fails("VistualStringTree为空！"));

    source.Bind(Customers());
    EXPECT_THAT([&] { source.SetDataSet(nullptr); }, fails("DataSet 为空！"));
    EXPECT_THAT(ColumnTexts(tree, 0), ElementsAre("7", "8", "9")) << "the old rows stay readable";

    source.LevelField = "CC";
    EXPECT_THAT([&] { source.Bind(Customers()); }, fails("在数据集中没有找到层次字段“CC”"));
    const auto unreadable = MakeRef<TMemoryDataSet>(
        TStringDynArray{"CC"}, 1, [](int, int) -> const TFieldValue& { throw Exception{"unreadable"}; });
    EXPECT_THAT([&] { source.Bind(unreadable); }, fails("数据集层次错误！不按顺序排列"));

    source.AutoMatch = true;
    EXPECT_THAT([&] { source.Bind(Levels({0})); }, fails("自动匹配列事件 OnMatchColumn 为nil!!!"));
    source.AutoMatch = false;
    source.SetDataSet(Levels({0}));
    EXPECT_EQ(tree.TotalCount(), 1);
}

TEST_F(DataSource, AFailureWhilePaintingIsReportedOncePerDataSet) {
    for (int query = 0; query < 2; ++query) {
        const auto broken = Customers();
        broken->OnGetRow = [](int) { throw Exception{"connection lost"}; };
        source.Bind(broken);
        for (int paint = 0; paint < 3; ++paint) {
            tree.Repaint();
            Pump();
        }
        EXPECT_THAT(TakeErrors(), ElementsAre("数据集获取IDataRow错误！！！"));
    }
}

TEST_F(DataSource, TickedRowsComeInListOrderAndSortingOutlastsAQuery) {
    tree.OnCompareNodes = [&](auto*, auto* first, auto* second, int, int& result) {
        result = source.GetRow(first)->GetStringValue("KHID").compare(
            source.GetRow(second)->GetStringValue("KHID"));
    };
    source.AutoMatch = source.CheckColumn = true;
    columns.Add("", 25, taCenter);
    columns.Add("编号", 100);
    source.OnMatchColumn = [](int column, String& name) { name = column == 1 ? "KHID" : ""; };
    source.Bind(Customers());
    EXPECT_FALSE(FirstTickedRow(source));

    ClickCell(tree, 0, 0);
    ClickCell(tree, 1, 0);
    DoubleClick(tree, CaptionCenter(tree, 1));
    EXPECT_THAT(TickedValues(source, "KHMC"), ElementsAre("甲", "丙"));
    EXPECT_THAT(TickedIntegers(source, "KHID"), ElementsAre(8, 7));
    EXPECT_EQ(FirstTickedRow(source)->GetStringValue("KHMC"), "甲");

    source.Bind(Customers());
    EXPECT_THAT(ColumnTexts(tree, 1), ElementsAre("9", "8", "7"));
    EXPECT_THAT(TickedRows(source), IsEmpty());
}

TEST_F(DataSource, ADoubleClickFindsItsRowTickedAndMayOpenADialogAndQueryAgain) {
    source.CheckColumn = true;
    source.Bind(Customers());
    tree.SelectAll(true);
    TStringDynArray ticked;
    tree.OnDblClick = [&](auto*) {
        ticked = TickedValues(source, "KHMC");
        Make<TForm>()->ShowModal();
        source.Bind(MakeDataSet({"KHID"}, {{1}}));
    };
    const WhenModal dialog{[](TForm&) {}};
    DoubleClick(tree, CellCenter(tree, 2, 1));
    EXPECT_THAT(ticked, ElementsAre("乙"));
    EXPECT_EQ(GetCapture(), nullptr);
    ClickCell(tree, 0, 1);
    EXPECT_THAT(TickedIntegers(source, "KHID"), ElementsAre(1));
}

TEST_F(DataSource, LeavesNothingOfItselfOnTheTree) {
    auto& other = Add<TVirtualStringTree>(Bounds(320, 10, 100, 100));
    {
        TKVDataSource brief;
        brief.SetTree(&other);
        brief.Bind(Customers());
    }
    EXPECT_FALSE(other.OnGetText || other.OnInitNode || other.OnChange);
    EXPECT_EQ(DoohckeyMgr().IndexOfTree(&other), -1);
    other.Repaint();
}

}  // namespace
}  // namespace kv
