// The speed of the lists, measured on the goods list's thirteen columns as the views bind them: through the
// binding, with the skin. Each figure is set against the system's list view, or the standard library, in the
// same run, at the same size, font and row height. One line a figure, "name ratio limit"; the times behind it
// go to the error output. A figure over its limit fails the run.

#include <algorithm>
#include <cwchar>

#include "bench/Report.h"
#include "bench/Timing.h"
#include "framework/list/TickedRows.h"
#include "platform/forms/Form.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Routines.h"
#include "platform/rtl/Windows.h"
#include "resources/columns/GoodsColumns.h"
#include "resources/layouts/LayoutKit.h"
#include "tests/support/Desktop.h"
#include "tests/support/MemoryDataSet.h"
#include "tests/support/Trees.h"
#include "views/common/Lists.h"
#include "views/goods/f_Kelvora_QN_UIJCXX_GoodsInfoManage.h"

#include <commctrl.h>
#include <psapi.h>

namespace kv {
namespace {

constexpr int kWidth = 1100;
constexpr int kHeight = 650;
constexpr int kPageRuns = 21;
constexpr int kClickRuns = 21;
constexpr int kBindRuns = 3;
constexpr int kSortRuns = 4;
constexpr int kSelectRuns = 5;
constexpr int kNameColumn = 2;
/// The goods list's header; its rows are selected in the layouts' colour.
constexpr TColor kHeaderColor = Rgb(0xF3, 0xF3, 0xF3);

// Timing

double Median(std::vector<double> times) {
    std::ranges::sort(times);
    const std::size_t middle = times.size() / 2;
    return times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
}

// The goods

/// Records that are made when they are read, so that a million of them take no memory. Names repeat, so that
/// a stable sort has equal rows to keep in order.
String GoodsValue(int record, int field) {
    const int number = static_cast<int>((static_cast<unsigned>(record) * 2654435761u) % 1000003u);
    switch (field) {
        case 0: return IntToStr(record + 1);
        case 1: return Format("%.8d", number);
        case 2: return Format("不锈钢保温杯 %d 型", number % 40000);
        case 3: return number % 3 == 0 ? "0.13" : number % 3 == 1 ? "0.09" : "0.06";
        case 4: return Format("%d ml", number % 900);
        case 5: return "个";
        case 6: return FloatToFixed(number % 100000 / 100.0, 2);
        case 7: return number % 4 == 0 ? "1" : "0";
        case 8: return "1080310010000000000";
        case 9: return "金属制日用品";
        case 10: return number % 5 == 0 ? "Y" : "N";
        case 11: return "";
        default: return Format("第 %d 批", number / 50);
    }
}

Ref<IDataSet> GoodsDataSet(int records) {
    const TStringDynArray fields{"SPID",  "SPBM",   "SPMC",   "SLV",    "GGXH",   "JLDW", "DJ",
                                 "HSJBZ", "SSFLBM", "SSFLMC", "XSYHZC", "YHZCDM", "BZ"};
    return MakeRef<TMemoryDataSet>(fields, records, [](int record, int field) -> const TFieldValue& {
        // A field copies its value at once, so one at a time is enough.
        static TFieldValue value;
        value = GoodsValue(record, field);
        return value;
    });
}

/// What a cell of the goods list shows, for the system's list view.
String GoodsCellText(IDataRow& row, int column) {
    const String field{kGoodsColumns[column].Field};
    String text = field.empty() ? String{} : FieldText(row, field);
    TFrm_GoodsInfoManage::GetComputedText(nullptr, column, text, field, row);
    return text;
}

// Our list

/// The goods list as the goods view sets it up, on a form of its own.
class OurList {
public:
    OurList() {
        form_->SetBorderStyle(bsNone);
        form_->SetBoundsRect(Bounds(0, 0, kWidth, kHeight));
        tree_.SetParent(form_.get());
        tree_.SetBoundsRect(Bounds(0, 0, kWidth, kHeight));
        tree_.Font().SetName("宋体");
        tree_.Font().SetSize(9);
        tree_.SetDefaultNodeHeight(22);
        tree_.Header().SetHeight(25);
        tree_.Header().Background = kHeaderColor;
        tree_.Colors.FocusedSelectionColor = kSelectionColor;
        tree_.TreeOptions.MiscOptions.Include(toCheckSupport);
        tree_.TreeOptions.SelectionOptions += {toMultiSelect, toFullRowSelect};
        tree_.TreeOptions.PaintOptions += {toShowHorzGridLines, toShowVertGridLines};
        binding_ = BindList(&tree_, kGoodsColumns, TFrm_GoodsInfoManage::GetComputedText);
        ShowAndWait(*form_);
    }

