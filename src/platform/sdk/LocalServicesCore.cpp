/*
 * Answers dependency checks through the main queue; an empty callback is dropped without posting.
 */
#include "platform/sdk/LocalServicesCore.h"

namespace sdk {

void LocalServicesCore::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> answer) {
  if (!answer) return;
  mainQueue_.Post([answer = std::move(answer), status = answer_] { answer(status); });
}

}  // namespace sdk
