#pragma once

#include <atomic>
#include <memory>

namespace engine {

/// A read-only view of a cancellation request; cheap to copy, safe to read on
/// any thread.
class CancellationToken {
 public:
  CancellationToken() = default;
  bool IsCancellationRequested() const { return state_ && state_->load(); }
  /// A token that can never be cancelled.
  static CancellationToken None() { return {}; }

 private:
  friend class CancellationSource;
  explicit CancellationToken(std::shared_ptr<std::atomic<bool>> s) : state_(std::move(s)) {}
  std::shared_ptr<std::atomic<bool>> state_;
};

/// Owns a cancellation request. Created, cancelled and released on the main
/// thread; its tokens may be read by workers.
class CancellationSource {
 public:
  CancellationSource() : state_(std::make_shared<std::atomic<bool>>(false)) {}
  void Cancel() { state_->store(true); }
  bool IsCancellationRequested() const { return state_->load(); }
  CancellationToken Token() const { return CancellationToken(state_); }

 private:
  std::shared_ptr<std::atomic<bool>> state_;
};

}  // namespace engine
