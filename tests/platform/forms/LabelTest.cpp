#include "platform/forms/Label.h"

#include "platform/forms/Panel.h"
#include "tests/support/Desktop.h"

namespace kv {
namespace {

using Label = FormTest;

TEST_F(Label, FitsItsTextAndKeepsTheAlignedEdge) {
    auto& label = Add<TLabel>(Bounds(200, 10, 50, 50));
    label.SetAlignment(taRightJustify);
    label.SetCaption("税号");
    const TRect brief = label.BoundsRect();
    label.SetCaption("纳税人识别号");
    EXPECT_EQ(label.GetWidth(), 3 * brief.Width());
    EXPECT_EQ(label.BoundsRect().Right, 250);

    label.Font().SetHeight(-24);
    const int line = label.GetHeight();
    EXPECT_GT(line, brief.Height());
    for (const char* blank : {"", "&"}) {
        label.SetCaption(blank);
        EXPECT_EQ(label.GetHeight(), line);
    }

    label.SetAutoSize(false);
    label.SetCaption("one two");
    label.SetWidth(55);
    label.SetWordWrap(true);
    EXPECT_EQ(label.GetHeight(), line);
    label.SetAutoSize(true);
    EXPECT_EQ(label.GetHeight(), 2 * line);
}

TEST_F(Label, PassesItsAcceleratorOn) {
    auto& label = Add<TLabel>({0, 0, 50, 20});
    auto& target = Add<TPanel>({0, 30, 50, 50});
    label.SetCaption("名称(&N)");
    label.FocusControl = &target;
    EXPECT_EQ(form->Perform(CM_DIALOGCHAR, 'x'), 0);
    EXPECT_EQ(form->Perform(CM_DIALOGCHAR, 'n'), 1);
    EXPECT_TRUE(target.Focused());
    target.Free();
    EXPECT_EQ(form->Perform(CM_DIALOGCHAR, 'n'), 0);
}

}  // namespace
}  // namespace kv
