#include "host/business/Settings.h"

namespace kv::host {
namespace {

enum TRootNode { kInstallationNode = 1, kUserNode };

class TStorage : public TStoreObject<IStorage> {
public:
    TStorage(std::shared_ptr<TStore> store, TSettings node) : TStoreObject{std::move(store)}, node_{node} {}

    void SetValue(const String& name, const String& value) override { node_.Set(name, value); }
    Ref<IStorage> FindStorage(const String& name) override {
        const auto child = node_.FindChild(name);
        return child ? MakeRef<TStorage>(store_, *child) : nullptr;
    }
    Ref<IStorage> AddStorage(const String& name) override {
        return MakeRef<TStorage>(store_, node_.AddChild(name));
    }

private:
    TSettings node_;
};

}  // namespace

String TSettings::Get(const String& name) const {
    return db_.TextOf("SELECT value FROM settings WHERE node = ? AND name = ?", node_, name);
}

void TSettings::Set(const String& name, const String& value) const {
    db_.Execute("REPLACE INTO settings (node, name, value) VALUES (?, ?, ?)", node_, name, value);
}

std::optional<TSettings> TSettings::FindChild(const String& name) const {
    const int child =
        db_.IntegerOf("SELECT id FROM setting_nodes WHERE parent = ? AND name = ?", node_, name);
    if (!child) return std::nullopt;
    return TSettings{db_, child};
}

TSettings TSettings::AddChild(const String& name) const {
    db_.Execute("INSERT OR IGNORE INTO setting_nodes (parent, name) VALUES (?, ?)", node_, name);
    return FindChild(name).value();
}

TSettings InstallationSettings(TDatabase& database) {
    return {database, kInstallationNode};
}

TSettings UserSettings(TDatabase& database) {
    return {database, kUserNode};
}

Ref<IStorage> MakeUserStorage(const std::shared_ptr<TStore>& store) {
    return MakeRef<TStorage>(store, UserSettings(store->Database));
}

}  // namespace kv::host
