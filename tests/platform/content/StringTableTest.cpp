/*
 * Checks the text tables: choosing a language from locale names, plural forms and digit groups,
 * lookups through the static Strings calls, and the reading and comparing of table files. The
 * Strings test puts its own table in use and loads the shipped ones again at its end, because that
 * state outlives a single test. The file tests write JSON into a temporary directory and judge the
 * outcome by the messages gathered in a LoadReport.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Mutations.h"
#include "core/SourceDir.h"
#include "platform/content/Language.h"
#include "platform/content/LoadReport.h"
#include "platform/content/StringTable.h"
#include "platform/content/Strings.h"
#include "platform/engine/Log.h"
#include "platform/store/TempDir.h"

namespace {
namespace fs = std::filesystem;
using content::Language;
using content::StringTable;

TEST(Language, ALocaleNameGivesTheLanguageTheGameSpeaks) {
  struct Case {
    const char* locale;
    std::optional<Language> language;
  };
  // Only the part before the first separator decides, with "-" and "_" both accepted and case
  // ignored. It must match whole: "zhx" starts with "zh" and still gives no language.
  for (const Case& c :
       {Case{"zh", Language::Zh}, Case{"zh-CN", Language::Zh}, Case{"zh_Hant_TW", Language::Zh},
        Case{"EN-us", Language::En}, Case{"en", Language::En}, Case{"fr-FR", std::nullopt},
        Case{"", std::nullopt}, Case{"zhx", std::nullopt}})
    EXPECT_EQ(content::LanguageOfLocale(c.locale), c.language) << c.locale;
  std::vector<std::string> french{"fr-FR", "zh-TW", "en-GB"};
  EXPECT_EQ(content::LanguageForDevice(french), Language::Zh) << "the first one spoken";
  EXPECT_EQ(content::LanguageForDevice({}), Language::En) << "a device that says nothing";
}

TEST(StringTable, PluralsAndDigitGroupsFollowTheLanguage) {
  StringTable en(Language::En), zh(Language::Zh);
  en.SetGroup(",");
  // The first text is the general form, the second the one for a count of one; an entry without
  // the second holds nullopt there, as "ok" does further down.
  StringTable::Entry coins{"{0} coins", "{0} coin"};
  // 21 is here because some languages use the singular for numbers ending in 1; English does so
  // for 1 alone.
  for (int64_t n : {0, 1, 2, 21}) {
    EXPECT_EQ(en.Form(coins, n), n == 1 ? "{0} coin" : "{0} coins") << n;
    EXPECT_EQ(zh.Form(coins, n), "{0} coins") << "Chinese has one form";
  }
  struct Case {
    int64_t n;
    const char* en;
    const char* zh;
  };
  // Groups are counted from the right, so 1234567 becomes "1,234,567", and the minus sign stays
  // outside them. The Chinese table was given no group mark and writes plain digits.
  for (const Case& c : {Case{0, "0", "0"}, Case{999, "999", "999"}, Case{1000, "1,000", "1000"},
                        Case{1234567, "1,234,567", "1234567"}, Case{-25000, "-25,000", "-25000"}}) {
    EXPECT_EQ(en.Number(c.n), c.en);
    EXPECT_EQ(zh.Number(c.n), c.zh);
  }
}

TEST(Strings, AMissingIdOrABrokenTextShowsItselfAndIsLoggedOnce) {
  StringTable t(Language::En);
  t.SetGroup(",");
  t.Add("ok", {"Level {0}", std::nullopt});
  t.Add("broken", {"Level {0:d}", std::nullopt});
  t.Add("coins", {"{0} coins", "{0} coin"});
  content::Strings::Use(t);
  std::vector<std::string> errors;
  {
    engine::LogCapture log;
    EXPECT_EQ(content::Strings::Format("ok", {int64_t{3}}), "Level 3");
    EXPECT_EQ(content::Strings::Plural("coins", 1, {"1"}), "1 coin");
    EXPECT_EQ(content::Strings::Get("nope"), "nope");
    EXPECT_EQ(content::Strings::Get("nope"), "nope");
    EXPECT_EQ(content::Strings::Format("broken", {"x"}), "Level {0:d}");
    // Number writes 12345 with the table's comma, so ReadNumber has to accept the group mark to
    // get the value back.
    EXPECT_EQ(content::Strings::ReadNumber(content::Strings::Number(12345)), 12345);
    EXPECT_EQ(content::Strings::ReadNumber("12a"), std::nullopt);
    errors = log.Texts(engine::LogLevel::Error);
  }
  // Two errors for three bad lookups: the second "nope" adds none, and "broken" adds one. The
  // refused "12a" is not logged as an error either.
  ASSERT_EQ(errors.size(), 2u) << ::testing::PrintToString(errors);
  EXPECT_EQ(errors[0], "Text \"nope\" (en): no such text");
  // Later tests in the same process read through Strings too, so the shipped tables go back in
  // with Chinese chosen.
  content::Strings::Load(SourceDir() + "/assets");
  content::Strings::Choose(Language::Zh);
}

// Tables beside each other must agree: the same ids, the same places.
TEST(StringTable, TheCheckNamesEveryDisagreementBetweenTheTables) {
  storetest::TempDir temp;
  fs::path zh = temp.path() / "zh.json", en = temp.path() / "en.json";
  std::ofstream(zh)
      << R"({"numbers": {"group": ""}, "texts": {"a": "甲 {0}", "b": "乙", "c": "丙 {0:.2f}"}})";
  // Each id carries its own disagreement: "a" lost its {0}, "b" is absent, "c" formats as an
  // integer what zh.json formats as a decimal, "d" has no "other" and "e" is a number.
  std::ofstream(en) << R"({"texts": {"a": "A", "c": "C {0:d}", "d": {"one": "x"}, "e": 3}})";
  content::LoadReport report(en.string());
  // Only en.json is named; the check finds zh.json beside it, so both files must be written first.
  content::CheckStringTable(en.string(), report);
  std::string all;
  for (const std::string& line : report.errors()) all += line + "\n";
  for (const char* want :
       {"d: expected a text or {\"one\": text, \"other\": text}", "e: expected a text or",
        "b: missing (zh.json has it)", "a: its places differ from zh.json's",
        "c: \"C {0:d}\" cannot be formatted"})
    EXPECT_NE(all.find(want), std::string::npos) << want << " in " << all;
  content::LoadReport shipped(SourceDir() + "/assets/text/en.json");
  content::CheckStringTable(shipped.file(), shipped);
  EXPECT_TRUE(shipped.ok()) << ::testing::PrintToString(shipped.errors());
}

TEST(StringTable, DamagedTablesAreReportedOrReadNeverCrash) {
  std::string shipped = gametest::FileText(SourceDir() + "/assets/text/en.json");
  storetest::TempDir temp;
  fs::path file = temp.path() / "en.json";
  for (const gametest::Mutation& m : gametest::Mutate(shipped, 30, 200)) {
    gametest::HangGuard guard(m.what);
    // The temporary stream closes at the end of this statement, so the whole text is on disk
    // before Read opens the file.
    std::ofstream(file, std::ios::trunc) << m.text;
    content::LoadReport report(file.string());
    StringTable::Read(file.string(), Language::En, report);
    // Whether a mutant is accepted does not matter here, only that each message starts with the
    // path of its file.
    for (const std::string& line : report.errors())
      EXPECT_EQ(line.rfind(file.string() + ": ", 0), 0u) << m.what << ": " << line;
  }
}

}  // namespace
