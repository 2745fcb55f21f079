/*
 * Runs SQL on one SQLite connection and turns its result codes into messages for the user. Prepare
 * takes a statement out of the cache, or compiles one, and the TQuery destructor puts it back, so
 * two running queries with the same SQL have separate statements. A TQuery refers to the cache of
 * its TDatabase and must not outlive it.
 */
#include "host/business/Database.h"

#include <algorithm>
#include <span>

#include "host/business/Refusal.h"
#include "platform/rtl/Scope.h"

namespace kv::host {
namespace {

/// Long enough for another program's ordinary change, short enough not to look like a hang.
constexpr int kLockWaitMs = 1500;
constexpr int kAnyArgumentCount = -1;

void Check(int result) {
    if (result != SQLITE_OK) RaiseDatabaseError(result);
}

void Has(sqlite3_context* context, int count, sqlite3_value** values) {
    // The first argument is the part to look for. An empty one matches anything, so an empty
    // search box filters nothing out.
    const std::string_view part = BytesOf(values[0]);
    const auto contains = [part](sqlite3_value* value) {
        return !std::ranges::search(BytesOf(value), part, {}, LowCase, LowCase).empty();
    };
    sqlite3_result_int(context,
                       part.empty() || std::ranges::any_of(std::span(values, count).subspan(1), contains));
}

}  // namespace

std::string_view BytesOf(sqlite3_value* value) {
    // The blob is fetched before its length because fetching may convert the value, and the length
    // must be that of the result. NULL gives an empty view.
    const auto* bytes = static_cast<const char*>(sqlite3_value_blob(value));
    return {bytes, static_cast<std::size_t>(sqlite3_value_bytes(value))};
}

void RaiseDatabaseError(int result) {
    switch (result) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: Refuse("数据文件正被其他程序占用，请关闭该程序后重试。");
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: Refuse("数据文件已损坏。文件未作任何改动，请从备份恢复。");
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_READONLY: Refuse("无法写入数据文件，请确认文件及其所在文件夹不是只读的，且未被占用。");
        case SQLITE_FULL: Refuse("磁盘空间不足，本次修改未保存。");
        default: Refuse(String{"读写数据文件失败："} + sqlite3_errstr(result));
    }
}

TQuery::~TQuery() {
    // A query that was moved from holds no statement and has nothing to give back.
    if (!statement_) return;
    // The reset ends the run, and with it the statement's hold on the database, before the
    // statement waits in the cache.
    sqlite3_reset(Statement());
    // Inserting may allocate and throw, which must not leave a destructor.
    IgnoreErrors([this] { cache_.insert(std::move(statement_)); });
}

bool TQuery::Next() {
    const int result = sqlite3_step(Statement());
    if (result != SQLITE_ROW && result != SQLITE_DONE) RaiseDatabaseError(result);
    return result == SQLITE_ROW;
}

String TQuery::Text(int column) const {
    return FromUtf8(BytesOf(sqlite3_column_value(Statement(), column)));
}

TBlob TQuery::Blob(int column) const {
    return {std::string{BytesOf(sqlite3_column_value(Statement(), column))}};
}

void TQuery::Bind(int index, int value) {
    Check(sqlite3_bind_int(Statement(), index, value));
}

void TQuery::Bind(int index, double value) {
    Check(sqlite3_bind_double(Statement(), index, value));
}

void TQuery::Bind(int index, StringView value) {
    const std::string utf8 = ToUtf8(value);
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since the converted text is gone when this
    // method returns.
    Check(sqlite3_bind_text64(Statement(), index, utf8.data(), utf8.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void TQuery::Bind(int index, const TBlob& value) {
    Check(sqlite3_bind_blob64(Statement(), index, value.Bytes.data(), value.Bytes.size(), SQLITE_TRANSIENT));
}

TDatabase::TDatabase(const std::filesystem::path& file) {
    sqlite3* connection = nullptr;
    const int result =
        sqlite3_open_v2(WideToUtf8(file.native()).c_str(), &connection,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite can hand out a connection even when opening fails, and it must still be closed. So it
    // gets its owner before the result is checked.
    connection_.reset(connection);
    Check(result);
    // SQLite falls back to read-only access without an error when it may not write the file.
    if (sqlite3_db_readonly(connection, "main")) RaiseDatabaseError(SQLITE_READONLY);
    Check(sqlite3_busy_timeout(connection, kLockWaitMs));
    Check(sqlite3_create_function(connection, "has", kAnyArgumentCount,
                                  SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY, nullptr, Has,
                                  nullptr, nullptr));
}

void TDatabase::ExecuteScript(StringView sql) {
    Check(sqlite3_exec(connection_.get(), ToUtf8(sql).c_str(), nullptr, nullptr, nullptr));
}

void TDatabase::Transact(const std::function<void()>& change) {
    const auto isOpen = [this] { return !sqlite3_get_autocommit(connection_.get()); };
    // A nested call undoes nothing by itself: its exception has to reach the outermost call, which
    // rolls back the whole change.
    if (isOpen()) return change();
    // Taking the write lock at the start means that what the change reads still holds when it
    // writes.
    Execute("BEGIN IMMEDIATE");
    const Finally rollBack{[&] {
        // After a commit no transaction is open. SQLite also ends one itself on some errors, and a
        // ROLLBACK would then fail.
        if (isOpen()) Execute("ROLLBACK");
    }};
    change();
    Execute("COMMIT");
}

TQuery TDatabase::Prepare(const String& sql) {
    if (auto cached = statements_.extract(sql)) return {statements_, std::move(cached)};
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), ToUtf8(sql).c_str(), -1, &statement, nullptr));
    // A node can only come out of a container, so the new statement goes in and straight out
    // again.
    return {statements_, statements_.extract(statements_.emplace(sql, statement))};
}

}  // namespace kv::host
