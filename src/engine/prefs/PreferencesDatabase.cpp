/*
 * Keeps preferences in a one-table SQLite database, loading all of them on opening and writing
 * later changes in transactions. Open connects, lets Inspect judge the file and read its values,
 * and only then calls Prepare, which sets the journal mode, creates the table in a fresh file and
 * prepares the statements that Write reuses. Failures are sorted into damaged content and a file
 * that is merely unavailable. The write-ahead log is folded into the file by Checkpoint, driven by
 * the page count that OnWalCommit records in walPages_.
 */
#include "engine/prefs/PreferencesDatabase.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cstdlib>
#include <limits>
#include <vector>

namespace engine {
namespace {

using Outcome = PreferencesDatabase::Outcome;

// The user_version set in kCreateSchema must equal this, or the next Open reports a newly made
// file as damaged.
constexpr int kSchemaVersion = 1;
// One transaction, so the file gets both table and version or neither. The value column has no
// declared type, so integers and texts are stored as the kind they were bound as, which ReadValues
// relies on.
constexpr std::string_view kCreateSchema =
    "BEGIN;"
    "CREATE TABLE preferences(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
    "PRAGMA user_version = 1;"
    "COMMIT;";

// Steps a statement that returns no rows and makes it ready for the next use.
bool Run(SqliteStatement& statement) {
  const int rc = statement.Step();
  statement.Reset();
  return rc == SQLITE_DONE;
}

// Returns the first column of every row as text. On return rc is SQLITE_OK if the query ran to its
// end; otherwise it is the error, and the rows read before it are still returned.
std::vector<std::string> ReadColumn(sqlite3* db, std::string_view sql, int& rc) {
  std::vector<std::string> out;
  SqliteStatement statement(db, sql);
  if (!statement.prepared()) {
    rc = sqlite3_errcode(db);
    return out;
  }
  while ((rc = statement.Step()) == SQLITE_ROW) out.push_back(statement.ColumnText(0));
  if (rc == SQLITE_DONE) rc = SQLITE_OK;
  return out;
}

// Sorts an SQLite error into damage or unavailability and fills the reason from the connection's
// latest error, so it must run before another call on that connection replaces it.
Outcome Classify(const SqliteConnection& connection, int code, std::string& reason) {
  reason = connection.LastError();
  // The low byte is the primary code: the extended code 267 (SQLITE_CORRUPT_VTAB) becomes 11,
  // SQLITE_CORRUPT.
  switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
      return Outcome::Damaged;
    default:
      return Outcome::Unavailable;
  }
}

Outcome CheckIntegrity(const SqliteConnection& connection, std::string& reason) {
  int rc = SQLITE_OK;
  const auto findings = ReadColumn(connection.get(), "PRAGMA quick_check", rc);
  if (rc != SQLITE_OK) return Classify(connection, rc, reason);
  // A sound database answers with the single row "ok"; problems come as rows too, so a query that
  // succeeds can still report damage.
  if (findings.size() == 1 && findings.front() == "ok") return Outcome::Ready;
  reason = findings.empty() ? "integrity check gave no answer" : "integrity check: " + findings.front();
  return Outcome::Damaged;
}

// Accepts a blank file, marking it fresh, or one with exactly the expected table, columns and
// version. Any further table, index or view of the user's makes the object list differ and counts
// as damage.
Outcome CheckSchema(const SqliteConnection& connection, bool& fresh, std::string& reason) {
  int rc = SQLITE_OK;
  const auto objects =
      ReadColumn(connection.get(), "SELECT name FROM sqlite_schema WHERE name NOT LIKE 'sqlite_%' ORDER BY name", rc);
  if (rc != SQLITE_OK) return Classify(connection, rc, reason);
  const auto version = ReadColumn(connection.get(), "PRAGMA user_version", rc);
  if (rc != SQLITE_OK) return Classify(connection, rc, reason);
  const std::string userVersion = version.empty() ? "0" : version.front();
  // A file that SQLite has just created has no objects and version 0. An empty file with another
  // version is not fresh and fails the comparison below.
  fresh = objects.empty() && userVersion == "0";
  if (fresh) return Outcome::Ready;
  if (objects != std::vector<std::string>{"preferences"}) {
    reason = fmt::format("it holds {} instead of the preferences table", fmt::join(objects, ", "));
    return Outcome::Damaged;
  }
  // Checked before the values are read, because ReadValues selects these two columns by name.
  const auto columns = ReadColumn(connection.get(), "SELECT name FROM pragma_table_info('preferences')", rc);
  if (rc != SQLITE_OK) return Classify(connection, rc, reason);
  if (columns != std::vector<std::string>{"key", "value"}) {
    reason = fmt::format("its preferences table has the columns {}", fmt::join(columns, ", "));
    return Outcome::Damaged;
  }
  if (userVersion != std::to_string(kSchemaVersion)) {
    reason = fmt::format("schema version {} is not {}", userVersion, kSchemaVersion);
    return Outcome::Damaged;
  }
  return Outcome::Ready;
}

// Fills values row by row, so on a failure it may already hold the rows before the bad one.
Outcome ReadValues(const SqliteConnection& connection, PreferenceMap& values, std::string& reason) {
  SqliteStatement select(connection.get(), "SELECT key, value FROM preferences");
  if (!select.prepared()) return Classify(connection, connection.LastErrorCode(), reason);
  int rc = SQLITE_OK;
  while ((rc = select.Step()) == SQLITE_ROW) {
    std::string key = select.ColumnText(0);
    const int type = select.ColumnType(1);
    // Read as 64 bits so that an oversized number is noticed instead of cut: 2147483648 is one
    // above the int maximum and is reported as damage.
    const std::int64_t number = type == SQLITE_INTEGER ? select.ColumnInt(1) : 0;
    if (type == SQLITE_TEXT) {
      values.emplace(std::move(key), select.ColumnText(1));
    } else if (type == SQLITE_INTEGER && number >= std::numeric_limits<int>::min() &&
               number <= std::numeric_limits<int>::max()) {
      values.emplace(std::move(key), static_cast<int>(number));
    } else {
      reason = fmt::format("the value of key \"{}\" is neither a text nor a 32-bit integer", key);
      return Outcome::Damaged;
    }
  }
  return rc == SQLITE_DONE ? Outcome::Ready : Classify(connection, rc, reason);
}

// Everything that can find a file damaged. It only reads, and the connection
// does not checkpoint on close, so a damaged file and its journal stay exactly
// as they were found.
Outcome Inspect(const SqliteConnection& connection, bool& fresh, PreferenceMap& values, std::string& reason) {
  // Each check runs only if the one before it passed, and a fresh file has no table to read values
  // from.
  Outcome outcome = CheckIntegrity(connection, reason);
  if (outcome == Outcome::Ready) outcome = CheckSchema(connection, fresh, reason);
  if (outcome == Outcome::Ready && !fresh) outcome = ReadValues(connection, values, reason);
  return outcome;
}

// Tests stand in for a full disk with a page limit on the file
// (TINKERLIGHT_PREFS_PAGE_LIMIT): a write past it fails as on a full disk.
void LimitPagesForTests(SqliteConnection& connection) {
  const char* limit = std::getenv("TINKERLIGHT_PREFS_PAGE_LIMIT");
  if (limit == nullptr) return;
  std::string ignored;
  connection.Exec(fmt::format("PRAGMA max_page_count = {}", std::atoi(limit)), ignored);
}

// The file as an SQLite URI that opens it immutable; the characters a URI
// gives a meaning are escaped.
std::string ImmutableUri(const std::string& location) {
  std::string uri = "file:";
  for (const char c : location) {
    // Unescaped, a "?" in the name would start the query part and "#" would end the path: "a?b"
    // becomes "a%3fb". The percent sign is escaped so that a name containing "%3f" is not decoded.
    if (c == '%' || c == '?' || c == '#') {
      uri += fmt::format("%{:02x}", static_cast<unsigned char>(c));
    } else {
      uri += c;
    }
  }
  return uri + "?immutable=1";
}

}  // namespace

