#pragma once

#include "framework/common/Kelvora_Common_HashList.h"
#include "platform/tree/VirtualStringTree.h"

namespace kv {

/// A kind without an editor of its own gets the plain edit.
enum TEditorKind : std::uint8_t { ekEdit, ekComboBox, ekDateEdit, ekButtonEdit, ekPassEdit };

/// Lets the user type into chosen columns of one tree: a click on a cell, F2 or Enter opens an editor over
/// it. The tree's owner fills the editor in `OnCreateEditor` and stores the result in `OnEdited`.
class TVTColumnEditPropertyManager {
public:
    TVTColumnEditPropertyManager() = default;
    TVTColumnEditPropertyManager(const TVTColumnEditPropertyManager&) = delete;
    /// Cancels an open edit and gives the tree its handlers back.
    ~TVTColumnEditPropertyManager();

    /// Only the first call counts. The tree's `OnClick` and `OnMouseMove`, if set by now, still run.
    void Attach(TVirtualStringTree* tree);
    void SetColumnEditor(int column, std::uint8_t kind);

    /// May adjust the new control. With true, a `text` that is not empty is put into it.
    std::function<bool(TVirtualStringTree* tree, TVirtualNode* node, int column, TWinControl* control,
                       String& text)>
        OnCreateEditor;
    /// The edit has ended other than by Esc. The handler may show a message box.
    TVTCellEvent<const String&> OnEdited;

private:
    void TreeMouseMove(TObject* sender, TShiftState shift, TPoint at);
    void TreeClick(TObject* sender);
    void CreateEditor(TVirtualStringTree* sender, TVirtualNode* node, int column, Ref<IVTEditLink>& link);
    bool HasEditor(int column) const;

    TNotifyEvent savedClick_;
    TMouseMoveEvent savedMouseMove_;
    Weak<TVirtualStringTree> tree_;
    /// By the column's index as decimal text.
    Owned<THashStringIntegerList> columnKinds_ = Make<THashStringIntegerList>();
    TPoint lastMouse_;
};

}  // namespace kv
