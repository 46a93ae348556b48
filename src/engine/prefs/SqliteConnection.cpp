/*
 * Wraps SQLite's C handles so that each has one owner that releases it. Statements borrow the
 * connection's handle and must be finalized before it closes, since sqlite3_close refuses while
 * any is left.
 */
#include "engine/prefs/SqliteConnection.h"

#include <utility>

namespace engine {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) {
  // A failed prepare leaves statement_ null, which prepared() reports; the result code is not kept
  // here.
  sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement_, nullptr);
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : statement_(std::exchange(other.statement_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
  if (this != &other) {
    sqlite3_finalize(statement_);
    statement_ = std::exchange(other.statement_, nullptr);
  }
  return *this;
}

void SqliteStatement::BindText(int index, std::string_view text) {
  sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void SqliteStatement::BindInt(int index, std::int64_t value) { sqlite3_bind_int64(statement_, index, value); }

int SqliteStatement::Step() { return sqlite3_step(statement_); }

void SqliteStatement::Reset() {
  // Resetting alone keeps the old bindings, so they are cleared separately.
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

std::string SqliteStatement::ColumnText(int column) const {
  // The text is fetched before its size, since fetching may convert the value and change the byte
  // count. A NULL column gives an empty string.
  const auto* text = sqlite3_column_text(statement_, column);
  const int size = sqlite3_column_bytes(statement_, column);
  return text != nullptr ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size))
                         : std::string();
}

int SqliteConnection::Open(const std::string& location, int flags, std::string& error) {
  const int rc = sqlite3_open_v2(location.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    // A failed open usually still leaves a handle that holds the error, so the message and errno
    // are copied out before it is closed.
    error = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    lastOpenErrno_ = db_ != nullptr ? sqlite3_system_errno(db_) : 0;
    sqlite3_close(db_);
    db_ = nullptr;
    return rc;
  }
  sqlite3_extended_result_codes(db_, 1);
  return SQLITE_OK;
}

SqliteConnection::~SqliteConnection() { sqlite3_close(db_); }

bool SqliteConnection::Exec(std::string_view sql, std::string& error) {
  char* message = nullptr;
  // sqlite3_exec needs a terminated string, which a string_view does not promise.
  const int rc = sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &message);
  if (rc == SQLITE_OK) return true;
  error = message != nullptr ? message : sqlite3_errstr(rc);
  sqlite3_free(message);
  return false;
}

std::string SqliteConnection::LastError() const { return db_ != nullptr ? sqlite3_errmsg(db_) : "not open"; }

}  // namespace engine
