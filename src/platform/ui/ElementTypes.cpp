/*
 * Keeps the name-to-factory table that Register fills and Find reads.
 */
#include "platform/ui/ElementTypes.h"

namespace ui {

std::map<std::string, ElementTypes::Factory, std::less<>>& ElementTypes::Table() {
  // Built on first use, so registration works even from another file's static initialisers.
  static std::map<std::string, Factory, std::less<>> table;
  return table;
}

void ElementTypes::Register(const std::string& name, Factory make) {
  Table()[name] = std::move(make);
}

const ElementTypes::Factory* ElementTypes::Find(std::string_view name) {
  auto it = Table().find(name);
  return it == Table().end() ? nullptr : &it->second;
}

}  // namespace ui
