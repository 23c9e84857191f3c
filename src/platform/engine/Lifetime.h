#pragma once

#include <memory>

namespace engine {

/// Read side of a scene object's life: true until the object is destroyed.
using LifeWatch = std::shared_ptr<const bool>;

/// The life of one scene object (a GameObject or a Component), shared with
/// the references that watch it. It ends when the engine destroys the object,
/// or at the latest when the object is freed. A copy is a new object with a
/// life of its own, so cloned components never share a flag.
class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime&) {}
  Lifetime& operator=(const Lifetime&) { return *this; }
  ~Lifetime() { End(); }

  /// A flag that stays true while the object lives.
  LifeWatch Watch() const {
    if (!alive_) alive_ = std::make_shared<bool>(!ended_);
    return alive_;
  }
  /// Marks the object destroyed; every watch reads false from now on.
  void End() {
    ended_ = true;
    if (alive_) *alive_ = false;
  }
  bool ended() const { return ended_; }

 private:
  mutable std::shared_ptr<bool> alive_;
  bool ended_ = false;
};

}  // namespace engine
