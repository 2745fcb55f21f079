#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <unordered_map>

#include "platform/rtl/Text.h"

// SQLite as the business layer uses it. Texts are code page 936 on this side and UTF-8 in the file. Every
// failure is a `KVMsgException` that a user can act on.

namespace kv::host {

/// Bytes that are no text.
struct TBlob {
    std::string Bytes;
};

struct SqliteDeleter {
    void operator()(sqlite3* connection) const { sqlite3_close(connection); }
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

/// The prepared statements that are not running, by their SQL.
using TStatementCache = std::unordered_multimap<String, std::unique_ptr<sqlite3_stmt, SqliteDeleter>>;

/// A statement while it runs. Columns count from 0.
class TQuery {
public:
    TQuery(TStatementCache& cache, TStatementCache::node_type statement)
        : cache_{cache}, statement_{std::move(statement)} {}
    TQuery(TQuery&&) = default;
    ~TQuery();

    /// Moves to the next row, at first to the first; false when there is none.
    bool Next();

    String Text(int column) const;
    TBlob Blob(int column) const;
    int Integer(int column) const { return sqlite3_column_int(Statement(), column); }
    double Float(int column) const { return sqlite3_column_double(Statement(), column); }

    sqlite3_stmt* Statement() const { return statement_.mapped().get(); }

private:
    friend class TDatabase;

    void Bind(int index, int value);
    void Bind(int index, double value);
    void Bind(int index, StringView value);
    void Bind(int index, const TBlob& value);

    TStatementCache& cache_;
    TStatementCache::node_type statement_;
};

/// One open database file. Its SQL has one more function: `has(part, text, ...)` is true when one of the
/// texts contains `part`, taken literally but for the case of ASCII letters.
class TDatabase {
public:
    /// Creates the file if there is none. Refuses one that cannot be written.
    explicit TDatabase(const std::filesystem::path& file);

    /// Starts a statement with `args` as its parameters.
    template <class... Args>
    [[nodiscard]] TQuery Query(const String& sql, const Args&... args) {
        TQuery query = Prepare(sql);
        [[maybe_unused]] int index = 0;
        (query.Bind(++index, args), ...);
        return query;
    }

    /// Runs a statement that changes rows, and answers how many.
    template <class... Args>
    int Execute(const String& sql, const Args&... args) {
        Query(sql, args...).Next();
        return sqlite3_changes(connection_.get());
    }

    template <class... Args>
    bool Exists(const String& sql, const Args&... args) {
        return Query(sql, args...).Next();
    }

    /// The first value of a query; empty or 0 when it has no rows.
    template <class... Args>
    String TextOf(const String& sql, const Args&... args) {
        TQuery query = Query(sql, args...);
        return query.Next() ? query.Text(0) : String{};
    }

    template <class... Args>
    int IntegerOf(const String& sql, const Args&... args) {
        TQuery query = Query(sql, args...);
        return query.Next() ? query.Integer(0) : 0;
    }

    /// Runs several statements that have no parameters.
    void ExecuteScript(StringView sql);
    /// Keeps all that `change` does or, when it throws, nothing. Inside a transaction, it joins that one.
    void Transact(const std::function<void()>& change);
    int LastRowId() const { return static_cast<int>(sqlite3_last_insert_rowid(connection_.get())); }

private:
    TQuery Prepare(const String& sql);

    std::unique_ptr<sqlite3, SqliteDeleter> connection_;
    TStatementCache statements_;
};

/// A text or blob as the file holds it.
std::string_view BytesOf(sqlite3_value* value);

/// Throws what a user is told about one of SQLite's result codes.
[[noreturn]] void RaiseDatabaseError(int result);

}  // namespace kv::host
