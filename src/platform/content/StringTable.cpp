/*
 * Read turns a JSON file into a table, reporting bad entries and keeping the good ones.
 * CheckStringTable builds on it: it formats every form with sample values, then compares ids and
 * places with the tables of the other languages in the same folder. To show a text, a caller finds
 * its entry, picks a form with Form and fills it with FormatText, which the check uses too, so
 * both accept the same syntax.
 */
#include "platform/content/StringTable.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <cctype>
#include <filesystem>
#include <set>
#include <vector>

#include "platform/content/JsonFile.h"
#include "platform/content/LoadReport.h"

namespace content {
namespace {
using Json = nlohmann::json;

// A plain text becomes `other` alone. An object needs a text under "other" and may have one under
// "one"; any further member, or a "one" that is not a text, refuses the whole entry.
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
  // The section is optional; without it the separator stays empty and numbers are written
  // ungrouped.
  if (!doc.contains("numbers")) return;
  const Json& n = doc["numbers"];
  // The size test refuses extra members beside "group", so a misspelt one is reported.
  if (!n.is_object() || !n.contains("group") || !n["group"].is_string() || n.size() != 1)
    return report.File("numbers: expected {\"group\": \"<digit group separator>\"}");
  table.SetGroup(n["group"].get<std::string>());
}
}  // namespace

StringTable StringTable::Read(const std::string& file, Language language, LoadReport& report) {
  StringTable table(language);
  std::optional<Json> doc = ReadJsonFile(file, report);
  // The table still carries its language, so a caller can use it as an empty one.
  if (!doc) return table;
  if (!doc->is_object() || !doc->contains("texts") || !(*doc)["texts"].is_object()) {
    report.File("expected an object with \"texts\": {\"key\": \"text\", ...}");
    return table;
  }
  // Unknown fields are reported but do not stop the texts from being read.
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

// A count of 1 in English still gives `other` when the entry has no `one`. The result refers into
// `entry` and lasts only as long as it does.
const std::string& StringTable::Form(const Entry& entry, std::optional<int64_t> count) const {
  // Chinese has one form; English takes "one" for exactly one.
  bool one = language_ == Language::En && count && *count == 1;
  return one && entry.one ? *entry.one : entry.other;
}

std::string StringTable::Number(int64_t n) const {
  // Negated as unsigned, because the lowest int64_t has no positive counterpart and negating it as
  // signed would overflow.
  std::string digits = std::to_string(n < 0 ? -static_cast<uint64_t>(n) : static_cast<uint64_t>(n));
  std::string out = n < 0 ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    // A separator goes in where the digits left are a multiple of three: in "1250" that is before
    // the 2, giving "1,250". The test on `i` keeps "250" from starting with one.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += group_;
    out += digits[i];
  }
  return out;
}

namespace {
// The argument places a text uses ("{0} of {1}" uses 0 and 1).
std::set<int> Places(const std::string& text) {
  std::set<int> out;
  // Writing the bound as i + 1 keeps the look at the next character inside the text and avoids
  // wrapping below zero on an empty one. A doubled brace is fmt's escape for a literal one, so
  // both are skipped and "{{0}}" uses no place.
  for (size_t i = 0; i + 1 < text.size(); ++i)
    if (text[i] == '{' && std::isdigit(static_cast<unsigned char>(text[i + 1])))
      out.insert(text[i + 1] - '0');
    else if (text[i] == '{' && text[i + 1] == '{')
      ++i;
  return out;
}

std::set<int> Places(const StringTable::Entry& e) {
  // The places of both forms are united, so "a second" beside "{0} seconds" still matches a
  // language whose single form uses {0}.
  std::set<int> out = Places(e.other);
  if (e.one) out.merge(Places(*e.one));
  return out;
}

void CheckFormats(const StringTable& table, LoadReport& report) {
  // Numbers stand in for every value: the tables' places take numbers or
  // words, and a number takes every format the tables use.
  const std::vector<TextArg> samples(10, TextArg{1.5});
  std::string error;
  // Both forms are tried because either may be the one shown; the null stands for an absent `one`.
  for (const auto& [key, e] : table.entries())
    for (const std::string* form : {&e.other, e.one ? &*e.one : nullptr})
      if (form && !FormatText(*form, samples, error))
        report.File(key + ": \"" + *form + "\" cannot be formatted: " + error);
}

void CompareWith(const StringTable& table, const StringTable& other, const std::string& otherName,
                 LoadReport& report) {
  // Goes through the other table's ids only. An id that only `table` has is reported when the
  // other file is the one being checked.
  for (const auto& [key, e] : other.entries()) {
    const StringTable::Entry* mine = table.Find(key);
    if (!mine)
      report.File(key + ": missing (" + otherName + " has it)");
    else if (Places(*mine) != Places(e))
      report.File(key + ": its places differ from " + otherName + "'s");
  }
}
}  // namespace

void CheckStringTable(const std::string& file, LoadReport& report) {
  std::filesystem::path path(file);
  // The language comes from the file name alone: "text/en.json" is looked up as "en".
  std::optional<Language> language = LanguageOfLocale(path.stem().string());
  if (!language) return report.File("names no language the game speaks (zh.json, en.json)");
  StringTable table = StringTable::Read(file, *language, report);
  CheckFormats(table, report);
  for (Language other : kLanguages) {
    if (other == *language) continue;
    std::filesystem::path otherPath =
        path.parent_path() / (std::string(LanguageCode(other)) + ".json");
    // The other table's own problems are kept out of `report`, since they belong to the check of
    // that file.
    LoadReport ignored(otherPath.string());
    StringTable theirs = StringTable::Read(otherPath.string(), other, ignored);
    // A table read only in part would make good ids look different, so the comparison ends here.
    if (!ignored.ok()) return report.File(otherPath.filename().string() + " cannot be read");
    CompareWith(table, theirs, otherPath.filename().string(), report);
  }
}

std::optional<std::string> FormatText(std::string_view text, std::span<const TextArg> args,
                                      std::string& error) {
  fmt::dynamic_format_arg_store<fmt::format_context> store;
  for (const TextArg& a : args) std::visit([&](const auto& v) { store.push_back(v); }, a);
  try {
    // The text is known only at run time, so fmt reports a malformed one, or a place without a
    // value, by throwing. Values that no place uses are ignored, which lets CheckFormats pass ten
    // to every text.
    return fmt::vformat(text, store);
  } catch (const fmt::format_error& e) {
    error = e.what();
    return std::nullopt;
  }
}

}  // namespace content
