/*
 * Queues id bindings while objects are being built and applies them afterwards: Defer stores a
 * binder, the test fills objects, and Resolve looks up each id and gathers the result strings in
 * problems.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/content/FieldContext.h"
#include "platform/engine/GameObject.h"

namespace contenttest {

/// Resolves ids against a fixed table, as a loader would after building.
class TableContext : public content::ObjectIdContext {
 public:
  std::map<int, engine::GameObject*> objects;
  std::vector<std::string> problems;
  std::vector<std::pair<int, std::function<std::string(engine::GameObject&)>>> deferred;

  void Defer(int id, std::function<std::string(engine::GameObject&)> bind) override {
    deferred.emplace_back(id, std::move(bind));
  }
  std::shared_ptr<const engine::GameObject> LoadTemplate(const std::string& path,
                                                         std::string& problem) override {
    problem = "no template " + path;
    return nullptr;
  }
  // Runs the queue in Defer order and pushes one string per entry, even an empty one. The queue is
  // not cleared, so a second call would bind and report everything again.
  void Resolve() {
    for (auto& [id, bind] : deferred) {
      auto it = objects.find(id);
      problems.push_back(it == objects.end() ? "no object " + std::to_string(id)
                                             : bind(*it->second));
    }
  }
};

}  // namespace contenttest
