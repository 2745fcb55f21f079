#pragma once

#include "host/services/FlatButton.h"
#include "platform/forms/Form.h"

namespace kv::host {

enum TMessageKind { mkInfo, mkWarning, mkError, mkQuestion };

/// A message box. A question has the buttons `btnYes` and `btnNo`, any other kind `btnOk`; Esc means no.
/// The modal result is `kAnswerYes` or `kAnswerNo`.
class TMessageForm : public TForm {
public:
    TMessageForm(TMessageKind kind, String text, int defaultAnswer = 0)
        : Kind{kind}, Text{std::move(text)}, defaultAnswer_{defaultAnswer} {}

    const TMessageKind Kind;
    const String Text;
    /// The box is on the screen and waits for its answer.
    std::function<void(TMessageForm& box)> OnWaiting;

protected:
    void LoadLayout() override;
    void DoShow() override;
    void WndProc(TMessage& message) override;
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, TPoint at) override;

private:
    /// Places count from the right.
    TFlatButton& AddButton(int place, const String& name, const String& caption, int answer);
    void PaintSign(const TRect& area);

    int defaultAnswer_;
    TRect textArea_;
};

}  // namespace kv::host
