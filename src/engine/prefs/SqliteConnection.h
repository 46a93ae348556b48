#pragma once
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// One prepared statement; reset (bindings cleared) between uses so it can be
// cached for the life of its connection.
class SqliteStatement {
 public:
  SqliteStatement() = default;
  SqliteStatement(sqlite3* db, std::string_view sql);
  ~SqliteStatement();
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement& operator=(SqliteStatement&& other) noexcept;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  bool prepared() const { return statement_ != nullptr; }

  // Binding copies the bytes, so the caller's text may go away before Step.
  void BindText(int index, std::string_view text);
  void BindInt(int index, std::int64_t value);
  // SQLITE_ROW, SQLITE_DONE or an error code.
  int Step();
  void Reset();

  int ColumnType(int column) const { return sqlite3_column_type(statement_, column); }
  std::int64_t ColumnInt(int column) const { return sqlite3_column_int64(statement_, column); }
  std::string ColumnText(int column) const;

 private:
  sqlite3_stmt* statement_ = nullptr;
};

// An open SQLite connection, closed when this goes away.
class SqliteConnection {
 public:
  // SQLITE_OK or the error of sqlite3_open_v2; `error` explains a failure.
  int Open(const std::string& location, int flags, std::string& error);
  ~SqliteConnection();
  SqliteConnection() = default;
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  sqlite3* get() const { return db_; }
  // Runs SQL that returns no rows of interest; false with `error` set on failure.
  bool Exec(std::string_view sql, std::string& error);
  std::string LastError() const;
  int LastErrorCode() const { return db_ != nullptr ? sqlite3_extended_errcode(db_) : SQLITE_CANTOPEN; }
  // The errno behind the last failed call (0 when there is none).
  int systemError() const { return db_ != nullptr ? sqlite3_system_errno(db_) : lastOpenErrno_; }

 private:
  sqlite3* db_ = nullptr;
  int lastOpenErrno_ = 0;
};

}  // namespace engine
