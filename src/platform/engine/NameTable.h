#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_set>

namespace engine {

/// One stored copy of each distinct name: the table grows once per new name,
/// and the views it hands out stay valid as long as the table.
class NameTable {
 public:
  std::string_view Intern(std::string_view name) {
    if (name.empty()) return {};
    if (auto it = index_.find(name); it != index_.end()) return *it;
    return *index_.insert(names_.emplace_back(name)).first;
  }

 private:
  std::deque<std::string> names_;
  std::unordered_set<std::string_view> index_;
};

}  // namespace engine
