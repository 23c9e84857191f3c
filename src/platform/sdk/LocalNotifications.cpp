/*
 * Turns each service call that touches stored data into a run of prepared SQLite statements: bind,
 * step, then reset, so the statement is ready for the next call. Schedule looks the channel up
 * before inserting, so a channel has to be registered, in this run or an earlier one, before
 * anything is scheduled on it. Permission answers and the opening intent data come from the
 * settings and never reach the database.
 */
#include "platform/sdk/LocalNotifications.h"

#include <sqlite3.h>

#include <stdexcept>

#include "platform/store/SqliteDatabase.h"

namespace sdk {
namespace {

// Holds its own copy of the status, so a caller may keep the request after the service is gone.
class AnsweredRequest final : public PermissionRequest {
 public:
  explicit AnsweredRequest(PermissionStatus status) : status_(status) {}
  PermissionStatus Status() const override { return status_; }

 private:
  PermissionStatus status_;
};

// Binds NULL explicitly for an absent value: sqlite3_reset keeps old bindings, so a skipped slot
// could carry over the previous notification's icon or data.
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

// db_ is declared before the statements, so WithTables has created both tables by the time they
// are constructed; SQLite cannot compile a statement that names a missing table. Only a reference
// is kept, so the database must outlive this object.
LocalNotifications::LocalNotifications(store::SqliteDatabase& db,
                                       LocalNotificationSettings settings)
    : db_(WithTables(db)),
      settings_(std::move(settings)),
      upsertChannel_(db_,
                     "REPLACE INTO notification_channels(id, name, description, importance) "
                     "VALUES(?1, ?2, ?3, ?4)"),
      findChannel_(db_, "SELECT 1 FROM notification_channels WHERE id = ?1"),
      clear_(db_, "DELETE FROM notifications"),
      insert_(db_,
              "INSERT INTO notifications(channel, title, text, fire_at, small_icon, large_icon, "
              "data, repeat_ms) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"),
      list_(db_,
            "SELECT id, channel, title, text, fire_at, small_icon, large_icon, data, repeat_ms "
            "FROM notifications ORDER BY fire_at, id") {}

store::SqliteDatabase& LocalNotifications::WithTables(store::SqliteDatabase& db) {
  db.Execute(
      "CREATE TABLE IF NOT EXISTS notification_channels("
      "id TEXT PRIMARY KEY NOT NULL, name TEXT NOT NULL, description TEXT NOT NULL, "
      "importance INTEGER NOT NULL) WITHOUT ROWID");
  // AUTOINCREMENT keeps ids from being reused after a clear: if 1 to 3 were handed out and
  // deleted, the next is 4.
  db.Execute(
      "CREATE TABLE IF NOT EXISTS notifications("
      "id INTEGER PRIMARY KEY AUTOINCREMENT, channel TEXT NOT NULL, title TEXT NOT NULL, "
      "text TEXT NOT NULL, fire_at INTEGER NOT NULL, small_icon TEXT, large_icon TEXT, "
      "data TEXT, repeat_ms INTEGER)");
  return db;
}

// Registering an id again replaces its whole row, so a changed name or importance takes effect.
void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  upsertChannel_.Bind(1, channel.id);
  upsertChannel_.Bind(2, channel.name);
  upsertChannel_.Bind(3, channel.description);
  upsertChannel_.Bind(4, static_cast<int64_t>(channel.importance));
  upsertChannel_.Step();
  // The code is read while it still belongs to Step, and Reset runs before the throw so that a
  // failure leaves the statement reusable.
  bool ok = upsertChannel_.lastCode() == SQLITE_DONE;
  upsertChannel_.Reset();
  if (!ok) throw std::runtime_error("the channel could not be stored: " + db_.LastError());
}

bool LocalNotifications::Known(const std::string& channelId) const {
  findChannel_.Bind(1, channelId);
  bool found = findChannel_.Step();
  findChannel_.Reset();
  return found;
}

// Channels stay registered, so Schedule can be called again straight away.
void LocalNotifications::CancelAllScheduled() {
  clear_.Step();
  clear_.Reset();
}

std::shared_ptr<PermissionRequest> LocalNotifications::RequestPermission() {
  return std::make_shared<AnsweredRequest>(settings_.permission);
}

int LocalNotifications::Schedule(const NotificationRequest& request, const std::string& channelId) {
  if (!Known(channelId)) throw std::runtime_error("no channel \"" + channelId + "\"");
  insert_.Bind(1, channelId);
  insert_.Bind(2, request.title);
  insert_.Bind(3, request.text);
  insert_.Bind(4, request.fireAtUtcMillis);
  BindOptional(insert_, 5, request.smallIcon);
  BindOptional(insert_, 6, request.largeIcon);
  BindOptional(insert_, 7, request.intentData);
  if (request.repeatIntervalMillis) {
    insert_.Bind(8, *request.repeatIntervalMillis);
  } else {
    insert_.BindNull(8);
  }
  insert_.Step();
  bool ok = insert_.lastCode() == SQLITE_DONE;
  insert_.Reset();
  if (!ok) throw std::runtime_error("the notification could not be stored: " + db_.LastError());
  // The rowid belongs to the connection's latest insert, so it must be read before another insert
  // runs on it.
  return static_cast<int>(sqlite3_last_insert_rowid(db_.handle()));
}

std::optional<std::string> LocalNotifications::LastOpenedIntentData() {
  return settings_.openedFrom;
}

// Equal fire times are ordered by id: two rows due at 1000 with ids 4 and 7 come out as 4, then 7.
std::vector<ScheduledNotification> LocalNotifications::Scheduled() const {
  std::vector<ScheduledNotification> out;
  while (list_.Step()) {
    ScheduledNotification n;
    // Result columns count from 0 in the order of the SELECT list, while bound parameters count
    // from 1.
    n.id = static_cast<int>(list_.ColumnInt64(0));
    n.channelId = list_.ColumnText(1);
    n.request.title = list_.ColumnText(2);
    n.request.text = list_.ColumnText(3);
    n.request.fireAtUtcMillis = list_.ColumnInt64(4);
    n.request.smallIcon = OptionalText(list_, 5);
    n.request.largeIcon = OptionalText(list_, 6);
    n.request.intentData = OptionalText(list_, 7);
    if (list_.ColumnType(8) != SQLITE_NULL) n.request.repeatIntervalMillis = list_.ColumnInt64(8);
    out.push_back(std::move(n));
  }
  list_.Reset();
  return out;
}

}  // namespace sdk
