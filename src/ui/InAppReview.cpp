/*
 * Runs the platform's review flow as a coroutine in two steps: request a ticket, then launch the
 * review with it. Each step starts a callback-based call and waits frame by frame until the
 * callback marks it done; an error in either one opens the store page instead.
 */
#include "ui/InAppReview.h"

#include "platform/content/TypeBuilder.h"

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/sdk/DeviceServices.h"

namespace {
// The outcome of one review-service step, filled in by its callback.
struct Step {
  bool done = false;
  std::string error;
  int ticket = 0;
};
}  // namespace

void InAppReview::Awake() {
  Instance.Set(this);
}

void InAppReview::StartRequestReview() {
  StartCoroutine(RequestReview(), "RequestReview");
}

void InAppReview::OpenStorePage() {
  sdk::DeviceOs& os = sdk::DeviceServices::Of(engine::Engine::Current()).os();
  os.OpenUrl(kStorePrefix + os.ApplicationId());
}

engine::Routine InAppReview::RequestReview() {
  reviewManager = &sdk::DeviceServices::Of(engine::Engine::Current()).review();
  // Shared between the coroutine and the callback, so the callback still has somewhere to write if
  // the coroutine ends first.
  auto request = std::make_shared<Step>();
  reviewManager->RequestReviewFlow([request](const std::string& error, int ticket) {
    *request = {true, error, ticket};
  });
  while (!request->done) co_await engine::NextFrame();
  if (!request->error.empty()) {
    OpenStorePage();
    co_return;
  }
  playReviewInfo = request->ticket;
  auto launch = std::make_shared<Step>();
  reviewManager->LaunchReviewFlow(*playReviewInfo, [launch](const std::string& error) {
    launch->done = true;
    launch->error = error;
  });
  while (!launch->done) co_await engine::NextFrame();
  // The ticket is dropped after the launch whether it succeeded or not.
  playReviewInfo.reset();
  if (!launch->error.empty()) OpenStorePage();
}

void InAppReview::Describe(content::TypeBuilder<InAppReview>&) {}
