#include "tracking/BFAttribution.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/ComponentType.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectRef.h"
#include "tracking/BFFirebase.h"
#include "tracking/BFTracking.h"

namespace Brightfold {

void BFAttribution::Awake() {
  instance.Set(this);
  if (_autoTracking)
    BFFirebase::OnFirebaseInitialized.Subscribe(this, [this] { TrackingAttribution({}); });
}

net::HttpRequests& BFAttribution::requests() {
  if (!requests_.made)
    requests_.made = std::make_unique<net::HttpRequests>(gameObject().engine()->mainQueue());
  return *requests_.made;
}

void BFAttribution::OnApplicationQuit() {
  BFTracking::FinishPending(requests());
}

void BFAttribution::OnDestroy() {
  BFTracking::FinishPending(requests());
  BFFirebase::OnFirebaseInitialized.Unsubscribe(this);
}

void BFAttribution::TrackingAttribution(const std::string& firebaseAppInstanceId) {
  if (BFTracking::settings.endpoint.empty()) {
    engine::Log::Debug("BF Tracking: no tracking endpoint configured, nothing is reported");
    return;
  }
  if (BFTracking::IsFirstOpenPending()) {
    StartCoroutine(BFTracking::AppOpen(1.0, firebaseAppInstanceId), "AppOpen");
    // Cleared as soon as the coroutine is started, without waiting for its result.
    BFTracking::ClearFirstOpen();
  }
  if (BFTracking::IsTrackedMMP()) return;
  Attribution::BFMMP* adapter = initCurrentMMP();
  if (!adapter) return;
  // The answer may come after this component is gone, so the callback holds an object handle and
  // looks the component up again.
  engine::ObjectRef self(&gameObject());
  adapter->CheckAndGetAttributionID([self, firebaseAppInstanceId](const std::string& id) {
    engine::GameObject* object = self.get();
    BFAttribution* attribution = object ? object->GetComponent<BFAttribution>() : nullptr;
    if (attribution && !id.empty())
      attribution->StartCoroutine(BFTracking::TrackMMP(id, firebaseAppInstanceId), "TrackMMP");
  });
}

Attribution::BFMMP* BFAttribution::initCurrentMMP() {
  // A name that is not registered, or whose component is not a `BFMMP`, passes the turn to the
  // next.
  for (const char* name : kAdapterNames) {
    const content::ComponentType* type = content::ComponentRegistry::Global().Find(name);
    if (!type) continue;
    auto* adapter = dynamic_cast<Attribution::BFMMP*>(gameObject().AddComponent(type->Create()));
    if (!adapter) continue;
    engine::Log::Debug(
        std::string("BFSDK - BFAttribution InitWithAdapter init successfully with ") + name);
    return adapter;
  }
  return nullptr;
}

}  // namespace Brightfold
