/*
 * Keeps typed values in one SQLite table and runs the same three prepared statements for look-ups,
 * upserts and deletes. Each change first calls BeginChange, which opens a transaction if none is
 * open, and Save commits everything since then in one step. Look-ups use the same connection, so
 * they also see changes that are not yet saved. Open has to run before any statement is used, and
 * Close drops the statements before the connection.
 */
#include "engine/io/KeyValueStore.h"

#include <sqlite3.h>

#include <climits>

#include "engine/io/Files.h"
#include "engine/io/IoError.h"

namespace engine {
namespace {

// Resets a statement when the call that used it is over, so it holds no lock and no bound value.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : _statement(statement) {}
    ~StatementUse() {
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* _statement;
};

// Empty views may carry a null pointer, which SQLite would bind as NULL.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // A larger size would not survive the cast to int below, and SQLite reads a negative length as
    // "up to the terminator".
    if (text.size() > static_cast<std::size_t>(INT_MAX)) return SQLITE_TOOBIG;
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need not outlive this call.
    return sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                             SQLITE_TRANSIENT);
}

std::filesystem::path FreeDamagedName(const std::filesystem::path& file) {
    std::filesystem::path candidate = file.string() + ".damaged";
    for (int n = 2; Files::Exists(candidate); ++n) {
        candidate = file.string() + ".damaged-" + std::to_string(n);
    }
    return candidate;
}

}  // namespace

void KeyValueStore::StatementDeleter::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

KeyValueStore::KeyValueStore(std::filesystem::path file) : _file(std::move(file)) {
    if (_file.has_parent_path()) Files::CreateFolder(_file.parent_path());
    try {
        Open();
    } catch (const IoError&) {
        // The error code lives in the connection, so it is read before Close drops it.
        const int code = _db != nullptr ? sqlite3_errcode(_db) : SQLITE_CANTOPEN;
        Close();
        // Only a file that is no database or is corrupt gets moved aside; after other errors, such
        // as a lock, it stays in place and the caller gets the exception.
        if (code != SQLITE_NOTADB && code != SQLITE_CORRUPT) throw;
        // Keep the damaged bytes for inspection rather than deleting them.
        std::filesystem::path aside = FreeDamagedName(_file);
        std::error_code error;
        std::filesystem::rename(_file, aside, error);
        if (error) throw IoError("Cannot move the damaged store '" + _file.string() + "' aside: " + error.message());
        _recoveredFile = std::move(aside);
        Open();
    }
}

KeyValueStore::~KeyValueStore() {
    // An exception leaving a destructor would end the program, so a failed save stops here and
    // Close discards the open transaction.
    try {
        Save();
    } catch (const IoError&) {
        // Nothing left to tell it to; the file still holds the last saved state.
    }
    Close();
}

