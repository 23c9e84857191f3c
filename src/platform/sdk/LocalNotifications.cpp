/*
 * Keeps notification channels and scheduled notifications as rows in a SQLite database that it
 * does not own. Each call that touches the tables first locks the weak pointer through Database
 * and holds the result until it returns. A channel must be registered before Schedule accepts its
 * identifier; Scheduled reads the rows back, and CancelAllScheduled deletes them but leaves the
 * channels. Permission and the opening intent come from the settings, not the database.
 */
#include "platform/sdk/LocalNotifications.h"

#include <sqlite3.h>

#include <stdexcept>

#include "platform/store/SqliteDatabase.h"
#include "platform/store/SqliteStatement.h"

namespace sdk {
namespace {

// A request whose status is fixed when it is made, so one created as Pending stays Pending however
// often it is polled.
class AnsweredRequest final : public PermissionRequest {
 public:
  explicit AnsweredRequest(PermissionStatus status) : status_(status) {}
  PermissionStatus Status() const override { return status_; }

 private:
  PermissionStatus status_;
};

// Stores an absent value as NULL, so that OptionalText can tell it from an empty text when reading
// back.
void BindOptional(store::SqliteStatement& s, int index, const std::optional<std::string>& v) {
  if (v) {
    s.Bind(index, *v);
  } else {
    s.BindNull(index);
  }
}

std::optional<std::string> OptionalText(const store::SqliteStatement& s, int column) {
  if (s.ColumnType(column) == SQLITE_NULL) return std::nullopt;
  return s.ColumnText(column);
}

}  // namespace

LocalNotifications::LocalNotifications(std::weak_ptr<store::SqliteDatabase> db,
                                       LocalNotificationSettings settings)
    : db_(std::move(db)), settings_(std::move(settings)) {
  std::shared_ptr<store::SqliteDatabase> tables = Database();
  // An existing table is left as it is, so a column added to these statements would not appear in
  // databases created earlier.
  tables->Execute(
      "CREATE TABLE IF NOT EXISTS notification_channels("
      "id TEXT PRIMARY KEY NOT NULL, name TEXT NOT NULL, description TEXT NOT NULL, "
      "importance INTEGER NOT NULL) WITHOUT ROWID");
  // AUTOINCREMENT keeps identifiers from being reused: after notifications 1 to 3 are cancelled,
  // the next one gets 4.
  tables->Execute(
      "CREATE TABLE IF NOT EXISTS notifications("
      "id INTEGER PRIMARY KEY AUTOINCREMENT, channel TEXT NOT NULL, title TEXT NOT NULL, "
      "text TEXT NOT NULL, fire_at INTEGER NOT NULL, small_icon TEXT, large_icon TEXT, "
      "data TEXT, repeat_ms INTEGER)");
}

// Callers keep the returned pointer in a local declared before their statements, so the statements
// are destroyed before the database can be released.
std::shared_ptr<store::SqliteDatabase> LocalNotifications::Database() const {
  std::shared_ptr<store::SqliteDatabase> db = db_.lock();
  if (!db) throw std::runtime_error("the save store that keeps the notifications has closed");
  return db;
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  std::shared_ptr<store::SqliteDatabase> db = Database();
  // Registering an identifier again replaces the whole row, so a changed name or importance takes
  // effect without a duplicate.
  store::SqliteStatement upsert(*db,
                                "REPLACE INTO notification_channels(id, name, description, "
                                "importance) VALUES(?1, ?2, ?3, ?4)");
  upsert.Bind(1, channel.id);
  upsert.Bind(2, channel.name);
  upsert.Bind(3, channel.description);
  upsert.Bind(4, static_cast<int64_t>(channel.importance));
  upsert.Step();
  // Step tells only whether a row came, and a write yields none, so success has to be read from
  // the last code.
  if (upsert.lastCode() != SQLITE_DONE)
    throw std::runtime_error("the channel could not be stored: " + db->LastError());
}

bool LocalNotifications::Known(store::SqliteDatabase& db, const std::string& channelId) const {
  store::SqliteStatement find(db, "SELECT 1 FROM notification_channels WHERE id = ?1");
  find.Bind(1, channelId);
  return find.Step();
}

void LocalNotifications::CancelAllScheduled() {
  std::shared_ptr<store::SqliteDatabase> db = Database();
  store::SqliteStatement clear(*db, "DELETE FROM notifications");
  clear.Step();
  if (clear.lastCode() != SQLITE_DONE)
    throw std::runtime_error("the notifications could not be cleared: " + db->LastError());
}

std::shared_ptr<PermissionRequest> LocalNotifications::RequestPermission() {
  return std::make_shared<AnsweredRequest>(settings_.permission);
}

int LocalNotifications::Schedule(const NotificationRequest& request, const std::string& channelId) {
  std::shared_ptr<store::SqliteDatabase> db = Database();
  // Checked before the insert because the table has no foreign key: SQLite itself would accept an
  // unknown channel.
  if (!Known(*db, channelId)) throw std::runtime_error("no channel \"" + channelId + "\"");
  store::SqliteStatement insert(
      *db,
      "INSERT INTO notifications(channel, title, text, fire_at, small_icon, large_icon, data, "
      "repeat_ms) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
  insert.Bind(1, channelId);
  insert.Bind(2, request.title);
  insert.Bind(3, request.text);
  insert.Bind(4, request.fireAtUtcMillis);
  BindOptional(insert, 5, request.smallIcon);
  BindOptional(insert, 6, request.largeIcon);
  BindOptional(insert, 7, request.intentData);
  if (request.repeatIntervalMillis) {
    insert.Bind(8, *request.repeatIntervalMillis);
  } else {
    insert.BindNull(8);
  }
  insert.Step();
  if (insert.lastCode() != SQLITE_DONE)
    throw std::runtime_error("the notification could not be stored: " + db->LastError());
  // The id column is an alias of the row id, so this is the new notification's identifier. It
  // belongs to the connection's latest insert and must be read before another one runs.
  return static_cast<int>(sqlite3_last_insert_rowid(db->handle()));
}

std::optional<std::string> LocalNotifications::LastOpenedIntentData() {
  return settings_.openedFrom;
}

std::vector<ScheduledNotification> LocalNotifications::Scheduled() const {
  std::shared_ptr<store::SqliteDatabase> db = Database();
  // Soonest first; notifications due at the same moment come in the order they were scheduled. The
  // column numbers below follow this list from 0, whereas bound parameters count from 1.
  store::SqliteStatement list(
      *db,
      "SELECT id, channel, title, text, fire_at, small_icon, large_icon, data, repeat_ms "
      "FROM notifications ORDER BY fire_at, id");
  std::vector<ScheduledNotification> out;
  while (list.Step()) {
    ScheduledNotification n;
    n.id = static_cast<int>(list.ColumnInt64(0));
    n.channelId = list.ColumnText(1);
    n.request.title = list.ColumnText(2);
    n.request.text = list.ColumnText(3);
    n.request.fireAtUtcMillis = list.ColumnInt64(4);
    n.request.smallIcon = OptionalText(list, 5);
    n.request.largeIcon = OptionalText(list, 6);
    n.request.intentData = OptionalText(list, 7);
    if (list.ColumnType(8) != SQLITE_NULL) n.request.repeatIntervalMillis = list.ColumnInt64(8);
    out.push_back(std::move(n));
  }
  return out;
}

}  // namespace sdk