// Hands over a database only when the outcome is Ready; otherwise the connection closes on return
// and the result carries the reason, the code and the system error.
PreferencesDatabase::OpenResult PreferencesDatabase::Open(const std::string& location) {
  OpenResult result;
  std::unique_ptr<PreferencesDatabase> database(new PreferencesDatabase());
  SqliteConnection& connection = database->connection_;
  result.code = connection.Open(location, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, result.reason);
  if (result.code != SQLITE_OK) {
    result.systemError = connection.systemError();
    return result;
  }
  // Set before the inspection, since a failed one closes the connection on return and closing
  // could otherwise checkpoint the journal into the file.
  sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  LimitPagesForTests(connection);
  bool fresh = false;
  result.outcome = Inspect(connection, fresh, result.values, result.reason);
  // SQLite opens a file it may not write for reading without a word.
  if (result.outcome == Outcome::Ready && sqlite3_db_readonly(connection.get(), "main") == 1) {
    result.reason = "the file may only be read";
    result.code = SQLITE_READONLY;
    result.outcome = Outcome::Unavailable;
    return result;
  }
  // The first step that may write to the file, so it comes after every check.
  if (result.outcome == Outcome::Ready) result.outcome = database->Prepare(fresh, result.reason);
  if (result.outcome == Outcome::Ready) {
    result.database = std::move(database);
  } else {
    result.code = connection.LastErrorCode();
    result.systemError = connection.systemError();
  }
  return result;
}

