#pragma once

#include "host/app/Host.h"
#include "host/services/MessageForm.h"
#include "tests/support/Desktop.h"
#include "tests/support/Paths.h"

namespace kv::host {

/// The real module in the real host, on a folder of the test's own, with one view open. Every message box is
/// answered yes, and its text kept in `told`.
class Journey : public DesktopTest {
protected:
    explicit Journey(const String& className) : view{host.OpenView(className)} {
        host.Messages().OnWaiting = [this](TMessageForm& box) {
            told.push_back(box.Text);
            box.ModalResult = kAnswerYes;
        };
        ShowAndWait(host.MainForm());
        Pump();
    }

    THost host{{ScratchDir() / L"journey" / testing::UnitTest::GetInstance()->current_test_info()->name(),
                StageDir()}};
    TForm& view;
    TStringDynArray told;
};

}  // namespace kv::host
