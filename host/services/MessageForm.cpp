#include "host/services/MessageForm.h"

#include "framework/services/Kelvora_UIView_DialogBox.h"
#include "host/services/Palette.h"

namespace kv::host {
namespace {

struct TKindLook {
    const char* Title;
    const char* Sign;
    TColor Color;
};

constexpr TKindLook kLooks[] = {
    {"提示", "i", kBrandColor},
    {"警告", "!", kWarningColor},
    {"错误", "×", kErrorColor},
    {"确认", "?", kBrandColor},
};

constexpr int kWidth = 440;
constexpr int kMargin = 24;
constexpr int kGap = 12;
constexpr int kTitleHeight = 38;
constexpr int kSignSize = 32;
constexpr int kTallestText = 400;
constexpr TSize kButtonSize{88, 30};
constexpr int kTextFontHeight = -14;
constexpr int kSignFontHeight = -22;
/// As an edit control does, so that a long path is broken too.
constexpr UINT kTextFlags = DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX;
constexpr UINT kLineFlags = DT_SINGLELINE | DT_VCENTER;
constexpr UINT WM_WAITING = WM_USER + 1;

}  // namespace

void TMessageForm::LoadLayout() {
    SetName("frmMessage");
    SetCaption(kLooks[Kind].Title);
    SetBorderStyle(bsNone);
    SetColor(clWhite);
    Font().SetHeight(kTextFontHeight);
    Position = poMainFormCenter;
    OnEscape = [this](TObject*) { ModalResult = kAnswerNo; };

    const WindowDC screen;
    TCanvas canvas{screen.Get()};
    canvas.Font().Assign(Font());
    const TRect room{kMargin + kSignSize + kGap, kTitleHeight + kMargin, kWidth - kMargin, 0};
    const int height = std::min(canvas.DrawText(Text, room, kTextFlags | DT_CALCRECT), kTallestText);
    textArea_ = Bounds(room.Left, room.Top + std::max(kSignSize - height, 0) / 2, room.Width(), height);
    SetClientSize(kWidth, room.Top + std::max(height, kSignSize) + kMargin + kButtonSize.cy + kMargin);

    if (Kind != mkQuestion) return SetActiveControl(&AddButton(0, "btnOk", "确定", kAnswerYes));
    TFlatButton& yes = AddButton(1, "btnYes", "是", kAnswerYes);
    TFlatButton& no = AddButton(0, "btnNo", "否", kAnswerNo);
    no.Look = blPlain;
    SetActiveControl(defaultAnswer_ == kAnswerNo ? &no : &yes);
}

TFlatButton& TMessageForm::AddButton(int place, const String& name, const String& caption, int answer) {
    const int left = kWidth - kMargin - kButtonSize.cx - place * (kButtonSize.cx + kGap);
    auto& button = AddControl<TFlatButton>(
        *this, *this, name,
        Bounds(left, ClientHeight() - kMargin - kButtonSize.cy, kButtonSize.cx, kButtonSize.cy));
    button.SetCaption(caption);
    button.OnClick = [this, answer](TObject*) { ModalResult = answer; };
    return button;
}

void TMessageForm::DoShow() {
    TForm::DoShow();
    Post(WM_WAITING);
}

void TMessageForm::WndProc(TMessage& message) {
    if (message.Msg == WM_WAITING) return Fire(OnWaiting, *this);
    TForm::WndProc(message);
}

void TMessageForm::Paint() {
    TCanvas& canvas = Canvas();
    canvas.Brush().SetColor(kBrandColor);
    canvas.FrameRect(GetClientRect());
    canvas.FillRect({0, 0, kWidth, kTitleHeight});
    canvas.Brush().SetStyle(bsClear);
    canvas.Font().Assign(Font());
    canvas.Font().SetColor(clWhite);
    canvas.DrawText(GetCaption(), {kMargin, 0, kWidth, kTitleHeight}, kLineFlags);
    canvas.Font().SetColor(kInkColor);
    canvas.DrawText(Text, textArea_, kTextFlags);
    PaintSign(Bounds(kMargin, kTitleHeight + kMargin, kSignSize, kSignSize));
}

void TMessageForm::PaintSign(const TRect& area) {
    TCanvas& canvas = Canvas();
    canvas.FillRect(area, kLooks[Kind].Color);
    canvas.Font().SetHeight(kSignFontHeight);
    canvas.Font().SetStyle({fsBold});
    canvas.Font().SetColor(clWhite);
    canvas.DrawText(kLooks[Kind].Sign, area, kLineFlags | DT_CENTER);
}

void TMessageForm::MouseDown(TMouseButton button, TShiftState /*shift*/, TPoint at) {
    if (button == mbLeft && at.Y < kTitleHeight) BeginMove();
}

}  // namespace kv::host
