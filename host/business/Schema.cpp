#include "host/business/Schema.h"

#include "host/business/Refusal.h"
#include "platform/rtl/Format.h"

namespace kv::host {
namespace {

// Changing this would make the program refuse every file it has created so far.
constexpr int kApplicationId = 0x4B56514E;  // "KVQN"
// `Verify` wants exactly this number, so raising it shuts out existing files unless they are
// converted first.
constexpr int kVersion = 1;

// Ids are never used twice, so a list that is out of date cannot change the wrong row.
constexpr char kTables[] = R"(
CREATE TABLE companies (
    nsrsbh         TEXT PRIMARY KEY,
    name           TEXT NOT NULL,
    point_name     TEXT NOT NULL DEFAULT '',
    machine_number TEXT NOT NULL DEFAULT '',
    app_type       TEXT NOT NULL DEFAULT '',
    app_path       TEXT NOT NULL DEFAULT '',
    login          TEXT NOT NULL DEFAULT '',
    password       BLOB NOT NULL DEFAULT x'',
    pass_phrase    BLOB NOT NULL DEFAULT x'',
    disk_password  BLOB NOT NULL DEFAULT x'',
    address        TEXT NOT NULL DEFAULT '',
    drawer         TEXT NOT NULL DEFAULT '',
    payee          TEXT NOT NULL DEFAULT '',
    reviewer       TEXT NOT NULL DEFAULT '',
    bank           TEXT NOT NULL DEFAULT ''
);

CREATE TABLE goods (
    id             INTEGER PRIMARY KEY AUTOINCREMENT,
    company        TEXT NOT NULL REFERENCES companies,
    code           TEXT NOT NULL,
    name           TEXT NOT NULL,
    rate           REAL NOT NULL,
    model          TEXT NOT NULL,
    unit           TEXT NOT NULL,
    price          REAL NOT NULL,
    includes_tax   INTEGER NOT NULL,
    remark         TEXT NOT NULL,
    class_code     TEXT NOT NULL,
    class_name     TEXT NOT NULL,
    preferential   INTEGER NOT NULL,
    preference     TEXT NOT NULL,
    zero_rate_kind TEXT NOT NULL,
    external_code  TEXT NOT NULL,
    UNIQUE (company, code)
);
CREATE INDEX goods_by_name ON goods (company, name, model, unit);

CREATE TABLE external_codes (
    company     TEXT NOT NULL REFERENCES companies,
    class_code  TEXT NOT NULL,
    last_number INTEGER NOT NULL,
    PRIMARY KEY (company, class_code)
);

CREATE TABLE customers (
    id        INTEGER PRIMARY KEY AUTOINCREMENT,
    company   TEXT NOT NULL REFERENCES companies,
    name      TEXT NOT NULL,
    nsrsbh    TEXT NOT NULL,
    address   TEXT NOT NULL,
    telephone TEXT NOT NULL,
    bank      TEXT NOT NULL,
    account   TEXT NOT NULL,
    remark    TEXT NOT NULL,
    UNIQUE (company, name, nsrsbh)
);

CREATE TABLE tax_classes (
    code           TEXT PRIMARY KEY,
    name           TEXT NOT NULL,
    category       TEXT NOT NULL,
    description    TEXT NOT NULL,
    rate           REAL NOT NULL,
    zero_rate_kind TEXT NOT NULL,
    preferences    TEXT NOT NULL,
    keywords       TEXT NOT NULL,
    parent         TEXT NOT NULL,
    summary        INTEGER NOT NULL,
    available      INTEGER NOT NULL
);

CREATE TABLE invoice_types (
    code         INTEGER PRIMARY KEY,
    name         TEXT NOT NULL,
    amount_limit REAL
);
INSERT INTO invoice_types (code, name)
VALUES (0, '增值税专用发票'), (2, '增值税普通发票'), (51, '增值税电子普通发票');

CREATE TABLE setting_nodes (
    id     INTEGER PRIMARY KEY,
    parent INTEGER REFERENCES setting_nodes,
    name   TEXT NOT NULL,
    UNIQUE (parent, name)
);
INSERT INTO setting_nodes (id, name) VALUES (1, 'Installation'), (2, 'User');

CREATE TABLE settings (
    node  INTEGER NOT NULL REFERENCES setting_nodes,
    name  TEXT NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY (node, name)
);
)";

void Stamp(TDatabase& database) {
    database.ExecuteScript(
        Format("PRAGMA application_id = %d; PRAGMA user_version = %d", kApplicationId, kVersion));
}

// Runs before anything is written, so that a refused file really is unchanged. The owner is
// checked before the version, because a version number means nothing in another program's file.
// The check of the contents comes last, as it alone has to read more than the header.
void Verify(TDatabase& database) {
    if (database.IntegerOf("PRAGMA application_id") != kApplicationId)
        Refuse("数据文件不是本程序创建的。文件未作任何改动。");
    if (database.IntegerOf("PRAGMA user_version") != kVersion)
        Refuse("数据文件来自本程序的其他版本。文件未作任何改动。");
    // The check answers "ok" or describes a problem; the 1 lets it stop at the first.
    if (database.TextOf("PRAGMA quick_check(1)") != "ok") RaiseDatabaseError(SQLITE_CORRUPT);
}

/// A change that is taken back shows now, not when the user saves, whether the folder takes a journal.
void TryWriting(TDatabase& database) {
    // Outside a transaction a savepoint opens one. The plain `ROLLBACK` ends all of it, savepoint
    // included, so no lock remains.
    database.Execute("SAVEPOINT trial");
    // Writes the values that `Verify` has just found there; what matters is that SQLite has to
    // write at all.
    Stamp(database);
    database.Execute("ROLLBACK");
}

}  // namespace

void PrepareSchema(TDatabase& database, const std::function<void()>& fill) {
    database.ExecuteScript("PRAGMA foreign_keys = ON; PRAGMA cache_size = -32000");
    // Asked twice: first without a transaction, to send existing files to the checks, then again
    // inside one, where no other process can create the tables in between.
    const auto isEmpty = [&] { return !database.Exists("SELECT 1 FROM sqlite_schema"); };
    if (!isEmpty()) {
        Verify(database);
        return TryWriting(database);
    }
    database.Transact([&] {
        if (!isEmpty()) return;  // Another host came first.
        database.ExecuteScript(kTables);
        Stamp(database);
        // Shares the transaction with the tables. If it throws, the file is left empty and the
        // next start begins afresh, instead of finding tables without data.
        fill();
    });
}

}  // namespace kv::host
