#include "app/Replay.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace app {

std::string ReplayKeys::Text() const {
  std::string s;
  if (left) s += 'L';
  if (right) s += 'R';
  if (jump) s += 'J';
  return s;
}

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
  auto after = std::upper_bound(steps.begin(), steps.end(), step,
                                [](long s, const Step& e) { return s < e.step; });
  return after == steps.begin() ? ReplayKeys{} : (after - 1)->keys;
}

void Replay::Record(long step, ReplayKeys keys) {
  ReplayKeys last = steps.empty() ? ReplayKeys{} : steps.back().keys;
  if (steps.empty() || !(last == keys)) steps.push_back({step, keys});
}

std::optional<Replay> Replay::FromJson(const nlohmann::json& j, std::string& error) {
  Replay r;
  if (!j.is_object() || !j.contains("level") || !j["level"].is_number_integer()) {
    error = "a replay needs an integer \"level\"";
    return std::nullopt;
  }
  r.level = j["level"].get<int>();
  r.bonus = j.value("bonus", false);
  const nlohmann::json steps = j.value("steps", nlohmann::json::array());
  for (size_t i = 0; i < steps.size(); ++i) {
    const nlohmann::json& e = steps[i];
    bool shape = e.is_array() && e.size() == 2 && e[0].is_number_integer() && e[1].is_string();
    std::optional<ReplayKeys> keys =
        shape ? ReplayKeys::Parse(e[1].get<std::string>()) : std::nullopt;
    long step = shape ? e[0].get<long>() : -1;
    if (!keys || step < 0 || (!r.steps.empty() && step <= r.steps.back().step)) {
      error = "steps[" + std::to_string(i) + "]: expected [step, \"LRJ\"] after the previous step";
      return std::nullopt;
    }
    r.steps.push_back({step, *keys});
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
  return r;
}

std::optional<Replay> Replay::Load(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = path + ": cannot be read";
    return std::nullopt;
  }
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded()) {
    error = path + ": not JSON";
    return std::nullopt;
  }
  auto r = FromJson(j, error);
  if (!r) error = path + ": " + error;
  return r;
}

nlohmann::json Replay::ToJson() const {
  nlohmann::json list = nlohmann::json::array();
  for (const Step& s : steps) list.push_back({s.step, s.keys.Text()});
  nlohmann::json j{{"level", level}, {"bonus", bonus}, {"steps", list}};
  if (hash) j["hash"] = *hash;
  return j;
}

bool Replay::Save(const std::string& path) const {
  std::ofstream out(path);
  out << ToJson().dump() << "\n";
  return static_cast<bool>(out);
}

bool Replay::StampHash(const std::string& path, const std::string& hash, std::string& error) {
  nlohmann::ordered_json j;
  {
    std::ifstream in(path);
    j = nlohmann::ordered_json::parse(in, nullptr, false);
  }
  if (j.is_discarded() || !j.is_object()) {
    error = path + ": not a replay to stamp";
    return false;
  }
  j["hash"] = hash;
  std::ofstream out(path);
  out << j.dump() << "\n";
  if (!out) error = path + ": cannot be written";
  return static_cast<bool>(out);
}

}  // namespace app
