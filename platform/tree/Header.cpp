#include "platform/tree/Header.h"

#include "platform/rtl/Scope.h"

namespace kv {

void TVirtualTreeColumn::AfterConstruction() {
    TCollectionItem::AfterConstruction();
    position_ = Index();
}

void TVirtualTreeColumn::SetText(const String& value) {
    if (Changes(text_, value)) Changed();
}

void TVirtualTreeColumn::SetWidth(int value) {
    if (Changes(width_, std::max(value, minWidth_))) Changed();
}

void TVirtualTreeColumn::SetMinWidth(int value) {
    minWidth_ = std::max(value, 0);
    SetWidth(width_);
}

void TVirtualTreeColumn::SetAlignment(TAlignment value) {
    if (Changes(alignment_, value)) Changed();
}

void TVirtualTreeColumn::SetColor(TColor value) {
    if (Changes(color_, value)) Changed();
    SetOption(coParentColor, false);
}

void TVirtualTreeColumn::SetOption(TVTColumnOption option, bool included) {
    if (options_.Has(option) == included) return;
    options_.Put(option, included);
    Changed();
}

void TVirtualTreeColumn::SetPosition(int value) {
    const auto& columns = static_cast<TVirtualTreeColumns&>(*Collection());
    value = std::clamp(value, 0, columns.Count() - 1);
    for (TVirtualTreeColumn& other : columns.Items()) {
        if (&other == this) continue;
        if (other.position_ > position_) --other.position_;
        if (other.position_ >= value) ++other.position_;
    }
    if (Changes(position_, value)) Changed(true);
}

TVirtualTreeColumn& TVirtualTreeColumns::Add(const String& text, int width, TAlignment alignment) {
    TVirtualTreeColumn& column = Add();
    column.SetText(text);
    column.SetWidth(width);
    column.SetAlignment(alignment);
    return column;
}

std::vector<int> TVirtualTreeColumns::VisibleOrder() const {
    std::vector<int> order;
    for (int index = 0; index < Count(); ++index)
        if ((*this)[index].GetOptions().Has(coVisible)) order.push_back(index);
    std::ranges::stable_sort(order, {}, [this](int index) {
        const TVirtualTreeColumn& column = (*this)[index];
        return std::pair{!column.GetOptions().Has(coFixed), column.GetPosition()};
    });
    return order;
}

TVTHeader::TVTHeader(std::function<void()> changed, std::function<void()> sortChanged)
    : changed_{std::move(changed)},
      sortChanged_{std::move(sortChanged)},
      columns_{Make<TVirtualTreeColumns>([this] { ColumnsChanged(); })} {
    font_.OnChange = changed_;
}

void TVTHeader::SetHeight(int value) {
    if (Changes(height_, std::max(value, 0))) changed_();
}

void TVTHeader::SetSortColumn(int value) {
    if (value < 0 || value >= columns_->Count()) value = NoColumn;
    if (Changes(sortColumn_, value)) sortChanged_();
}

void TVTHeader::SetSortDirection(TSortDirection value) {
    if (Changes(sortDirection_, value)) sortChanged_();
}

int TVTHeader::MainColumn() const {
    for (int index = 0; index < columns_->Count(); ++index)
        if (Columns()[index].GetOptions().Has(coVisible)) return index;
    return NoColumn;
}

int TVTHeader::TotalWidth() const {
    return WidthOf({coVisible});
}

int TVTHeader::FixedWidth() const {
    return WidthOf({coVisible, coFixed});
}

int TVTHeader::WidthOf(TVTColumnOptions required) const {
    int width = 0;
    for (const TVirtualTreeColumn& column : columns_->Items())
        if ((required - column.GetOptions()).IsEmpty()) width += column.GetWidth();
    return width;
}

std::vector<TColumnSpan> TVTHeader::Spans(int offset) const {
    const int fixedWidth = FixedWidth();
    std::vector<TColumnSpan> spans;
    int x = 0;
    for (const int index : columns_->VisibleOrder()) {
        const TVirtualTreeColumn& column = Columns()[index];
        const bool fixed = column.GetOptions().Has(coFixed);
        const int left = fixed ? x : x - offset;
        spans.push_back({index, left, left + column.GetWidth(), fixed ? left : std::max(left, fixedWidth)});
        x += column.GetWidth();
    }
    return spans;
}

void TVTHeader::ColumnsChanged() {
    if (!columns_) return;
    if (sortColumn_ >= columns_->Count()) sortColumn_ = NoColumn;
    changed_();
}

}  // namespace kv
