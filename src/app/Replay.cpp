/*
 * Keeps a run as a sparse list of key changes and moves it between memory and JSON. Load reads a
 * file, FromText parses it and FromJson checks the fields, with failures passed up through
 * `error`. The list must stay in rising step order, because KeysAt searches it by halves;
 * recording therefore only appends or amends the last entry. Stamp works on the file's JSON
 * directly and builds no Replay.
 */
#include "app/Replay.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>

#include "platform/engine/JsonText.h"

namespace app {

// No keys held gives an empty string, which Parse reads back as no keys.
std::string ReplayKeys::Text() const {
  std::string s;
  if (left) s += 'L';
  if (right) s += 'R';
  if (jump) s += 'J';
  return s;
}

// Order and repeats do not matter, so "JRR" equals "RJ"; lower case is refused.
std::optional<ReplayKeys> ReplayKeys::Parse(const std::string& text) {
  ReplayKeys k;
  for (char c : text) {
    if (c == 'L')
      k.left = true;
    else if (c == 'R')
      k.right = true;
    else if (c == 'J')
      k.jump = true;
    else
      return std::nullopt;
  }
  return k;
}

ReplayKeys Replay::KeysAt(long step) const {
  // Finds the first entry later than `step`; the one before it is in force. With entries at 0 and
  // 120, step 119 gets the first and step 120 the second. Before the first entry no key is held.
  auto after = std::upper_bound(steps.begin(), steps.end(), step,
                                [](long s, const Step& e) { return s < e.step; });
  return after == steps.begin() ? ReplayKeys{} : (after - 1)->keys;
}

void Replay::Record(long step, ReplayKeys keys) {
  // The first call adds an entry even when no key is down.
  ReplayKeys last = steps.empty() ? ReplayKeys{} : steps.back().keys;
  if (steps.empty() || !(last == keys)) steps.push_back({step, keys});
}

namespace {
// Whole numbers from 0 up to `highest`; a float, a negative or a larger number is not one.
std::optional<int64_t> Count(const nlohmann::json& v, int64_t highest) {
  // Compared as unsigned before the conversion, so a value beyond int64_t cannot turn negative and
  // slip under the limit.
  if (v.is_number_unsigned())
    return v.get<uint64_t>() <= static_cast<uint64_t>(highest) ? std::optional(v.get<int64_t>())
                                                               : std::nullopt;
  return v.is_number_integer() && v.get<int64_t>() >= 0 && v.get<int64_t>() <= highest
             ? std::optional(v.get<int64_t>())
             : std::nullopt;
}

std::string Shown(const nlohmann::json& v) {
  constexpr size_t kMax = 40;
  // The replace handler swaps invalid UTF-8 for a substitute character; the default handler would
  // throw while an error message is being built.
  std::string text = v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return text.size() > kMax ? text.substr(0, kMax) + "..." : text;
}
}  // namespace

void Replay::RecordJump(long step) {
  // Keeps the directions in force and adds jump. With "R" held since 0, a jump on 120 appends
  // [120,"RJ"], and the next Record, with jump up, appends [121,"R"]. An entry already on this
  // step is amended, since FromJson refuses two entries with the same step.
  ReplayKeys keys = KeysAt(step);
  keys.jump = true;
  if (!steps.empty() && steps.back().step == step)
    steps.back().keys = keys;
  else
    steps.push_back({step, keys});
}

std::optional<Replay> Replay::FromJson(const nlohmann::json& j, std::string& error) {
  Replay r;
  if (!j.is_object()) {
    error = "a replay is an object with \"level\" and \"steps\"";
    return std::nullopt;
  }
  // The level is required, and the limit makes it fit the int it is cast to below.
  std::optional<int64_t> level =
      j.contains("level") ? Count(j["level"], std::numeric_limits<int32_t>::max()) : std::nullopt;
  if (!level) {
    error = "\"level\": expected a map position of 0 or more" +
            (j.contains("level") ? ", got " + Shown(j["level"]) : std::string());
    return std::nullopt;
  }
  r.level = static_cast<int>(*level);
  if (j.contains("bonus") && !j["bonus"].is_boolean()) {
    error = "\"bonus\": expected true or false, got " + Shown(j["bonus"]);
    return std::nullopt;
  }
  r.bonus = j.contains("bonus") && j["bonus"].get<bool>();
  if (j.contains("steps") && !j["steps"].is_array()) {
    error = "\"steps\": expected a list of [step, \"LRJ\"], got " + Shown(j["steps"]);
    return std::nullopt;
  }
  // A missing list counts as empty. The conditional yields a temporary, which this reference keeps
  // alive.
  const nlohmann::json& steps = j.contains("steps") ? j["steps"] : nlohmann::json::array();
  for (size_t i = 0; i < steps.size(); ++i) {
    const nlohmann::json& e = steps[i];
    // Each test guards the next: the items are read only from a pair whose second is a string, and
    // `keys` is set only when `step` is, so *step is valid below.
    bool shape = e.is_array() && e.size() == 2 && e[1].is_string();
    std::optional<int64_t> step =
        shape ? Count(e[0], std::numeric_limits<long>::max()) : std::nullopt;
    std::optional<ReplayKeys> keys =
        step ? ReplayKeys::Parse(e[1].get<std::string>()) : std::nullopt;
    if (!keys || (!r.steps.empty() && *step <= r.steps.back().step)) {
      error = "steps[" + std::to_string(i) +
              "]: expected [step, \"LRJ\"] after the previous step, got " + Shown(e);
      return std::nullopt;
    }
    r.steps.push_back({static_cast<long>(*step), *keys});
  }
  if (j.contains("hash")) {
    const nlohmann::json& h = j["hash"];
    bool hex = h.is_string() && h.get<std::string>().size() == 16 &&
               h.get<std::string>().find_first_not_of("0123456789abcdef") == std::string::npos;
    if (!hex) {
      error = "\"hash\" must be 16 lowercase hex digits";
      return std::nullopt;
    }
    r.hash = h.get<std::string>();
  }
  if (j.contains("seconds")) {
    const nlohmann::json& t = j["seconds"];
    if (!t.is_number() || !std::isfinite(t.get<double>()) || t.get<double>() <= 0) {
      error = "\"seconds\": expected the run's length, a positive number, got " + Shown(t);
      return std::nullopt;
    }
    r.seconds = t.get<double>();
  }
  return r;
}

std::optional<Replay> Replay::FromText(const std::string& text, std::string& error) {
  // ParseJsonText's message is passed on as it is.
  std::optional<nlohmann::json> j = engine::ParseJsonText(text, error);
  return j ? FromJson(*j, error) : std::nullopt;
}

std::optional<Replay> Replay::Load(const std::string& path, std::string& error) {
  std::optional<std::string> text = engine::ReadRegularFile(path, error);
  std::optional<Replay> r = text ? FromText(*text, error) : std::nullopt;
  if (!r) error = path + ": " + error;
  return r;
}

nlohmann::json Replay::ToJson() const {
  nlohmann::json list = nlohmann::json::array();
  for (const Step& s : steps) list.push_back({s.step, s.keys.Text()});
  nlohmann::json j{{"level", level}, {"bonus", bonus}, {"steps", list}};
  // Left out when unset rather than written as null, which FromJson would refuse.
  if (hash) j["hash"] = *hash;
  if (seconds) j["seconds"] = *seconds;
  return j;
}

bool Replay::Save(const std::string& path) const {
  std::ofstream out(path);
  out << ToJson().dump() << "\n";
  return static_cast<bool>(out);
}

bool Replay::Stamp(const std::string& path, const std::string& hash, double seconds,
                   std::string& error) {
  // The ordered type keeps the file's keys in their order, and keys that Replay does not know
  // survive too.
  nlohmann::ordered_json j;
  {
    std::ifstream in(path);
    // With exceptions off, bad JSON comes back as a discarded value. The block closes the reader
    // before the same path is opened for writing.
    j = nlohmann::ordered_json::parse(in, nullptr, false);
  }
  // Tested before the output is opened, because opening truncates the file.
  if (j.is_discarded() || !j.is_object()) {
    error = path + ": not a replay to stamp";
    return false;
  }
  j["hash"] = hash;
  j["seconds"] = seconds;
  std::ofstream out(path);
  out << j.dump() << "\n";
  if (!out) error = path + ": cannot be written";
  return static_cast<bool>(out);
}

}  // namespace app
