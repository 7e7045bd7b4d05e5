#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// A persistent store of strings, integers and floats by key, in one SQLite database file. Keys and
// string values are any bytes (trailing blanks, whole JSON documents); every statement binds its values.
// A value keeps its type: reading a key with another type's getter gives that getter's default.
//
// Changes are kept in an open transaction until Save() (or destruction) commits them; a crash before
// that loses only the unsaved changes, never the file. A file that is not a database is moved aside
// to "<file>.damaged" (see RecoveredFile()) and the store starts empty. Main thread only.
// Failures of the database throw IoError.
class KeyValueStore {
public:
    explicit KeyValueStore(std::filesystem::path file);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Commits the changes made since the last save to the file.
    void Save();

    const std::filesystem::path& File() const { return _file; }
    // Where a damaged file found at opening was moved, if one was.
    const std::optional<std::filesystem::path>& RecoveredFile() const { return _recoveredFile; }

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    void Open();
    void Close();
    Statement Prepare(const char* sql) const;
    void Execute(const char* sql);
    void BeginChange();
    // Runs the look-up statement for key; true when a row was found (the statement is then on it).
    bool Find(std::string_view key) const;
    template <class Bind>
    void Upsert(std::string_view key, Bind bindValue);
    [[noreturn]] void Fail(std::string_view what) const;

    std::filesystem::path _file;
    std::optional<std::filesystem::path> _recoveredFile;
    sqlite3* _db = nullptr;
    Statement _select;
    Statement _upsert;
    Statement _delete;
    bool _inTransaction = false;
};

}  // namespace engine