void KeyValueStore::Open() {
    if (sqlite3_open_v2(_file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        Fail("cannot open");
    }
    sqlite3_busy_timeout(_db, 2000);
    // SQLite reads the file's contents only now, so damage shows up here rather than in the open
    // call. The value column declares no type, so each value keeps the type it was bound with,
    // which the getters rely on.
    Execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID");
    _select = Prepare("SELECT value FROM prefs WHERE key = ?1");
    _upsert = Prepare(
        "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    _delete = Prepare("DELETE FROM prefs WHERE key = ?1");
}

void KeyValueStore::Close() {
    // sqlite3_close refuses to close while prepared statements remain, so they are finalized
    // first.
    _select.reset();
    _upsert.reset();
    _delete.reset();
    if (_db != nullptr) sqlite3_close(_db);
    _db = nullptr;
    _inTransaction = false;
}

void KeyValueStore::Fail(std::string_view what) const {
    const std::string reason = _db != nullptr ? sqlite3_errmsg(_db) : "out of memory";
    throw IoError("Key-value store '" + _file.string() + "': " + std::string(what) + ": " + reason);
}

KeyValueStore::Statement KeyValueStore::Prepare(const char* sql) const {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(_db, sql, -1, &statement, nullptr) != SQLITE_OK) Fail("cannot prepare a statement");
    return Statement(statement);
}

void KeyValueStore::Execute(const char* sql) {
    const Statement statement = Prepare(sql);
    if (sqlite3_step(statement.get()) != SQLITE_DONE) Fail("a statement failed");
}

void KeyValueStore::BeginChange() {
    if (_inTransaction) return;
    Execute("BEGIN");
    _inTransaction = true;
}

void KeyValueStore::Save() {
    if (!_inTransaction) return;
    Execute("COMMIT");
    // Reached only when COMMIT succeeded; after a failure the flag stays set and the next Save
    // tries again.
    _inTransaction = false;
}

// The caller holds a StatementUse on _select, because the statement must stay on its row for the
// column reads and be reset afterwards.
bool KeyValueStore::Find(std::string_view key) const {
    if (BindText(_select.get(), 1, key) != SQLITE_OK) Fail("cannot bind a key");
    const int result = sqlite3_step(_select.get());
    if (result == SQLITE_ROW) return true;
    if (result != SQLITE_DONE) Fail("a look-up failed");
    return false;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const StatementUse use(_select.get());
    if (!Find(key) || sqlite3_column_type(_select.get(), 0) != SQLITE_TEXT) return std::string(defaultValue);
    // Fetching the text before the byte count makes the count match this UTF-8 form, and using the
    // count keeps embedded zero bytes. The string is copied before StatementUse resets the
    // statement, which ends the pointer's validity.
    const auto* text = sqlite3_column_text(_select.get(), 0);
    const int length = sqlite3_column_bytes(_select.get(), 0);
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(length));
}

std::int32_t KeyValueStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const StatementUse use(_select.get());
    if (!Find(key) || sqlite3_column_type(_select.get(), 0) != SQLITE_INTEGER) return defaultValue;
    return static_cast<std::int32_t>(sqlite3_column_int64(_select.get(), 0));
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    const StatementUse use(_select.get());
    if (!Find(key) || sqlite3_column_type(_select.get(), 0) != SQLITE_FLOAT) return defaultValue;
    return static_cast<float>(sqlite3_column_double(_select.get(), 0));
}

bool KeyValueStore::HasKey(std::string_view key) const {
    const StatementUse use(_select.get());
    return Find(key);
}

// Binds the key as parameter 1 and leaves parameter 2 to bindValue, so one statement serves all
// three value types. Replacing a value also replaces its type: after SetInt over a stored string,
// GetString returns its default.
template <class Bind>
void KeyValueStore::Upsert(std::string_view key, Bind bindValue) {
    BeginChange();
    const StatementUse use(_upsert.get());
    if (BindText(_upsert.get(), 1, key) != SQLITE_OK || bindValue(_upsert.get()) != SQLITE_OK) {
        Fail("cannot bind a value");
    }
    if (sqlite3_step(_upsert.get()) != SQLITE_DONE) Fail("cannot store a value");
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    Upsert(key, [value](sqlite3_stmt* statement) { return BindText(statement, 2, value); });
}

void KeyValueStore::SetInt(std::string_view key, std::int32_t value) {
    Upsert(key, [value](sqlite3_stmt* statement) { return sqlite3_bind_int64(statement, 2, value); });
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    Upsert(key, [value](sqlite3_stmt* statement) { return sqlite3_bind_double(statement, 2, value); });
}

void KeyValueStore::DeleteKey(std::string_view key) {
    BeginChange();
    const StatementUse use(_delete.get());
    if (BindText(_delete.get(), 1, key) != SQLITE_OK) Fail("cannot bind a key");
    // Deleting an absent key also ends in SQLITE_DONE, so it is no error.
    if (sqlite3_step(_delete.get()) != SQLITE_DONE) Fail("cannot delete a key");
}

void KeyValueStore::DeleteAll() {
    BeginChange();
    Execute("DELETE FROM prefs");
}

}  // namespace engine