// Gives the stored values without changing the file. An empty map can mean a fresh store or that
// both ways of reading failed; the caller cannot tell which.
PreferenceMap PreferencesDatabase::ReadOnly(const std::string& location) {
  // A WAL file needs its -shm beside it to be read; where that cannot be made
  // (a read-only folder) the file is read as immutable: a clean close has
  // folded everything into it (after a crash there, the journal's last saves
  // show again once the folder can be written).
  const std::string uri = ImmutableUri(location);
  for (const auto& [where, flags] :
       {std::pair{location, SQLITE_OPEN_READONLY}, std::pair{uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI}}) {
    SqliteConnection connection;
    std::string reason;
    if (connection.Open(where, flags, reason) != SQLITE_OK) continue;
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    bool fresh = false;
    // New for each attempt, so rows from a failed first read do not mix with the second.
    PreferenceMap values;
    if (Inspect(connection, fresh, values, reason) == Outcome::Ready) return values;
  }
  return {};
}

// Makes an inspected database ready for Write. The order matters: the hook is set before the
// schema is created so that commit is counted too, and the statements come after the table they
// name.
PreferencesDatabase::Outcome PreferencesDatabase::Prepare(bool fresh, std::string& reason) {
  int rc = SQLITE_OK;
  ReadColumn(connection_.get(), "PRAGMA journal_mode = WAL", rc);
  if (rc != SQLITE_OK) return Classify(connection_, rc, reason);
  // In WAL mode this syncs the log at each commit, so a committed write survives a power cut.
  if (!connection_.Exec("PRAGMA synchronous = FULL", reason)) return Outcome::Unavailable;
  // Setting a hook replaces SQLite's own automatic checkpoint, leaving the timing to Write. The
  // hook keeps this pointer, which stays valid when Open moves the unique_ptr because the object
  // itself does not move.
  sqlite3_wal_hook(connection_.get(), &PreferencesDatabase::OnWalCommit, this);
  if (fresh && !connection_.Exec(kCreateSchema, reason)) {
    std::string ignored;
    // Autocommit is off only while a transaction is open; if BEGIN failed or SQLite already rolled
    // back, there is nothing to undo.
    if (sqlite3_get_autocommit(connection_.get()) == 0) connection_.Exec("ROLLBACK", ignored);
    return Outcome::Unavailable;
  }
  if (!PrepareStatements(reason)) return Outcome::Unavailable;
  // The file is sound: closing may fold the WAL in and remove it again.
  sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  Checkpoint();  // folds in what a previous session left in the WAL
  return Outcome::Ready;
}

