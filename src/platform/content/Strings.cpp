/*
 * Keeps one table per language and a copy of the chosen one in a single shared state. Load and Use
 * fill the tables and end in Choose, which makes a table the active one. Get, Format, FormatList
 * and Plural all go through Resolve, which finds the entry, picks its form and fills it, and gives
 * back something to show even when that fails.
 */
#include "platform/content/Strings.h"

#include <charconv>
#include <map>
#include <set>

#include "platform/content/LoadReport.h"
#include "platform/engine/Log.h"

namespace content {
namespace {
// `table` is a copy of one of `tables`, so replacing an entry there shows only after Choose.
// `generation` changes with each successful Choose, so a caller that keeps texts can tell when to
// fetch them again.
struct Active {
  std::map<Language, StringTable> tables;
  StringTable table;
  uint32_t generation = 0;
  std::set<std::string, std::less<>> reported;
};

Active& State() {
  // Built on first use, so it is ready even for a call made while other static objects are being
  // set up.
  static Active state;
  return state;
}

// Logs a broken text once per id, not once per frame it is drawn.
void ReportOnce(std::string_view key, std::string_view problem) {
  Active& s = State();
  if (s.reported.contains(key)) return;
  s.reported.emplace(key);
  engine::Log::Errorf("Text \"{}\" ({}): {}", key, LanguageCode(s.table.language()), problem);
}

// An unknown id comes back as the id itself, and a text that cannot be formatted comes back with
// its places unfilled. Either is logged through ReportOnce, and the caller gets no sign of it.
std::string Resolve(std::string_view key, std::optional<int64_t> count,
                    std::span<const TextArg> args) {
  const StringTable& table = State().table;
  const StringTable::Entry* e = table.Find(key);
  if (!e) {
    ReportOnce(key, "no such text");
    return std::string(key);
  }
  const std::string& form = table.Form(*e, count);
  std::string error;
  std::optional<std::string> out = FormatText(form, args, error);
  if (out) return *out;
  ReportOnce(key, error);
  return form;
}
}  // namespace

std::string Strings::TableFile(const std::string& assetsDir, Language language) {
  return assetsDir + "/text/" + std::string(LanguageCode(language)) + ".json";
}

bool Strings::Load(const std::string& assetsDir) {
  bool ok = true;
  for (Language language : kLanguages) {
    LoadReport report(TableFile(assetsDir, language));
    StringTable table = StringTable::Read(report.file(), language, report);
    for (const std::string& line : report.errors()) engine::Log::Error(line);
    // One language with problems makes the result false for good, but the loop goes on and stores
    // whatever was read for each.
    ok = ok && report.ok();
    State().tables[language] = std::move(table);
  }
  // Chosen again because the active table is a copy and would still hold the old texts. Before any
  // choice the language is the default table's, Zh.
  Choose(Current());
  return ok;
}

void Strings::Use(StringTable table) {
  Language language = table.language();
  State().tables[language] = std::move(table);
  Choose(language);
}

bool Strings::Choose(Language language) {
  Active& s = State();
  auto it = s.tables.find(language);
  // A language with no table leaves the active one, the log record and the generation as they
  // were.
  if (it == s.tables.end()) return false;
  s.table = it->second;
  // Starts the record afresh, so an id broken in the new language is logged even if it was logged
  // for the last one.
  s.reported.clear();
  ++s.generation;
  return true;
}

Language Strings::Current() {
  return State().table.language();
}

uint32_t Strings::Generation() {
  return State().generation;
}

std::string Strings::Get(std::string_view key) {
  return Resolve(key, std::nullopt, {});
}

std::string Strings::Format(std::string_view key, std::initializer_list<TextArg> args) {
  return Resolve(key, std::nullopt, {args.begin(), args.size()});
}

std::string Strings::FormatList(std::string_view key, std::span<const TextArg> args) {
  return Resolve(key, std::nullopt, args);
}

std::string Strings::Plural(std::string_view key, int64_t count,
                            std::initializer_list<TextArg> args) {
  // `count` only picks the form. To appear in the text it must be in `args` as well.
  return Resolve(key, count, {args.begin(), args.size()});
}

std::optional<std::string> Strings::Find(std::string_view key) {
  // Checked first so that an unknown id gives nullopt and logs nothing, unlike Get.
  if (!State().table.Find(key)) return std::nullopt;
  return Get(key);
}

std::string Strings::Number(int64_t n) {
  return State().table.Number(n);
}

std::optional<int64_t> Strings::ReadNumber(std::string_view shown) {
  const std::string& group = State().table.group();
  std::string digits(shown);
  // Takes out every separator, so "1,250" becomes "1250". An empty separator must skip the loop,
  // since it would be found at the start each time and never run out.
  for (size_t at; !group.empty() && (at = digits.find(group)) != std::string::npos;)
    digits.erase(at, group.size());
  int64_t value = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The whole text must be used up: "12a" stops early and is refused, as are an empty text and a
  // value beyond int64_t.
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

}  // namespace content
