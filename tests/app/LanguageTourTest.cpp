#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "GameProcess.h"
#include "ScriptFile.h"
#include "core/SourceDir.h"
#include "platform/engine/Utf8.h"

namespace {
namespace fs = std::filesystem;

// Every screen a player meets: each dumps the texts it shows into `out`.
constexpr const char* kScreens[] = {"in-level", "pause", "lose", "win",    "home",
                                    "shop",     "daily", "spin", "levels", "settings"};

fs::path Folder(const std::string& name) {
  fs::path dir = fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

void WriteScript(const fs::path& dir) {
  std::string script = apptest::ScriptWithFullPaths("language-tour.json");
  for (size_t at = 0; (at = script.find("\"OUT/", at)) != std::string::npos;)
    script.replace(at, 5, "\"" + dir.string() + "/");
  std::ofstream(dir / "script.json") << script;
}

std::vector<nlohmann::json> Lines(const fs::path& file) {
  std::vector<nlohmann::json> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
  return out;
}

bool HasCjk(const std::string& s) {
  for (size_t i = 0; i < s.size();)
    if (engine::IsCjk(engine::NextCodePoint(s, i))) return true;
  return false;
}

// An English word: two letters or more; "FPS" and the one-letter units
// of countdowns (5m 09s) are no words.
bool HasEnglishWord(const std::string& s) {
  static const std::regex word("[A-Za-z]{2,}");
  for (std::sregex_iterator it(s.begin(), s.end(), word), end; it != end; ++it)
    if (it->str() != "FPS") return true;
  return false;
}

fs::path Tour(const std::string& language) {
  fs::path dir = Folder("tour_" + language);
  WriteScript(dir);
  gametest::GameRun run = gametest::RunGame("--headless --language " + language + " --script '" +
                                            (dir / "script.json").string() + "' --data-dir '" +
                                            (dir / "data").string() + "'");
  EXPECT_EQ(run.code, 0) << run.output;
  return dir;
}
}  // namespace

// The whole first session in each language: no drawn text of the other
// language on any screen, every text within its rectangle.
TEST(LanguageTour, EveryScreenSpeaksOneLanguage) {
  for (const std::string language : {"en", "zh"}) {
    fs::path dir = Tour(language);
    for (const char* screen : kScreens) {
      std::vector<nlohmann::json> lines = Lines(dir / (std::string(screen) + ".jsonl"));
      EXPECT_FALSE(lines.empty()) << language << " " << screen << " shows no text";
      for (const nlohmann::json& l : lines) {
        std::string text = l["text"];
        if (language == "en")
          EXPECT_FALSE(HasCjk(text)) << screen << ": " << l.dump();
        else
          EXPECT_FALSE(HasEnglishWord(text)) << screen << ": " << l.dump();
        EXPECT_LE(l["width"].get<double>(), l["rect"][2].get<double>() + 0.5) << l.dump();
      }
    }
  }
}

// The English tour ends choosing Chinese and then English in the settings;
// the next start, on a device in Chinese and with no language asked for,
// is in English still.
TEST(LanguageTour, TheChosenLanguageSurvivesARestart) {
  fs::path dir = Tour("en");
  std::ofstream(dir / "home.json") << R"([{"wait_for": ["PanelHome/btnPlay", 15]}, {"texts": ")" +
                                          (dir / "again.jsonl").string() + R"("}])";
  gametest::GameRun run = gametest::RunGame("--headless --script '" + (dir / "home.json").string() +
                                            "' --data-dir '" + (dir / "data").string() + "'");
  ASSERT_EQ(run.code, 0) << run.output;
  bool play = false;
  for (const nlohmann::json& l : Lines(dir / "again.jsonl")) {
    EXPECT_FALSE(HasCjk(l["text"].get<std::string>())) << l.dump();
    play = play || (l["element"] == "PanelHome/btnPlay/Label" && l["text"] == "Play");
  }
  EXPECT_TRUE(play);
}
