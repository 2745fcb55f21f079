#include "framework/list/DataSource.h"

namespace kv {

namespace {

/// Hangs each record under the latest one of the level above; without one, it becomes a root.
class TNesting {
public:
    void Add(TVirtualStringTree& tree, int record, int level) {
        level = std::max(level, 0);
        while (!path_.empty() && path_.back().Level >= level) path_.pop_back();
        const bool hasParent = !path_.empty() && path_.back().Level == level - 1;
        path_.push_back({level, tree.AddChild(hasParent ? path_.back().Node : nullptr, record)});
    }

private:
    struct Step {
        int Level;
        TVirtualNode* Node;
    };

    std::vector<Step> path_;
};

}  // namespace

void TKVDataSource::SetTree(TVirtualStringTree* value) {
    if (tree_ && tree_ != value) {
        DoohckeyMgr().Detach(tree_);
        if (std::exchange(shown_, nullptr)) {
            tree_->OnGetText = nullptr;
            tree_->OnInitNode = nullptr;
        }
    }
    tree_ = value;
    DoohckeyMgr().Attach(tree_, AutoSortCheck, AutoSortCheck);
}

void TKVDataSource::SetDataSet(Ref<IDataSet> value) {
    dataSet_ = std::move(value);
    if (active_) Open();
}

void TKVDataSource::SetActive(bool value) {
    if (Changes(active_, value) && active_) Open();
}

void TKVDataSource::Bind(Ref<IDataSet> dataSet) {
    SetDataSet(std::move(dataSet));
    SetActive(true);
}

void TKVDataSource::RequireTree() const {
    if (!tree_) throw Exception{"VistualStringTree为空！"};
}

void TKVDataSource::RequireDataSet() const {
    if (!dataSet_) throw Exception{"DataSet 为空！"};
}

void TKVDataSource::Open() {
    RequireTree();
    RequireDataSet();
    DoohckeyMgr().Attach(tree_, AutoSortCheck, AutoSortCheck);
    tree_->Clear();
    shown_ = dataSet_;
    tree_->OnGetText = Handler(this, &TKVDataSource::TreeGetText);
    tree_->OnInitNode = Handler(this, &TKVDataSource::TreeInitNode);
    BuildColumns();
    LoadNodes();
}

void TKVDataSource::BuildColumns() {
    RequireTree();
    fieldNames_.clear();
    if (AutoMatch) return MatchColumns();
    tree_->Header().Columns().Clear();
    Columns ? BuildColumnsFromDefinitions() : BuildColumnsFromFields();
}

void TKVDataSource::MatchColumns() {
    if (!OnMatchColumn) throw Exception{"自动匹配列事件 OnMatchColumn 为nil!!!"};
    for (int column = 0; column < tree_->Header().Columns().Count(); ++column)
        OnMatchColumn(column, fieldNames_.emplace_back());
}

void TKVDataSource::BuildColumnsFromFields() {
    RequireDataSet();
    TVirtualTreeColumns& columns = tree_->Header().Columns();
    if (CheckColumn) {
        columns.Add().SetAlignment(taCenter);
        fieldNames_.emplace_back();
    }
    for (int index = 0; index < dataSet_->GetFieldCount(); ++index) {
        const String name = dataSet_->GetField(index)->GetFieldName();
        TVirtualTreeColumn& column = columns.Add();
        fieldNames_.push_back(name);
        OnColumnCaption ? OnColumnCaption(name, column) : column.SetText(name);
    }
}

void TKVDataSource::BuildColumnsFromDefinitions() {
    TVirtualTreeColumns& columns = tree_->Header().Columns();
    const auto definition = [this](int index) -> auto& {
        return dynamic_cast<const TKVColumnDefinition&>(*Columns->GetItem(index));
    };
    for (int index = 0; index < Columns->GetCount(); ++index) {
        const TKVColumnDefinition& item = definition(index);
        TVirtualTreeColumn& column = columns.Add(item.Caption, item.Width, item.Alignment);
        fieldNames_.push_back(item.FieldName);
        column.SetOption(coVisible, item.Visible);
        column.SetOption(coFixed, item.Fixed);
        column.SetOption(coAllowClick, item.AllowClick);
    }
    // Only now is there a place for a column that moves to the right.
    for (int index = 0; index < Columns->GetCount(); ++index)
        if (const int position = definition(index).Position) columns[index].SetPosition(position);
}

void TKVDataSource::LoadNodes() {
    TVirtualStringTree& tree = *tree_;
    const auto update = UpdateScope(tree);
    const bool nested = !LevelField.empty();
    if (nested && !shown_->FieldByName(LevelField))
        throw Exception{"在数据集中没有找到层次字段“" + LevelField + "”"};

    TNesting nesting;
    shown_->First();
    for (int record = 0; !shown_->Eof(); ++record, shown_->Next()) {
        if (!nested) {
            tree.AddChild(nullptr, record);
            continue;
        }
        try {
            nesting.Add(tree, record, shown_->FieldByName(LevelField)->AsInteger());
        } catch (const std::exception&) {
            throw Exception{"数据集层次错误！不按顺序排列"};
        }
    }
    tree.FullExpand();
}

Ref<IDataRow> TKVDataSource::GetRow(const TVirtualNode* node) const {
    return node ? RowOfRecord(static_cast<int>(node->Data)) : nullptr;
}

Ref<IDataRow> TKVDataSource::RowToShow(const TVirtualNode* node) const {
    Ref<IDataRow> row;
    IgnoreErrors([&] { row = GetRow(node); });
    if (!row) throw Exception{"数据集获取IDataRow错误！！！"};
    return row;
}

void TKVDataSource::TreeGetText(TVirtualStringTree*, TVirtualNode* node, int column, TVSTTextType,
                                String& text) {
    if (!node) return;
    text.clear();
    if (column < 0 || column >= std::ssize(fieldNames_)) return;
    const String& fieldName = fieldNames_[column];
    const Ref<IDataRow> row = RowToShow(node);
    if (const Ref<IField> field = fieldName.empty() ? nullptr : row->FieldByName(fieldName))
        text = field->AsString();
    Fire(OnGetText, node, column, text, fieldName, *row);
}

void TKVDataSource::TreeInitNode(TVirtualStringTree* sender, TVirtualNode* node) {
    if (!CheckColumn) return;
    sender->SetCheckType(node, CheckType);
    sender->SetCheckState(node, csUncheckedNormal);
}

}  // namespace kv
