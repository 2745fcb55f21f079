#include <gmock/gmock.h>

#include <map>

#include "platform/rtl/Scope.h"
#include "tests/journeys/Journey.h"

// The coding workflow in the real module and host: update the classification table, then code the goods
// that have no code, correcting one suggestion by hand.

namespace kv::host {
namespace {

using testing::Contains;

constexpr char kFurniture[] = "1050000000000000000";
constexpr char kStationery[] = "1060401000000000000";
constexpr char kPeripherals[] = "1090511000000000000";
/// Comes with the update.
constexpr char kLamps[] = "1090416000000000000";

/// Runs a script inside each modal form of a name, once the form waits for the user.
class ModalScripts {
public:
    explicit ModalScripts(std::map<String, std::function<void(TForm&)>> scripts)
        : scripts_{std::move(scripts)} {
        Application().OnIdle = [this] { return RunNext(); };
    }
    ~ModalScripts() { Application().OnIdle = nullptr; }

    /// The names of the forms that the scripts ran in, in turn.
    TStringDynArray Ran;

private:
    bool RunNext() {
        const auto& forms = Application().ModalForms();
        if (forms.empty() || forms.size() <= running_) return false;
        const Weak<TForm> form = forms.back();
        const auto script = scripts_.find(form->GetName());
        if (script == scripts_.end()) return false;
        Ran.push_back(form->GetName());
        const ScopedValue depth{running_, forms.size()};
        script->second(*form);
        if (form && form->ModalResult == mrNone) form->ModalResult = mrCancel;
        return true;
    }

    std::map<String, std::function<void(TForm&)>> scripts_;
    std::size_t running_ = 0;
};

class CodingJourney : public Journey {
protected:
    CodingJourney() : Journey{kSettingsView} {}
};

TEST_F(CodingJourney, UpdatesTheTableAndCodesTheGoodsWithOneCorrectionByHand) {
    ASSERT_EQ(ClassOf("节日礼盒"), "");
    ASSERT_EQ(ClassOf("护眼台灯"), "");

    const ModalScripts scripts{{
        {"Frm_GoodsIntelligentCode",
         [](TForm& form) {
             auto& list = Find<TVirtualStringTree>(form, "vstGoodsCodeInfo");
             const TStringDynArray names = ColumnTexts(list, 1);
             const auto gift = std::ranges::find(names, "节日礼盒") - names.begin();
             ASSERT_LT(gift, std::ssize(names));
             EXPECT_EQ(ColumnTexts(list, 5).at(gift), "手动获取");
             ClickCell(list, static_cast<int>(gift), 5);
             EXPECT_EQ(ColumnTexts(list, 3).at(gift), kStationery);
             Click(Find(form, "btnSave"));
         }},
        {"Frm_GoodsManualCode",
         [](TForm& form) {
             Retype(Find(form, "edtInput"), "文具");
             Click(Find(form, "btnQuery"));
             auto& list = Find<TVirtualStringTree>(form, "vstGoodsCodeInfo");
             ASSERT_THAT(ColumnTexts(list, 1), Contains(kStationery));
             ClickCell(list, 0, 1);
             Click(Find(form, "btnConfirm"));
         }},
    }};

    Click(Find(view, "lbSsFlbm"));
    Pump();
    Click(Find(view, "btnUpdate"));
    Pump();

    EXPECT_EQ(scripts.Ran, (TStringDynArray{"Frm_GoodsIntelligentCode", "Frm_GoodsManualCode"}));
    EXPECT_EQ(told, (TStringDynArray{"更新成功。", "检测到商品资料中有尚未赋码的商品,是否马上进入智能赋码?",
                                     "商品智能赋码信息保存成功。"}));
    EXPECT_EQ(ClassOf("节日礼盒"), kStationery);
    EXPECT_EQ(ClassOf("护眼台灯"), kLamps);
    EXPECT_EQ(ClassOf("机械键盘"), kPeripherals);
    EXPECT_EQ(ClassOf("钢制文件柜"), kFurniture);
    // A suggestion to be confirmed is not ticked at first, so it stays uncoded.
    EXPECT_EQ(ClassOf("商务笔记本"), "");
}

}  // namespace
}  // namespace kv::host