    TVirtualStringTree& Tree() { return tree_; }
    HWND Window() { return tree_.Handle(); }
    TKVDataSource& Binding() { return *binding_; }

    void Bind(int records) {
        binding_->Bind(GoodsDataSet(records));
        UpdateWindow(Window());
        Require(tree_.TotalCount() == records, "the rows were not bound");
        Pump();
    }

private:
    Owned<TForm> form_ = Make<TForm>();
    TVirtualStringTree& tree_ = *form_->Create<TVirtualStringTree>();
    std::unique_ptr<TKVDataSource> binding_;
};

// The system's list view

/// The system's list view in report mode with the goods list's columns, row height and font. In owner-data
/// mode it asks for each text as it paints; otherwise it holds them all.
class SystemList {
public:
    SystemList(bool ownerData, int rowHeight, HFONT font) {
        static const ATOM frame = RegisterFrameClass();
        frame_ = CreateWindowExW(WS_EX_TOPMOST, MAKEINTATOM(frame), L"", WS_POPUP | WS_VISIBLE, 0, 0, kWidth,
                                 kHeight, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        SetWindowLongPtrW(frame_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS |
                            (ownerData ? LVS_OWNERDATA : 0);
        list_ = CreateWindowExW(0, WC_LISTVIEWW, L"", style, 0, 0, kWidth, kHeight, frame_, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
        SendMessageW(list_, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        SendMessageW(list_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
        // A picture as high as a row is how a list view is given its row height.
        images_ = ImageList_Create(1, rowHeight, ILC_COLOR32, 1, 0);
        SendMessageW(list_, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(images_));
        for (int index = 0; const TBoundColumn& column : kGoodsColumns) {
            WideString caption = ToWide(column.Info.Text);
            LVCOLUMNW item{};
            item.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
            item.fmt = column.Info.Alignment == taRightJustify ? LVCFMT_RIGHT
                       : column.Info.Alignment == taCenter     ? LVCFMT_CENTER
                                                               : LVCFMT_LEFT;
            item.cx = column.Info.Width;
            item.pszText = caption.data();
            SendMessageW(list_, LVM_INSERTCOLUMNW, index++, reinterpret_cast<LPARAM>(&item));
        }
        SetForegroundWindow(frame_);
        SetFocus(list_);
    }

    SystemList(const SystemList&) = delete;

    ~SystemList() {
        DestroyWindow(frame_);
        ImageList_Destroy(images_);
        Pump();
    }

    HWND Window() const { return list_; }
    int TopIndex() const { return static_cast<int>(SendMessageW(list_, LVM_GETTOPINDEX, 0, 0)); }
    int Count() const { return static_cast<int>(SendMessageW(list_, LVM_GETITEMCOUNT, 0, 0)); }

    /// For owner data: the list asks for each text.
    void Show(Ref<IDataSet> dataSet) {
        dataSet_ = std::move(dataSet);
        SendMessageW(list_, LVM_SETITEMCOUNT, dataSet_->RecordCount(), 0);
        UpdateWindow(list_);
        Pump();
    }

    /// What a program does to fill an ordinary list view: every text goes in.
    void Insert(IDataSet& dataSet) {
        SendMessageW(list_, WM_SETREDRAW, FALSE, 0);
        SendMessageW(list_, LVM_SETITEMCOUNT, dataSet.RecordCount(), 0);
        for (int record = 0; record < dataSet.RecordCount(); ++record) {
            const Ref<IDataRow> row = dataSet.GetRow(record);
            LVITEMW item{};
            item.mask = LVIF_TEXT;
            item.iItem = record;
            WideString text;
            item.pszText = text.data();
            SendMessageW(list_, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
            for (item.iSubItem = 1; item.iSubItem < std::ssize(kGoodsColumns); ++item.iSubItem) {
                text = ToWide(GoodsCellText(*row, item.iSubItem));
                item.pszText = text.data();
                SendMessageW(list_, LVM_SETITEMTEXTW, record, reinterpret_cast<LPARAM>(&item));
            }
        }
        SendMessageW(list_, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(list_, nullptr, TRUE);
        UpdateWindow(list_);
    }

    void Empty() {
        SendMessageW(list_, LVM_DELETEALLITEMS, 0, 0);
        Pump();
    }

private:
    static ATOM RegisterFrameClass() {
        WNDCLASSEXW info{};
        info.cbSize = sizeof info;
        info.lpfnWndProc = FrameProc;
        info.hInstance = GetModuleHandleW(nullptr);
        info.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        info.lpszClassName = L"ListViewFrame";
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
        InitCommonControlsEx(&controls);
        return RegisterClassExW(&info);
    }

    static LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<SystemList*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (message == WM_NOTIFY && self && reinterpret_cast<NMHDR*>(lParam)->code == LVN_GETDISPINFOW) {
            self->GiveText(reinterpret_cast<NMLVDISPINFOW*>(lParam)->item);
            return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    void GiveText(LVITEMW& item) {
        if (!(item.mask & LVIF_TEXT) || !dataSet_ || item.cchTextMax <= 0) return;
        const WideString text = ToWide(GoodsCellText(*dataSet_->GetRow(item.iItem), item.iSubItem));
        std::wcsncpy(item.pszText, text.c_str(), item.cchTextMax - 1);
        item.pszText[item.cchTextMax - 1] = 0;
    }

    HWND frame_;
    HWND list_;
    HIMAGELIST images_;
    Ref<IDataSet> dataSet_;
};

// What is measured

/// A page turned by the scroll bar and the repaint that shows it. A page key would also move the selection,
/// on which the system's list view in owner-data mode spends far more than on painting the page.
template <class Position>
std::vector<double> PageTimes(HWND window, int request, Position&& position) {
    std::vector<double> times;
    for (int run = 0; run < kPageRuns; ++run) {
        const auto before = position();
        times.push_back(Milliseconds([&] {
            SendMessageW(window, WM_VSCROLL, request, 0);
            UpdateWindow(window);
        }));
        Require(position() != before, "a page scrolled nothing");
        Pump();
    }
    return times;
}

/// From the end of the list up.
double PageTimeAtTheEnd(OurList& list) {
    SendMessageW(list.Window(), WM_VSCROLL, SB_BOTTOM, 0);
    UpdateWindow(list.Window());
    return Median(PageTimes(list.Window(), SB_PAGEUP, [&] { return list.Tree().GetOffset().Y; }));
}

double PageTimeFromTheTop(OurList& list) {
    return Median(PageTimes(list.Window(), SB_PAGEDOWN, [&] { return list.Tree().GetOffset().Y; }));
}

double OwnerDataPageTime(int rowHeight, HFONT font) {
    SystemList list{true, rowHeight, font};
    list.Show(GoodsDataSet(100'000));
    return Median(PageTimes(list.Window(), SB_PAGEDOWN, [&] { return list.TopIndex(); }));
}

double OrdinaryInsertTime(int rowHeight, HFONT font) {
    SystemList list{false, rowHeight, font};
    const Ref<IDataSet> dataSet = GoodsDataSet(100'000);
    std::vector<double> times;
    for (int run = 0; run < kBindRuns; ++run) {
        list.Empty();
        times.push_back(Milliseconds([&] { list.Insert(*dataSet); }));
        Require(list.Count() == dataSet->RecordCount(), "the list view did not take the rows");
    }
    return Median(times);
}

double BindTime(OurList& list) {
    std::vector<double> times;
    for (int run = 0; run < kBindRuns; ++run) times.push_back(Milliseconds([&] { list.Bind(100'000); }));
    return Median(times);
}

/// Clicks on two rows in turn.
double ClickTime(OurList& list) {
    TVirtualStringTree& tree = list.Tree();
    const TPoint first = CellCenter(tree, 2, kNameColumn), second = CellCenter(tree, 5, kNameColumn);
    UpdateWindow(list.Window());
    std::vector<double> times;
    for (int run = 0; run < kClickRuns; ++run) {
        const LPARAM at = PointToLParam(run % 2 ? first : second);
        times.push_back(Milliseconds([&] {
            SendMessageW(list.Window(), WM_LBUTTONDOWN, MK_LBUTTON, at);
            SendMessageW(list.Window(), WM_LBUTTONUP, 0, at);
            UpdateWindow(list.Window());
        }));
        Require(
            tree.GetFocusedNode() == tree.GetNodeAt(run % 2 ? first : second) && tree.SelectedCount() == 1,
            "a click did not move the selection");
        Pump();
    }
    return Median(times);
}

/// A click on the name's caption against `std::stable_sort` of the same rows with the list's comparison.
/// Each click turns the order round, which is what a user does most.
std::pair<double, double> SortTimes(OurList& list) {
    TVirtualStringTree& tree = list.Tree();
    const LPARAM caption = PointToLParam(CaptionCenter(tree, kNameColumn));
    std::vector<double> ours, library;
    for (int run = 0; run < kSortRuns; ++run) {
        TNodeList nodes = tree.Nodes();
        ours.push_back(Milliseconds([&] {
            SendMessageW(list.Window(), WM_LBUTTONDOWN, MK_LBUTTON, caption);
            SendMessageW(list.Window(), WM_LBUTTONUP, 0, caption);
            UpdateWindow(list.Window());
        }));
        Require(tree.Header().GetSortColumn() == kNameColumn, "the caption click sorted nothing");
        const bool ascending = tree.Header().GetSortDirection() == sdAscending;
        const TVTCompareEvent& compare = tree.OnCompareNodes;
        library.push_back(Milliseconds([&] {
            std::ranges::stable_sort(nodes, [&](TVirtualNode* first, TVirtualNode* second) {
                int result = 0;
                compare(&tree, first, second, kNameColumn, result);
                return ascending ? result < 0 : result > 0;
            });
        }));
        Require(nodes == tree.Nodes(), "the list sorted otherwise than the standard library");
        Pump();
    }
    return {Median(ours), Median(library)};
}

double SelectAllTime(OurList& list) {
    TVirtualStringTree& tree = list.Tree();
    std::vector<double> times;
    for (int run = 0; run < kSelectRuns; ++run) {
        int ticked = 0;
        times.push_back(Milliseconds([&] {
            tree.SelectAll(true);
            ForEachTickedRow(list.Binding(), [&](IDataRow&) { ++ticked; });
        }));
        Require(ticked == tree.TotalCount(), "select-all did not tick every row");
        tree.ClearSelection();
        Pump();
    }
    return Median(times);
}

std::size_t WorkingSetBytes() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.WorkingSetSize;
}

/// What a million more rows cost, as the process's memory tells it; the data set keeps none of them.
double RowBytes(OurList& list) {
    list.Bind(1000);
    const std::size_t before = WorkingSetBytes();
    list.Bind(1'001'000);
    return static_cast<double>(WorkingSetBytes() - before) / 1'000'000;
}

}  // namespace
}  // namespace kv

int main() {
    using namespace kv;
    bool met = true;
    OurList list;
    // First, before freed memory can be taken again.
    const double rowBytes = RowBytes(list);
    met &= Report("row_bytes", rowBytes, 64, "bytes of memory for each row of a million");

    const int rowHeight = list.Tree().GetDefaultNodeHeight();
    const HFONT font = list.Tree().Font().Handle();

    list.Bind(100'000);
    const double ourPage = PageTimeFromTheTop(list);
    const double systemPage = OwnerDataPageTime(rowHeight, font);
    met &= Report("scroll", ourPage / systemPage, 1.0,
                  Format("%.2f ms / %.2f ms a page at 100,000 rows", ourPage, systemPage));

    const double ourBind = BindTime(list);
    const double systemInsert = OrdinaryInsertTime(rowHeight, font);
    met &= Report("bind", ourBind / systemInsert, 0.1,
                  Format("%.1f ms / %.1f ms for 100,000 rows", ourBind, systemInsert));

    const double fewClick = (list.Bind(1000), ClickTime(list));
    const double manyClick = (list.Bind(100'000), ClickTime(list));
    met &= Report("click", manyClick / fewClick, 2,
                  Format("%.2f ms / %.2f ms at 100,000 and 1,000 rows", manyClick, fewClick));

    const auto [ourSort, librarySort] = SortTimes(list);
    met &= Report("sort", ourSort / librarySort, 1.3,
                  Format("%.0f ms / %.0f ms for 100,000 rows", ourSort, librarySort));

    const double fewSelect = SelectAllTime(list);
    list.Bind(1'000'000);
    const double manySelect = SelectAllTime(list);
    met &= Report("select_growth", manySelect / fewSelect, 13,
                  Format("%.1f ms / %.1f ms at 1,000,000 and 100,000 rows", manySelect, fewSelect));

    const double endOfMany = PageTimeAtTheEnd(list);
    list.Bind(1000);
    const double endOfFew = PageTimeAtTheEnd(list);
    met &= Report(
        "paint_growth", endOfMany / endOfFew, 1.2,
        Format("%.2f ms / %.2f ms a page at the end of 1,000,000 and 1,000 rows", endOfMany, endOfFew));
    return met ? 0 : 1;
}
