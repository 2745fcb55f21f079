#include "platform/forms/Timer.h"
#include "tests/support/ViewTest.h"
#include "views/customers/f_Kelvora_QN_UIJCXX_EditCustomerInfo.h"

namespace kv {
namespace {

/// A borderless dialog on the screen, which notes the system commands that it is sent.
class TitleBand : public ViewTest<TfrmEditCustomerInfo> {
protected:
    TitleBand() {
        Open();
        view->SetWindowProc([this, inner = view->GetWindowProc()](TMessage& message) {
            if (message.Msg == WM_SYSCOMMAND) commands.push_back({message.WParam, GetCapture()});
            inner(message);
        });
    }

    /// Holds the left button down at a point of `control`, and lets go once the system moves the dialog
    /// after the mouse.
    void Drag(TControl& control, TPoint at, TPoint by) {
        const TPoint start = control.ClientToScreen(at);
        MoveMouseOnScreen(start);
        TTimer& follow = *view->Create<TTimer>();
        follow.OnTimer = [&](TObject*) {
            if (GetCapture() != view->Handle()) return;
            follow.SetEnabled(false);
            // The system's move loop takes this input, so nothing here may handle it first.
            SetCursorPos(start.X + by.X, start.Y + by.Y);
            INPUT release{INPUT_MOUSE, {}};
            release.mi.dwFlags = MOUSEEVENTF_LEFTUP;
            SendInput(1, &release, sizeof release);
        };
        follow.Start(10);
        PressMouse();
        if (follow.GetEnabled()) ReleaseMouse();  // no move began
        follow.Free();
    }

    struct Command {
        WPARAM Code;
        HWND Capture;
    };
    std::vector<Command> commands;
};

TEST_F(TitleBand, DragsTheDialog) {
    const TRect band = view->pnlTop->GetClientRect();
    const std::pair<TControl*, TPoint> places[] = {
        {view->pnlTop, {TDialogLayout::kMargin / 2, band.Height() / 2}},
        {view->lblTitle, CenterOf(*view->lblTitle)},
    };
    for (const auto& [control, at] : places) {
        SCOPED_TRACE(control->GetName());
        commands.clear();
        const TPoint before = view->BoundsRect().TopLeft();
        Drag(*control, at, {40, 30});
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_EQ(commands[0].Code, 61458u);
        EXPECT_EQ(commands[0].Capture, nullptr) << "the press let go of the mouse";
        EXPECT_EQ(view->BoundsRect().TopLeft(), TPoint(before.X + 40, before.Y + 30));
    }
}

}  // namespace
}  // namespace kv
