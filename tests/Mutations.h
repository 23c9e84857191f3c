#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace gametest {

/// One damaged copy of a file: what was done to it, its text and, for a
/// named case, a message its reader must give.
struct Mutation {
  std::string what;
  std::string text;
  std::string message = {};
};

/// Nesting far past what any reader may accept.
inline std::string DeeplyNested(size_t depth) {
  return std::string(depth, '[') + "0" + std::string(depth, ']');
}

/// `count` damaged copies of the JSON text `original`, the same ones for the
/// same `seed`: flipped bytes, cut-off ends, values swapped for another type,
/// extreme numbers and deep nesting put in place of a value.
inline std::vector<Mutation> Mutate(const std::string& original, unsigned seed, int count) {
  static const std::vector<std::string> kValues = {
      "null", "true", "\"x\"", "[]", "{}", "\"\"", "0", "-1", "0.5", "[[1]]", "{\"a\":{}}"};
  static const std::vector<std::string> kNumbers = {"1e999",
                                                    "-1e999",
                                                    "1e20",
                                                    "-2147483648",
                                                    "2147483647",
                                                    "2147483648",
                                                    "4294967297",
                                                    "-7",
                                                    "9223372036854775807",
                                                    "-9223372036854775808",
                                                    "18446744073709551615",
                                                    "1e-30",
                                                    "-0.0",
                                                    "123456789012345678901234"};
  std::mt19937 rng(seed);
  auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
  const nlohmann::json doc = nlohmann::json::parse(original);
  std::vector<std::string> pointers;
  const nlohmann::json flat = doc.flatten();
  for (const auto& [path, value] : flat.items()) pointers.push_back(path);
  // Containers too, so whole lists and objects get replaced.
  for (size_t i = 0, n = pointers.size(); i < n; ++i)
    if (size_t cut = pointers[i].rfind('/'); cut != std::string::npos && cut > 0)
      pointers.push_back(pointers[i].substr(0, cut));
  auto replaced = [&](const std::string& raw) {
    nlohmann::json copy = doc;
    const std::string marker = "\x01mutation\x01";
    std::string at = pointers.empty() ? "" : pointers[pick(pointers.size())];
    copy[nlohmann::json::json_pointer(at)] = marker;
    std::string text = copy.dump();
    return text.replace(text.find(nlohmann::json(marker).dump()),
                        nlohmann::json(marker).dump().size(), raw);
  };
  std::vector<Mutation> out;
  for (int i = 0; i < count; ++i) {
    Mutation m;
    switch (i % 5) {
      case 0: {
        m.text = original;
        for (size_t flips = 1 + pick(3); flips > 0; --flips)
          m.text[pick(m.text.size())] ^= static_cast<char>(1u << pick(8));
        m.what = "bytes flipped";
        break;
      }
      case 1:
        m.text = original.substr(0, pick(original.size()));
        m.what = "cut at " + std::to_string(m.text.size());
        break;
      case 2:
        m.what = "a value swapped for " + kValues[pick(kValues.size())];
        m.text = replaced(m.what.substr(m.what.rfind(' ') + 1));
        break;
      case 3:
        m.what = "a value swapped for " + kNumbers[pick(kNumbers.size())];
        m.text = replaced(m.what.substr(m.what.rfind(' ') + 1));
        break;
      default:
        m.what = "a value nested 100000 deep";
        m.text = replaced(DeeplyNested(100'000));
        break;
    }
    out.push_back(std::move(m));
  }
  return out;
}

/// The text of a shipped or test file.
inline std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

/// Fails the current test when a case runs far longer than any reader
/// should (a hang, not a speed limit).
class HangGuard {
 public:
  explicit HangGuard(std::string what) : what_(std::move(what)) {}
  ~HangGuard() {
    if (std::chrono::steady_clock::now() - start_ > std::chrono::seconds(20))
      ADD_FAILURE() << what_ << ": took over 20 s";
  }

 private:
  std::string what_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace gametest
