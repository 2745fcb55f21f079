#pragma once

#include <optional>

#include "framework/services/Kelvora_Application_Storage.h"
#include "host/business/Store.h"

namespace kv::host {

/// A node in a tree of named values.
class TSettings {
public:
    TSettings(TDatabase& database, int node) : db_{database}, node_{node} {}

    /// Empty for a value that was never set.
    String Get(const String& name) const;
    void Set(const String& name, const String& value) const;
    std::optional<TSettings> FindChild(const String& name) const;
    /// Answers the child that is already there, if there is one.
    TSettings AddChild(const String& name) const;

private:
    TDatabase& db_;
    int node_;
};

/// The two roots, which all companies share: the host's own settings, and those that views write.
TSettings InstallationSettings(TDatabase& database);
TSettings UserSettings(TDatabase& database);

/// `UserSettings` as views see them.
Ref<IStorage> MakeUserStorage(const std::shared_ptr<TStore>& store);

}  // namespace kv::host
