/*
 * Hands the replay of the last ended run to the host as JSON text when the result screen asks, and
 * offers sharing only while this component lives.
 */
#include "app/RunShare.h"

#include <nlohmann/json.hpp>

#include "app/RunRecorder.h"
#include "platform/engine/Log.h"
#include "platform/host/Host.h"
#include "ui/PanelWinLose.h"

namespace app {

void RunShare::Awake() {
  PanelWinLose::CanShare = host::CanShareRuns();
  PanelWinLose::ShareAsked.Subscribe(this, [this] { Share(); });
}

void RunShare::OnDestroy() {
  PanelWinLose::ShareAsked.Unsubscribe(this);
  PanelWinLose::CanShare = false;
}

void RunShare::Share() {
  const std::optional<Replay>* run = recorder ? &recorder->lastRun() : nullptr;
  // The pointer is null without a recorder, and the optional is empty until a first run ends.
  if (!run || !*run) return engine::Log::Warning("Share: no run has ended to pass on");
  host::ShareRun((*run)->ToJson().dump());
}

}  // namespace app
