#include "host/services/ProgressBar.h"

#include "host/services/Palette.h"
#include "platform/forms/Application.h"

namespace kv::host {
namespace {

constexpr char kDefaultText[] = "请稍候...";
constexpr TSize kSize{360, 88};
constexpr int kStripeHeight = 4;
constexpr int kMargin = 16;
constexpr int kFontHeight = -14;

class TProgressForm : public TForm {
protected:
    void LoadLayout() override {
        SetName("frmProgress");
        SetBorderStyle(bsNone);
        SetColor(clWhite);
        SetClientSize(kSize.cx, kSize.cy);
        Font().SetHeight(kFontHeight);
        Font().SetColor(kInkColor);
        Position = poMainFormCenter;
        Cursor = crHourGlass;
    }

    void CreateParams(TCreateParams& params) override {
        TForm::CreateParams(params);
        params.ExStyle |= WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW;
    }

    void Paint() override {
        TCanvas& canvas = Canvas();
        canvas.Brush().SetColor(kBrandColor);
        canvas.FrameRect(GetClientRect());
        canvas.FillRect({0, 0, kSize.cx, kStripeHeight});
        canvas.Brush().SetStyle(bsClear);
        canvas.Font().Assign(Font());
        canvas.DrawText(GetCaption(), {kMargin, kStripeHeight, kSize.cx - kMargin, kSize.cy},
                        DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
};

/// Also paints what a box that has just closed left bare. No input is handled, so nothing can re-enter a
/// view.
void PaintAllWindows() {
    for (MSG msg; PeekMessageW(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE);) {
        if (msg.message == WM_QUIT) return Application().Terminate();  // It passes any filter.
        DispatchMessageW(&msg);
    }
}

}  // namespace

void TProgressBar::Show(int /*options*/) {
    if (Changes(open_, true)) SetText(kDefaultText);
}

void TProgressBar::SetText(const String& text) {
    text_ = text;
    Present();
}

void TProgressBar::Close() {
    open_ = false;
    Present();
}

void TProgressBar::Present() {
    if (!open_ || asideCount_) return window_.reset();
    if (!window_) window_ = Make<TProgressForm>();
    window_->SetCaption(text_);
    window_->SetVisible(true);
    window_->Invalidate();
    PaintAllWindows();
}

}  // namespace kv::host
