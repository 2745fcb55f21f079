#include "framework/view/HouseColors.h"

#include "controls/buttons/ModalSpeedButton.h"
#include "controls/buttons/XPTillerCheckBox.h"
#include "controls/buttons/XPTillerRadioButton.h"
#include "controls/edits/XPPassEdit.h"
#include "framework/view/f_Kelvora_QN_UIView_UIViewForm.h"
#include "platform/forms/Panel.h"
#include "tests/support/Desktop.h"

namespace kv {
namespace {

class HouseColors : public FormTest {
protected:
    HouseColors() { form = Make<TQNUIViewForm>(); }
};

TEST_F(HouseColors, ReturnAtEveryShowAndAtAnyDepth) {
    auto& panel = Add<TPanel>({0, 0, 200, 100});
    auto& edit = Add<TXPTilerPassEdit>(Bounds(10, 10, 100, 28), &panel);
    auto& radio = Add<TXPTillerRadioButton>(Bounds(10, 50, 100, 20), &panel);
    for (int round = 0; round < 2; ++round) {
        edit.SetBorderColor(clRed);
        radio.SetCheckPointColor(clRed);
        ShowAndWait(*form);
        EXPECT_EQ(edit.GetBorderColor(), 10526880u);
        EXPECT_EQ(edit.GetUnfocusedColor(), 12961221u);
        EXPECT_EQ(radio.GetCheckPointColor(), 16099363u);
        form->Hide();
    }
}

TEST_F(HouseColors, SpareACustomButton) {
    auto& ordinary = Add<TModalSpeedButton>(Bounds(10, 10, 80, 30));
    auto& custom = Add<TModalSpeedButton>(Bounds(10, 50, 80, 30));
    custom.ButtonKind = mbkCustom;
    custom.SetColor(clYellow);
    ShowAndWait(*form);
    EXPECT_EQ(ordinary.GetColor(), 16099363u);
    EXPECT_EQ(ordinary.GetHotTrackColor(), 16099363u);
    EXPECT_EQ(ordinary.GetColorWhenDown(), 0xEC7600u);
    EXPECT_EQ(ordinary.Font().GetColor(), 0xFFFFFFu);
    EXPECT_EQ(custom.GetColor(), clYellow);
    EXPECT_NE(custom.Font().GetColor(), clWhite);
}

TEST_F(HouseColors, ShrinkAThumbThatDoesNotFit) {
    for (const auto& [height, thumb] : {std::pair{14, 14}, {20, 16}}) {
        auto& box = Add<TXPTillerCheckBox>(Bounds(10, 10, 100, 30));
        box.SetThumbWidth(16);
        box.SetHeight(height);
        ApplyHouseColors(*form);
        EXPECT_EQ(box.GetThumbWidth(), thumb);
        EXPECT_EQ(box.GetHookColor(), clGreen);
    }
}

}  // namespace
}  // namespace kv
