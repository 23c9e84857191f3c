/*
 * Switches its own object off on enable when _isNotNative and the organic state differ: false is
 * hidden for an organic user and stays for the others.
 */
#include "ads/OnOffNative.h"

#include "platform/content/TypeBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "services/AdjustManager.h"

void OnOffNative::Describe(content::TypeBuilder<OnOffNative>& t) {
  t.Field("_isNotNative", &OnOffNative::_isNotNative);
}

void OnOffNative::OnEnable() {
  bool organic = services::AdjustManager::IsUserOrganic();
  engine::Log::Debug(std::string("UserOrganic") + (organic ? "True" : "False"));
  if (_isNotNative != organic) gameObject().SetActive(false);
}
