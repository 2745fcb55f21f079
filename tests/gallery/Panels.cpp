#include "controls/base/XPTillerLabel.h"
#include "controls/panels/XPTillerGridPanel.h"
#include "framework/view/HouseColors.h"
#include "platform/png/PngObject.h"
#include "platform/rtl/Format.h"
#include "tests/gallery/Gallery.h"

namespace kv {
namespace {

constexpr TColor kPaleBlue = 0xFDF0DA;
constexpr TColor kAmber = 0x40C0FF;

class PanelGallery : public Gallery {
protected:
    TXPTillerPanel& Panel(TRect bounds, const String& caption, TColor color, TWinControl* parent = nullptr) {
        auto& panel = Add<TXPTillerPanel>(bounds, parent);
        panel.SetCaption(caption);
        panel.SetColor(color);
        return panel;
    }

    /// Takes the next cell of a grid of five columns.
    TXPTillerPanel& Cell(const String& caption, TWinControl* parent = nullptr) {
        const int cell = cells_++;
        return Panel(Bounds(15 + cell % 5 * 124, 15 + cell / 5 * 75, 114, 64), caption, kPaleBlue, parent);
    }

    TXPTillerScrollBar& Bar(TPoint at, TScrollBarKind kind, int length) {
        auto& bar = Add<TXPTillerScrollBar>(Bounds(at.X, at.Y, 10, length));
        bar.SetKind(kind);
        bar.SetParams(0, 299, 60, 100);
        return bar;
    }

private:
    int cells_ = 0;
};

TEST_F(PanelGallery, FramesAndGradients) {
    int style = fsNone;
    for (const char* name : {"none", "flat", "groove", "bump", "lowered", "button down", "raised",
                             "button up", "status", "popup", "flat bold", "flat rounded"})
        Cell(name).SetBorderOuter(static_cast<TFrameStyleEx>(style++));
    TXPTillerPanel& band = Cell("two borders and a band");
    band.SetBorderOuter(fsRaised);
    band.SetBorderInner(fsLowered);
    band.SetBorderWidth(4);
    band.SetBorderColor(kHouseBlue);
    TXPTillerPanel& corner = Cell("two sides");
    corner.SetBorderOuter(fsFlatBold);
    corner.SetBorderSides({sdLeft, sdTop});
    corner.SetAlignment(taLeftJustify);
    corner.SetAlignmentVertical(avTop);
    Cell("disabled").SetEnabled(false);

    int direction = gdDiagonalUp;
    for (const char* name :
         {"diagonal up", "diagonal down", "horizontal end", "horizontal centre", "horizontal box",
          "vertical end", "vertical centre", "vertical box", "square box", "big square box"}) {
        TXPTillerPanel& panel = Cell(name);
        panel.SetGradientColorStop(kHouseBlue);
        panel.SetGradientDirection(static_cast<TGradientDirection>(direction++));
        panel.SetUseGradients(true);
    }
    Save("panels");
}

TEST_F(PanelGallery, TransparencyAndPictures) {
    TXPTillerPanel& ground = Panel(Bounds(0, 0, form->ClientWidth(), 170), "", clWhite);
    ground.SetGradientDirection(gdDiagonalUp);
    ground.SetGradientColorStop(kAmber);
    ground.SetUseGradients(true);
    auto& label = Add<TXPTillerLabel>(Bounds(20, 20, 600, 16), &ground);
    label.SetCaption(
        "A label on the ground, which runs on behind all these panels and shows through as they allow");
    for (const int value : {255, 64, 128, 192, 254}) {
        TXPTillerPanel& glass = Cell(Format("opacity %d", value), &ground);
        glass.SetColor(kHouseBlue);
        glass.SetBorderOuter(fsFlatRounded);
        glass.SetTransparent(true);
        glass.SetTransparentValue(static_cast<BYTE>(value));
    }

    const std::pair<const char*, TXPTilrePictureOptions> pictures[] = {
        {"picture", {}},
        {"centred", {poCenter}},
        {"tiled", {poTile}},
        {"stretched", {poStretch}},
        {"proportional", {poStretch, poProportional, poCenter}}};
    for (const auto& [name, options] : pictures) {
        TXPTillerPanel& panel = Cell(name, &ground);
        panel.SetBorderOuter(fsFlat);
        panel.SetAlignmentVertical(avBottom);
        panel.SetBackgroundOptions(options);
        panel.BackgroundPicture().Assign(TPNGObject::FromResource("SEARCH"));
    }
    Save("panel-backgrounds");
}

TEST_F(PanelGallery, ScrollBars) {
    Caption({20, 10}, "normal, pressed, disabled");
    Bar({20, 35}, sbVertical, 200);
    TXPTillerScrollBar& pressed = Bar({50, 35}, sbVertical, 200);
    Bar({80, 35}, sbVertical, 200).SetEnabled(false);
    Bar({20, 250}, sbHorizontal, 160);
    Bar({20, 275}, sbHorizontal, 160).SetEnabled(false);

    Caption({230, 10}, "a scrolled panel");
    TXPTillerPanel& view = Panel(Bounds(230, 35, 300, 200), "", clWhite);
    view.SetBorderOuter(fsFlat);
    for (int i = 0; i < 16; ++i)
        Panel(Bounds(8 + i % 4 * 110, 8 + i / 4 * 80, 102, 72), IntToStr(i + 1), kPaleBlue, &view);
    view.SetVScrollBar(&Bar({531, 35}, sbVertical, 200));
    view.SetHScrollBar(&Bar({230, 236}, sbHorizontal, 300));

    MoveMouse(pressed, TPoint{5, 70});
    PressMouse();
    Save("scroll-bars");
    ReleaseMouse();
}

TEST_F(PanelGallery, Grid) {
    auto& grid = Add<TXPTillerGridPanel>(Bounds(20, 20, 600, 300));
    grid.SetColor(clWhite);
    grid.SetBorderOuter(fsFlat);
    grid.Padding().SetSides(8, 8, 8, 8);
    grid.SetGridSpace(7);
    grid.SetGridLineShow(true);
    for (TCellCollection* tracks : {&grid.ColumnCollection(), &grid.RowCollection()}) {
        const auto update = UpdateScope(*tracks);
        (*tracks)[0].SetSizeStyle(ssAbsolute);
        (*tracks)[0].SetValue(90);
        tracks->Add().SetValue(50);
    }
    grid.OnAfterDrawGridCell = [](TCanvas& canvas, const TRect& rect, int column, int row) {
        canvas.DrawText(Format("drawn cell %d, %d", column, row), rect,
                        DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    };
    Panel({}, "client", kPaleBlue, &grid).SetAlign(alClient);
    Panel({}, "two columns", kHouseBlue, &grid).SetAlign(alClient);
    grid.ControlCollection()[1].SetColumnSpan(2);
    Panel(Bounds(0, 0, 70, 30), "centred", kAmber, &grid);
    Panel(Bounds(0, 0, 70, 30), "top", kPaleBlue, &grid).SetAlign(alTop);
    Panel(Bounds(0, 0, 70, 30), "anchored", kAmber, &grid).SetAnchors({akRight, akBottom});
    grid.Realign();
    Save("grid-panel");
}

}  // namespace
}  // namespace kv
