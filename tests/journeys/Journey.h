#pragma once

#include "host/app/Host.h"
#include "host/services/MessageForm.h"
#include "platform/tree/VirtualStringTree.h"
#include "tests/support/Desktop.h"
#include "tests/support/Paths.h"
#include "tests/support/Trees.h"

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

    /// Searches the list through its search box, by keyboard, and ticks the only row found by a click in
    /// `column`.
    void SearchAndTick(TVirtualStringTree& list, StringView box, StringView name, int column) {
        Retype(Find(view, box), name);
        PressKey(VK_RETURN);
        ASSERT_EQ(list.RootNodeCount(), 1);
        ClickCell(list, 0, column);
    }

    /// The rows that the query finds in the database, each as its columns joined by "|".
    template <class... Args>
    TStringDynArray Stored(const String& sql, const Args&... args) {
        TQuery rows = host.Business().Store->Database.Query(sql, args...);
        TStringDynArray found;
        while (rows.Next()) {
            String joined = rows.Text(0);
            for (int column = 1; column < sqlite3_column_count(rows.Statement()); ++column)
                joined += "|" + rows.Text(column);
            found.push_back(joined);
        }
        return found;
    }

    /// The classification code of the stored goods of this name.
    String ClassOf(const String& goodsName) {
        return host.Business().Store->Database.TextOf(
            "SELECT class_code FROM goods WHERE company = ? AND name = ?", host.Business().Store->Nsrsbh(),
            goodsName);
    }

    THost host{{ScratchDir() / L"journey" / testing::UnitTest::GetInstance()->current_test_info()->name(),
                StageDir()}};
    TForm& view;
    TStringDynArray told;
};

}  // namespace kv::host
