#pragma once

#include "platform/content/Registered.h"

/// A pulsing decoration: it stretches to eight times its height over five
/// seconds and back, for ever.
class T : public content::Registered<T> {
 public:
  static void Describe(content::TypeBuilder<T>& t);

  void Start() override;
};
