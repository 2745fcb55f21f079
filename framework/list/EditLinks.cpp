#include "framework/list/EditLinks.h"

#include "controls/edits/XPEditEx.h"

namespace kv {

namespace {

constexpr std::size_t kLongestText = 1023;

}  // namespace

bool TPropertyEditLink::PrepareEdit(TCustomControl* tree, TVirtualNode* node, int column) {
    tree_ = dynamic_cast<TVirtualStringTree*>(tree);
    if (!tree_) throw EInvalidCast{"Invalid class typecast"};
    node_ = node;
    column_ = column;
    control_ = nullptr;
    control_ = CreateEditControl(tree_, node, column);
    WatchControl();
    return true;
}

void TPropertyEditLink::WatchControl() {
    control_->SetWindowProc([this, tree = tree_, inner = control_->GetWindowProc()](TMessage& message) {
        // The tree learns by itself of a focus that moves within the form, but not of one that leaves it.
        if (message.Msg == WM_KILLFOCUS && tree) tree->EditorLostFocus();
        // The form would take these two before the editor's key handler saw them.
        const bool closes = message.WParam == VK_RETURN || message.WParam == VK_ESCAPE;
        if (message.Msg == CM_WANTSPECIALKEY && closes && control_ && control_->OnKeyDown)
            message.Result = 1;
        else
            inner(message);
    });
}

bool TPropertyEditLink::BeginEdit() {
    control_->Show();
    control_->SetFocus();
    return true;
}

bool TPropertyEditLink::EndEdit() {
    const Finally hide{[this] { control_->Hide(); }};
    const String text = GetEditText();
    const TVirtualStringTree::Watch alive{tree_};
    Fire(Manager->OnEdited, tree_.Get(), node_, column_, text);
    if (alive) tree_->InvalidateNode(node_);
    return true;
}

bool TPropertyEditLink::CancelEdit() {
    control_->Hide();
    return true;
}

void TPropertyEditLink::SetBounds(TRect rect) {
    const TColumnSpan column = tree_->GetColumnBounds(column_);
    control_->SetBoundsRect({column.Left, rect.Top, column.Right, rect.Bottom});
}

String TPropertyEditLink::GetEditText() {
    return String{CutToBytes(WindowText(control_->Handle()), kLongestText)};
}

String TPropertyEditLink::AskInitialText(TWinControl& control) {
    String text;
    const auto ask = Manager->OnCreateEditor;
    return ask && ask(tree_, node_, column_, &control, text) ? text : String{};
}

void TPropertyEditLink::EditKeyDown(TObject*, WORD& key, TShiftState shift) {
    const bool leavesRow = (key == VK_UP || key == VK_DOWN) && shift.IsEmpty();
    if (!leavesRow && key != VK_RETURN && key != VK_ESCAPE) return;
    switch (const WORD pressed = std::exchange(key, 0)) {
        case VK_RETURN: return tree_->EndEditNode();
        case VK_ESCAPE: return tree_->CancelEditNode();
        default: return tree_->Post(WM_KEYDOWN, pressed);
    }
}

Owned<TWinControl> TEditLink::CreateEditControl(TVirtualStringTree*, TVirtualNode*, int) {
    auto edit = MakeControl<TXPTilerEditEx>();
    edit->SetSideLines({SL_RIGHT});
    edit->SetAutoSize(false);
    edit->TabOnEnter = false;
    edit->OnKeyDown = Handler(this, &TEditLink::EditKeyDown);
    if (const String text = AskInitialText(*edit); !text.empty()) edit->SetText(text);
    return edit;
}

}  // namespace kv
