#pragma once

#include "framework/common/Kelvora_Common_Collection.h"
#include "framework/list/f_doohckey.h"
#include "framework/services/Kelvora_DataPersistence_DataSet.h"

namespace kv {

/// An item of `TKVDataSource::Columns`.
class TKVColumnDefinition : public TObject {
public:
    String Caption;
    int Width = 50;
    TAlignment Alignment = taLeftJustify;
    bool Visible = true;
    bool Fixed = false;
    String FieldName;
    /// 0 leaves the column where it is added.
    int Position = 0;
    bool AllowClick = true;
};

/// Shows a data set in a tree, which it puts into the house style. It copies nothing: a node holds the index
/// of its record, and a cell is read when it is painted.
class TKVDataSource {
public:
    TKVDataSource() = default;
    TKVDataSource(const TKVDataSource&) = delete;
    /// Takes the skin and its own handlers off the tree.
    ~TKVDataSource() { SetTree(nullptr); }

    TVirtualStringTree* GetTree() const { return tree_; }
    /// Attaches the skinner at once.
    void SetTree(TVirtualStringTree* value);
    const Ref<IDataSet>& GetDataSet() const { return dataSet_; }
    /// Opens it when the binding is active.
    void SetDataSet(Ref<IDataSet> value);
    bool GetActive() const { return active_; }
    /// Turning it on opens the data set; turning it off closes nothing.
    void SetActive(bool value);
    /// Shows the result of a query: sets the data set, and makes the binding active if it is not yet.
    void Bind(Ref<IDataSet> dataSet);

    /// Builds the columns and the nodes anew.
    void Open();
    void BuildColumns();
    /// By column index; empty for a column without a field.
    const TStringDynArray& FieldNames() const { return fieldNames_; }
    /// Empty for a null node.
    Ref<IDataRow> GetRow(const TVirtualNode* node) const;
    /// The row of the record whose index a node holds as its data.
    Ref<IDataRow> RowOfRecord(int record) const { return shown_->GetRow(record); }

    // These take effect with the next `Open`.
    /// Of `TKVColumnDefinition`s. Without it, each field of the data set gets a column.
    TKVCollection* Columns = nullptr;
    /// Keeps the tree's columns, whose fields `OnMatchColumn` names.
    bool AutoMatch = false;
    /// Gives each row a check box.
    bool CheckColumn = false;
    TCheckType CheckType = ctTriStateCheckBox;
    /// Whether the skinner makes the tree checkable and sortable.
    bool AutoSortCheck = true;
    /// An integer field that gives each record's depth; parents come before their children.
    String LevelField;

    std::function<void(const String& fieldName, TVirtualTreeColumn& column)> OnColumnCaption;
    std::function<void(int column, String& fieldName)> OnMatchColumn;
    /// May replace the text that the binding has read.
    std::function<void(TVirtualNode* node, int column, String& text, const String& fieldName, IDataRow& row)>
        OnGetText;

private:
    void RequireTree() const;
    void RequireDataSet() const;
    void MatchColumns();
    void BuildColumnsFromFields();
    void BuildColumnsFromDefinitions();
    void LoadNodes();
    Ref<IDataRow> RowToShow(const TVirtualNode* node) const;
    void TreeGetText(TVirtualStringTree* sender, TVirtualNode* node, int column, TVSTTextType textType,
                     String& text);
    void TreeInitNode(TVirtualStringTree* sender, TVirtualNode* node);

    Ref<IDataSet> dataSet_;
    /// The data set that the nodes refer to. It differs from the other until that has been opened.
    Ref<IDataSet> shown_;
    Weak<TVirtualStringTree> tree_;
    TStringDynArray fieldNames_;
    bool active_ = false;
};

}  // namespace kv
