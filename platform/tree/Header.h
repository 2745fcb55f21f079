#pragma once

#include "platform/forms/Canvas.h"
#include "platform/forms/Types.h"
#include "platform/rtl/Collection.h"

namespace kv {

inline constexpr int NoColumn = -1;

enum TVTColumnOption {
    coAllowClick,
    coFixed,        ///< stays at the left while the others scroll
    coParentColor,  ///< has no background of its own
    coResizable,
    coVisible,
};
using TVTColumnOptions = Set<TVTColumnOption>;

class TVirtualTreeColumn : public TCollectionItem {
public:
    void AfterConstruction() override;

    const String& GetText() const { return text_; }
    void SetText(const String& value);
    int GetWidth() const { return width_; }
    /// Never less than the minimum width.
    void SetWidth(int value);
    void SetMinWidth(int value);
    /// Of the caption and of the cells.
    TAlignment GetAlignment() const { return alignment_; }
    void SetAlignment(TAlignment value);
    TColor GetColor() const { return color_; }
    /// Also takes `coParentColor` away.
    void SetColor(TColor value);
    TVTColumnOptions GetOptions() const { return options_; }
    void SetOption(TVTColumnOption option, bool included);
    /// The place from the left. The index stays, and it is what events speak of.
    int GetPosition() const { return position_; }
    void SetPosition(int value);

    /// Kept for the owner: a header shows no images.
    int ImageIndex = -1;
    std::intptr_t Tag = 0;

private:
    String text_;
    int width_ = 50;
    int minWidth_ = 10;
    TAlignment alignment_ = taLeftJustify;
    TColor color_ = clWindow;
    TVTColumnOptions options_{coAllowClick, coParentColor, coResizable, coVisible};
    int position_ = 0;
};

class TVirtualTreeColumns : public TCollectionOf<TVirtualTreeColumn> {
public:
    explicit TVirtualTreeColumns(std::function<void()> changed) : changed_{std::move(changed)} {}

    TVirtualTreeColumn& Add() { return TCollectionOf::Add(); }
    TVirtualTreeColumn& Add(const String& text, int width, TAlignment alignment = taLeftJustify);

    /// The indexes of the visible columns from left to right: the fixed ones, then the others.
    std::vector<int> VisibleOrder() const;

protected:
    void Update(TCollectionItem* /*item*/) override { changed_(); }

private:
    std::function<void()> changed_;
};

/// Where a column lies in the tree's client area.
struct TColumnSpan {
    int Index = NoColumn;
    int Left = 0;
    int Right = 0;
    /// Further right than `Left` when the column has slid under the fixed ones.
    int VisibleLeft = 0;
};

enum TVTHeaderOption {
    hoColumnResize,
    hoHotTrack,
    hoOwnerDraw,  ///< asks `OnHeaderDrawQueryElements` what `OnAdvancedHeaderDraw` will draw
    hoShowSortGlyphs,
    hoVisible,
};
using TVTHeaderOptions = Set<TVTHeaderOption>;

enum TSortDirection { sdAscending, sdDescending };

enum THeaderPaintElement { hpeBackground, hpeSortGlyph, hpeText };
using THeaderPaintElements = Set<THeaderPaintElement>;

struct THeaderPaintInfo {
    TCanvas* TargetCanvas;
    /// Null for the room to the right of the last column.
    TVirtualTreeColumn* Column;
    TRect PaintRectangle;
    bool IsHoverIndex;
};

/// The columns of a tree, the band of their captions, and the column that the rows are sorted by.
class TVTHeader {
public:
    /// The tree hears of a new look through `changed`, and of a new order through `sortChanged`.
    TVTHeader(std::function<void()> changed, std::function<void()> sortChanged);

    TVirtualTreeColumns& Columns() const { return *columns_; }
    TFont& Font() { return font_; }
    int GetHeight() const { return height_; }
    void SetHeight(int value);
    /// 0 without `hoVisible`.
    int ShownHeight() const { return Options.Has(hoVisible) ? height_ : 0; }

    /// `NoColumn` while nothing is sorted.
    int GetSortColumn() const { return sortColumn_; }
    void SetSortColumn(int value);
    TSortDirection GetSortDirection() const { return sortDirection_; }
    void SetSortDirection(TSortDirection value);

    /// The column of the check boxes and the indent: the visible one with the lowest index.
    int MainColumn() const;
    int TotalWidth() const;
    int FixedWidth() const;
    /// The visible columns from left to right, with those that are not fixed moved left by `offset`.
    std::vector<TColumnSpan> Spans(int offset) const;

    TVTHeaderOptions Options{hoColumnResize, hoShowSortGlyphs, hoVisible};
    TColor Background = clBtnFace;

private:
    void ColumnsChanged();
    int WidthOf(TVTColumnOptions required) const;

    std::function<void()> changed_;
    std::function<void()> sortChanged_;
    Owned<TVirtualTreeColumns> columns_;
    TFont font_;
    int height_ = 20;
    int sortColumn_ = NoColumn;
    TSortDirection sortDirection_ = sdAscending;
};

}  // namespace kv
