/*
 * Opens message boxes and checks their answers, texts, stacking and logging. Showing a box blocks
 * the caller until the box is answered, so each test sets OnWaiting first; that callback runs
 * while the box waits and has to answer or close it. The boxes work with a progress window, which
 * one test shows behind them, and log to a scratch file.
 */
#include <gmock/gmock.h>

#include "host/services/DialogBox.h"
#include "host/services/Logger.h"
#include "host/services/Palette.h"
#include "platform/rtl/Files.h"
#include "tests/support/Desktop.h"
#include "tests/support/Paths.h"

namespace kv::host {
namespace {

class Boxes : public FormTest {
protected:
    const std::filesystem::path logFile = ScratchDir() / "boxes.log";
    Ref<TProgressBar> progress = MakeRef<TProgressBar>();
    // Built from the two members above, so it has to be declared after them.
    Ref<TDialogBox> boxes = MakeRef<TDialogBox>(progress, MakeRef<TLogger>(logFile, false));
};

TEST_F(Boxes, AreAnsweredByKeyboardAndMouse) {
    // With a Default of 0, Enter answers yes, and Tab then Space reaches No. With kAnswerNo, Enter
    // answers no unless Left moves to Yes first.
    struct Case {
        int Default;
        std::vector<WORD> Keys;
        int Answer;
    };
    for (const Case& c : {Case{0, {VK_RETURN}, kAnswerYes}, Case{0, {VK_ESCAPE}, kAnswerNo},
                          Case{0, {VK_TAB, VK_SPACE}, kAnswerNo}, Case{kAnswerNo, {VK_RETURN}, kAnswerNo},
                          Case{kAnswerNo, {VK_LEFT, VK_RETURN}, kAnswerYes}}) {
        boxes->OnWaiting = [&](TMessageForm& box) {
            for (const WORD key : c.Keys) PressKey(key);
            EXPECT_NE(box.ModalResult, mrNone);
        };
        EXPECT_EQ(boxes->ShowQuestion("是否保存？", c.Default), c.Answer);
    }
    boxes->OnWaiting = [](TMessageForm& box) { Click(*box.FindChildControl("btnYes")); };
    EXPECT_EQ(boxes->ShowConfirm("确定要删除吗？"), kAnswerYes);
}

TEST_F(Boxes, HaveATextForEachNoticeThatTheModuleUses) {
    std::set<String> texts;
    boxes->OnWaiting = [&](TMessageForm& box) {
        texts.insert(box.Text);
        box.Close();
    };
    for (const int code : {1, 3, 4, 5, 6}) boxes->ShowMessageByCode(code);
    // A set drops duplicates, so five entries prove that no two codes share a text.
    EXPECT_EQ(texts.size(), 5u);
    EXPECT_THROW(boxes->ShowMessageByCode(2), ENotSupported);
}

TEST_F(Boxes, StandInFrontOfADialogAndItsProgressWindow) {
    const auto dialog = Make<TForm>();
    dialog->Position = poScreenCenter;
    boxes->OnWaiting = [&](TMessageForm& box) {
        // The progress window is taken down while the box waits, and is back with its text once
        // ShowInfo returns.
        EXPECT_EQ(progress->Window(), nullptr);
        EXPECT_EQ(GetWindow(box.Handle(), GW_OWNER), dialog->Handle());
        EXPECT_EQ(PixelAt(box, {box.ClientWidth() / 2, 2}), kBrandColor);
        PressKey(VK_RETURN);
    };
    // Has to exist before ShowModal, which does not return until the dialog closes.
    const WhenModal script{[&](TForm&) {
        progress->Show();
        progress->SetText("正在保存...");
        // No message has been handled since, as none is during the work.
        EXPECT_FALSE(GetUpdateRect(progress->Window()->Handle(), nullptr, FALSE));
        EXPECT_EQ(GetActiveWindow(), dialog->Handle());
        boxes->ShowInfo("保存成功");
        EXPECT_EQ(progress->Window()->GetCaption(), "正在保存...");
        EXPECT_EQ(PixelAt(*progress->Window(), {progress->Window()->ClientWidth() / 2, 2}), kBrandColor);
        progress->Close();
        // A second Close has to do nothing.
        progress->Close();
        EXPECT_EQ(progress->Window(), nullptr);
        EXPECT_EQ(GetActiveWindow(), dialog->Handle());
    }};
    dialog->ShowModal();
}

TEST_F(Boxes, LogEveryExceptionButShowOneAtATime) {
    int shown = 0;
    boxes->OnWaiting = [&](TMessageForm& box) {
        // Reports another exception while the first box is still open. It has to reach the log
        // without a box, so shown stays 1; the test for 1 also stops endless nesting if a box did
        // open.
        if (++shown == 1) boxes->ShowException(Exception{"第二个"});
        box.Close();
    };
    boxes->ShowException(Exception{"第一个"});
    EXPECT_EQ(shown, 1);
    const String log = FromUtf8(ReadFileBytes(FromWide(logFile.native())));
    EXPECT_THAT(log, testing::AllOf(testing::HasSubstr("ERROR Host: 第一个"), testing::HasSubstr("第二个")));
}

}  // namespace
}  // namespace kv::host
