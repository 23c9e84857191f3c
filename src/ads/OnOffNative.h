#pragma once

#include "platform/content/Registered.h"

/// Hides native-ad objects from organic users, and their non-native
/// replacements (`_isNotNative`) from everybody else.
class OnOffNative : public content::Registered<OnOffNative> {
 public:
  static void Describe(content::TypeBuilder<OnOffNative>& t);
  void OnEnable() override;

  bool _isNotNative = false;
};
