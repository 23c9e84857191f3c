#pragma once

#include <memory>

namespace engine {

/// Read side of a scene object's life: true until the object is destroyed.
using LifeWatch = std::shared_ptr<const bool>;

/// The life of one scene object (a GameObject or a Component), shared with
/// the references that watch it. It ends when the engine destroys the object,
/// or at the latest when the object is freed. A copy is a new object with a
/// life of its own, so cloned components never share a flag. The flag is made
/// with the object, so watching it in play (a tween's target, a contact's
/// handler) allocates nothing.
class Lifetime {
 public:
  Lifetime() : alive_(std::make_shared<bool>(true)) {}
  Lifetime(const Lifetime&) : Lifetime() {}
  Lifetime& operator=(const Lifetime&) { return *this; }
  ~Lifetime() { End(); }

  /// A flag that stays true while the object lives.
  LifeWatch Watch() const { return alive_; }
  /// Marks the object destroyed; every watch reads false from now on.
  void End() { *alive_ = false; }
  bool ended() const { return !*alive_; }

 private:
  std::shared_ptr<bool> alive_;
};

}  // namespace engine
