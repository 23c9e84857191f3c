#include "platform/content/StringTable.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "platform/content/JsonFile.h"
#include "platform/content/LoadReport.h"

namespace content {
namespace {
using Json = nlohmann::json;

std::optional<StringTable::Entry> ReadEntry(const Json& value) {
  if (value.is_string()) return StringTable::Entry{value.get<std::string>(), std::nullopt};
  if (!value.is_object() || !value.contains("other") || !value["other"].is_string())
    return std::nullopt;
  StringTable::Entry e{value["other"].get<std::string>(), std::nullopt};
  for (const auto& [form, text] : value.items()) {
    if (form == "one" && text.is_string())
      e.one = text.get<std::string>();
    else if (form != "other")
      return std::nullopt;
  }
  return e;
}

void ReadNumbers(const Json& doc, StringTable& table, LoadReport& report) {
  if (!doc.contains("numbers")) return;
  const Json& n = doc["numbers"];
  if (!n.is_object() || !n.contains("group") || !n["group"].is_string() || n.size() != 1)
    return report.File("numbers: expected {\"group\": \"<digit group separator>\"}");
  table.SetGroup(n["group"].get<std::string>());
}
}  // namespace

StringTable StringTable::Read(const std::string& file, Language language, LoadReport& report) {
  StringTable table(language);
  std::optional<Json> doc = ReadJsonFile(file, report);
  if (!doc) return table;
  if (!doc->is_object() || !doc->contains("texts") || !(*doc)["texts"].is_object()) {
    report.File("expected an object with \"texts\": {\"key\": \"text\", ...}");
    return table;
  }
  for (const auto& [key, value] : doc->items())
    if (key != "texts" && key != "numbers") report.File("unknown field \"" + key + "\"");
  ReadNumbers(*doc, table, report);
  for (const auto& [key, value] : (*doc)["texts"].items()) {
    std::optional<Entry> e = ReadEntry(value);
    if (!e)
      report.File(key + ": expected a text or {\"one\": text, \"other\": text}");
    else
      table.Add(key, std::move(*e));
  }
  return table;
}

const StringTable::Entry* StringTable::Find(std::string_view key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second;
}

const std::string& StringTable::Form(const Entry& entry, std::optional<int64_t> count) const {
  // Chinese has one form; English takes "one" for exactly one.
  bool one = language_ == Language::En && count && *count == 1;
  return one && entry.one ? *entry.one : entry.other;
}

std::string StringTable::Number(int64_t n) const {
  std::string digits = std::to_string(n < 0 ? -static_cast<uint64_t>(n) : static_cast<uint64_t>(n));
  std::string out = n < 0 ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += group_;
    out += digits[i];
  }
  return out;
}

std::optional<std::string> FormatText(std::string_view text, std::span<const TextArg> args,
                                      std::string& error) {
  fmt::dynamic_format_arg_store<fmt::format_context> store;
  for (const TextArg& a : args) std::visit([&](const auto& v) { store.push_back(v); }, a);
  try {
    return fmt::vformat(text, store);
  } catch (const fmt::format_error& e) {
    error = e.what();
    return std::nullopt;
  }
}

}  // namespace content
