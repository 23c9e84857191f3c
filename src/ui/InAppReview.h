#pragma once

#include <optional>

#include "platform/content/Registered.h"
#include "platform/engine/InstanceSlot.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace sdk {
class ReviewService;
}

/// Asks the platform for an in-app review, falling back to the store page
/// when the review flow cannot be requested or launched.
class InAppReview : public content::Registered<InAppReview> {
 public:
  static void Describe(content::TypeBuilder<InAppReview>& t);
  static inline engine::InstanceSlot<InAppReview> Instance;
  static constexpr const char* kStorePrefix = "market://details?id=";

  sdk::ReviewService* reviewManager = nullptr;
  /// The review ticket between the request and the launch.
  std::optional<int> playReviewInfo;

  void StartRequestReview();
  engine::Routine RequestReview();

  void Awake() override;

 private:
  static void OpenStorePage();
};
