#pragma once

#include "platform/engine/Component.h"

namespace Brightfold {

/// The install tracking's object: kept across scenes when `_dontDestroy`, and
/// given its `BFAttribution` when created.
class BFServices : public engine::ComponentOf<BFServices> {
 public:
  bool _dontDestroy = true;

  /// Adds a `BFAttribution` unless the object has one already.
  void AddAttribution();

  void Awake() override;
  void Start() override;
};

}  // namespace Brightfold
