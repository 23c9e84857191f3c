/*
 * Checks the labels below a loaded screen against the string tables and the real font. `Check`
 * gets the tables of the asset folder and passes each label to `CheckText`, which looks up its ids
 * in each language, formats what it finds and has `CheckFit` measure the result. Nothing is
 * returned: problems go into the caller's report, and one bad label does not stop the rest.
 */
#include "ui/ScreenTextCheck.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <vector>

#include "platform/content/LoadReport.h"
#include "platform/content/Strings.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/TextLayout.h"

namespace ScreenTextCheck {
namespace {
using content::Language;
using content::StringTable;
using content::TextArg;

struct Candidate {
  std::string key;
  std::vector<TextArg> args;
};

// Read once per asset folder: every screen file asks for them.
const std::map<Language, StringTable>& Tables(const std::string& assetsDir) {
  // Entries of a `std::map` stay where they are as others are added, so the returned reference
  // stays valid when another folder is read.
  static std::map<std::string, std::map<Language, StringTable>> cache;
  auto [it, fresh] = cache.try_emplace(assetsDir);
  if (fresh)
    for (Language l : content::kLanguages) {
      // Problems met while reading a table land in this local report and are dropped, not blamed
      // on the screen being checked.
      content::LoadReport ignored(content::Strings::TableFile(assetsDir, l));
      it->second[l] = StringTable::Read(ignored.file(), l, ignored);
    }
  return it->second;
}

std::vector<Candidate> CandidatesOf(const ui::Text& text) {
  std::vector<Candidate> out;
  if (!text.key.empty()) out.push_back({text.key, text.args});
  for (const auto& [key, args] : text.fits) out.push_back({key, args});
  return out;
}

void CheckFit(const ui::Text& text, const std::string& shown, std::string_view language,
              const std::string& path, content::LoadReport& report) {
  textlayout::Laid laid = textlayout::Lay(text, shown);
  // Half a pixel is the least that `lround` shows as 1, so a report never says 0 px: 0.4 passes,
  // 0.5 is reported as 1.
  if (laid.overflow >= 0.5f)
    report.File(fmt::format("{}: text overflows by {} px ({}: \"{}\")", path,
                            std::lround(laid.overflow), language, shown));
}

void CheckText(const ui::Text& text, const std::map<Language, StringTable>& tables,
               content::LoadReport& report) {
  std::string path = textlayout::ElementPath(text.gameObject());
  // Old screens with words written in still load and draw them; a shipped one may not.
  if (text.key.empty() && ui::HasWords(text.text))
    report.File(fmt::format("{}: text \"{}\" has words: give it a \"key\" from the string tables",
                            path, text.text));
  // Without a key the literal text is the same in each language, so one measurement is enough; ids
  // in `fits` are still checked below.
  if (text.key.empty()) CheckFit(text, text.text, "any", path, report);
  for (const Candidate& c : CandidatesOf(text))
    for (const auto& [language, table] : tables) {
      std::string code(content::LanguageCode(language));
      const StringTable::Entry* e = table.Find(c.key);
      if (!e) {
        report.File(fmt::format("{}: text \"{}\" is missing from {}.json", path, c.key, code));
        continue;
      }
      // An entry may lack the `one` form; its null pointer then fails both tests below and is
      // skipped.
      for (const std::string* form : {&e->other, e->one ? &*e->one : nullptr}) {
        std::string error;
        std::optional<std::string> shown =
            form ? content::FormatText(*form, c.args, error) : std::nullopt;
        if (form && !shown)
          report.File(fmt::format("{}: text \"{}\" ({}): {}", path, c.key, code, error));
        if (shown) CheckFit(text, *shown, code, path, report);
      }
    }
}
}  // namespace

void Check(engine::GameObject& screen, const std::string& assetsDir, content::LoadReport& report) {
  std::vector<ui::Text*> texts;
  screen.GetComponentsInChildren(texts, true);
  const auto& tables = Tables(assetsDir);
  for (const ui::Text* text : texts) CheckText(*text, tables, report);
}

}  // namespace ScreenTextCheck
