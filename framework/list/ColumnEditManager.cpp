#include "framework/list/ColumnEditManager.h"

#include "framework/list/ControlEditLinks.h"
#include "framework/list/EditLinks.h"

namespace kv {

namespace {

Ref<TPropertyEditLink> MakeEditLink(int kind) {
    switch (kind) {
        case ekComboBox: return MakeRef<TComboxLink>();
        case ekDateEdit: return MakeRef<TDateTimeEditLink>();
        case ekButtonEdit: return MakeRef<TEditButtonLink>();
        case ekPassEdit: return MakeRef<TPassEditLink>();
        default: return MakeRef<TEditLink>();
    }
}

}  // namespace

TVTColumnEditPropertyManager::~TVTColumnEditPropertyManager() {
    if (!tree_) return;
    tree_->OnClick = savedClick_;
    tree_->OnMouseMove = savedMouseMove_;
    tree_->OnCreateEditor = nullptr;
    IgnoreErrors([this] { tree_->CancelEditNode(); });
}

void TVTColumnEditPropertyManager::Attach(TVirtualStringTree* tree) {
    if (tree_) return;
    tree_ = tree;
    tree->TreeOptions.MiscOptions.Include(toEditable);
    tree->TreeOptions.SelectionOptions.Include(toExtendedFocus);
    savedClick_ = std::exchange(tree->OnClick, Handler(this, &TVTColumnEditPropertyManager::TreeClick));
    savedMouseMove_ =
        std::exchange(tree->OnMouseMove, Handler(this, &TVTColumnEditPropertyManager::TreeMouseMove));
    tree->OnCreateEditor = Handler(this, &TVTColumnEditPropertyManager::CreateEditor);
}

void TVTColumnEditPropertyManager::SetColumnEditor(int column, std::uint8_t kind) {
    columnKinds_->SetValue(IntToStr(column), kind);
}

bool TVTColumnEditPropertyManager::HasEditor(int column) const {
    return columnKinds_->Exists(IntToStr(column));
}

void TVTColumnEditPropertyManager::TreeMouseMove(TObject* sender, TShiftState shift, TPoint at) {
    lastMouse_ = at;
    Fire(savedMouseMove_, sender, shift, at);
}

void TVTColumnEditPropertyManager::TreeClick(TObject* sender) {
    const int column = tree_->GetFocusedColumn();
    if (tree_->GetFocusedNode() && HasEditor(column)) tree_->EditNode(tree_->GetNodeAt(lastMouse_), column);
    Fire(savedClick_, sender);
}

void TVTColumnEditPropertyManager::CreateEditor(TVirtualStringTree*, TVirtualNode*, int column,
                                                Ref<IVTEditLink>& link) {
    link = nullptr;
    if (!HasEditor(column)) return;
    const Ref<TPropertyEditLink> made = MakeEditLink(columnKinds_->GetValue(IntToStr(column)));
    made->Manager = this;
    link = made;
}

}  // namespace kv