bool PreferencesDatabase::PrepareStatements(std::string& reason) {
  sqlite3* db = connection_.get();
  // IMMEDIATE takes the write lock at the start, so a competing writer is met here rather than
  // halfway through the changes.
  begin_ = SqliteStatement(db, "BEGIN IMMEDIATE");
  commit_ = SqliteStatement(db, "COMMIT");
  rollback_ = SqliteStatement(db, "ROLLBACK");
  upsert_ = SqliteStatement(
      db, "INSERT INTO preferences(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
  remove_ = SqliteStatement(db, "DELETE FROM preferences WHERE key = ?1");
  removeAll_ = SqliteStatement(db, "DELETE FROM preferences");
  for (const SqliteStatement* s : {&begin_, &commit_, &rollback_, &upsert_, &remove_, &removeAll_}) {
    if (!s->prepared()) {
      reason = connection_.LastError();
      return false;
    }
  }
  return true;
}

// Writes all pending changes or none. The table is left as it is, so clearing its pending marks
// after a success is up to the caller.
bool PreferencesDatabase::Write(const PreferenceTable& table, Failure& failure) {
  if (!Run(begin_)) {
    failure = LastFailure();
    return false;
  }
  if (WriteChanges(table) && Run(commit_)) {
    // Folded in here, between two frames' writes, rather than by SQLite in
    // the middle of one.
    if (walPages_ >= kCheckpointPages) Checkpoint();
    return true;
  }
  // Taken before the rollback, which would replace the connection's last error.
  failure = LastFailure();
  // Some errors, such as a full disk, can make SQLite roll back by itself; a second rollback would
  // then fail.
  if (sqlite3_get_autocommit(connection_.get()) == 0) Run(rollback_);
  return false;
}

PreferencesDatabase::Failure PreferencesDatabase::LastFailure() const {
  return {connection_.LastErrorCode(), connection_.systemError(), connection_.LastError()};
}

// SQLite calls this after each commit in WAL mode with the number of pages now in the log. An
// error returned here would be passed on to the statement that committed, so it just records the
// count.
int PreferencesDatabase::OnWalCommit(void* self, sqlite3* /*db*/, const char* /*name*/, int pages) {
  static_cast<PreferencesDatabase*>(self)->walPages_ = pages;
  return SQLITE_OK;
}

bool PreferencesDatabase::WriteChanges(const PreferenceTable& table) {
  // Runs before the keys so that later settings survive: DeleteAll followed by Set of "a" empties
  // the table and then inserts "a".
  if (table.deleteAllPending() && !Run(removeAll_)) return false;
  for (const std::string& key : table.dirtyKeys()) {
    const PreferenceValue* value = table.Find(key);
    // A changed key without a current value was deleted. Deleting a key that was never stored
    // matches no row and still succeeds.
    SqliteStatement& statement = value != nullptr ? upsert_ : remove_;
    statement.BindText(1, key);
    if (const int* number = value != nullptr ? std::get_if<int>(value) : nullptr) {
      statement.BindInt(2, *number);
    } else if (value != nullptr) {
      statement.BindText(2, std::get<std::string>(*value));
    }
    // Run resets the statement even when it fails, so it can be bound again for the next key or
    // the next Write.
    if (!Run(statement)) return false;
  }
  return true;
}

// Copies the log into the database file and cuts the log to zero length. If that fails, for
// instance because another connection is reading, the commits stay in the log and walPages_ keeps
// its count, so the next successful Write can try again.
void PreferencesDatabase::Checkpoint() {
  if (sqlite3_wal_checkpoint_v2(connection_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) ==
      SQLITE_OK) {
    walPages_ = 0;
  }
}

}  // namespace engine
