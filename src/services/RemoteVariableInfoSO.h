#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/RemoteVariableInfo.h"

namespace services {

/// The authored table of remote variables (assets/config/remote-defaults.json):
/// every key once, with its type and default, in the order of loading, of the
/// defaults and of the refresh. Its records are updated in place at run time.
class RemoteVariableInfoSO {
 public:
  std::vector<RemoteVariableInfo>& RemoteVariableInfos() { return _remoteVariableInfos; }
  const std::vector<RemoteVariableInfo>& RemoteVariableInfos() const {
    return _remoteVariableInfos;
  }

  /// Reads and checks the asset file; null with one line per problem in
  /// `errors` ("file: _remoteVariableInfos[i] (key): field: problem") when a
  /// field is unknown or of the wrong type, a key is unknown, doubled or missing.
  static std::shared_ptr<RemoteVariableInfoSO> Load(const std::string& path,
                                                    std::vector<std::string>& errors);
  /// The same check on parsed JSON; `file` names it in the errors.
  static std::shared_ptr<RemoteVariableInfoSO> FromJson(const nlohmann::json& doc,
                                                        const std::string& file,
                                                        std::vector<std::string>& errors);

 private:
  std::vector<RemoteVariableInfo> _remoteVariableInfos;
};

}  // namespace services
