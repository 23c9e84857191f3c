#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/NotiContent.h"

namespace services {

/// The authored reminder texts (assets/config/notifications.json).
class NotificationConfig {
 public:
  explicit NotificationConfig(std::vector<NotiContent> contents)
      : _notiContents(std::move(contents)) {}
  const std::vector<NotiContent>& NotiContents() const { return _notiContents; }

  /// Reads `path`: {"_notiContents":[{"Tittle":...,"Des":...},...]}, at least
  /// one text, none empty. Null, with one line per problem in `errors`,
  /// otherwise; an empty list is an error too, but gives a config without
  /// texts, whose reminders are each skipped with an error line.
  static std::shared_ptr<NotificationConfig> Load(const std::string& path,
                                                  std::vector<std::string>& errors);

 private:
  std::vector<NotiContent> _notiContents;
};

}  // namespace services
