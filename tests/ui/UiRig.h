#pragma once

#include <string>

#include "audio/SoundManager.h"
#include "core/DataManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Haptics.h"
#include "platform/engine/EngineFixture.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputDispatcher.h"
#include "platform/ui/RectTransform.h"

namespace uitest {

/// A game scene for screen tests: the record, a sound manager with two
/// voices, and a canvas root with the input dispatcher, on a virtual clock.
struct UiRig {
  UiRig() {
    store::SaveStore::OpenInMemory();
    w.engine.CreateObject("DataManager")->AddComponent<DataManager>();
    engine::GameObject* host = w.engine.CreateObject("SoundManager");
    sounds = host->AddComponent<SoundManager>();
    for (int i = 0; i < 2; ++i)
      sounds->sfx_Pool.push_back(host->CreateChild("sfx")->AddComponent<audio::AudioSource>());
    sounds->sfx_btnNormal = &click;
  }
  ~UiRig() { store::SaveStore::CloseCurrent(); }

  /// A canvas root (with a dispatcher) not yet in the world, to fill first.
  std::unique_ptr<engine::GameObject> NewRoot() {
    auto root = std::make_unique<engine::GameObject>("UIRoot");
    ui::Canvas::AddTo(*root);
    root->AddComponent<ui::InputDispatcher>();
    return root;
  }
  /// A child element of `size` centred at canvas point `center` (parent at the canvas).
  static engine::GameObject* Element(engine::GameObject& parent, const std::string& name,
                                     engine::Vec2 center, engine::Vec2 size = {100, 100}) {
    engine::GameObject* o = parent.CreateChild(name);
    auto* rt = o->AddComponent<ui::RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->sizeDelta = size;
    o->AddComponent<ui::Image>();
    rt->SetAnchoredPosition(center);
    return o;
  }

  void Pointer(int id, engine::PointerEvent::Phase phase, engine::Vec2 at) {
    w.engine.input().PushPointer({id, phase, at});
  }
  /// Press (and release) with pointer `id`, each followed by a frame.
  void Press(engine::Vec2 at, int id = 1) {
    Pointer(id, engine::PointerEvent::Phase::Down, at);
    w.Frame();
  }
  void Release(engine::Vec2 at, int id = 1) {
    Pointer(id, engine::PointerEvent::Phase::Up, at);
    w.Frame();
  }
  void Tap(engine::Vec2 at, int id = 1) {
    Press(at, id);
    Release(at, id);
  }

  int Vibrations() { return w.engine.System<audio::Haptics>().PlayedCount(); }
  /// Click sounds started so far (voices that took the click clip).
  int ClickSounds() const {
    int n = 0;
    for (audio::AudioSource* v : sounds->sfx_Pool) n += v->isPlaying() && v->clip() == &click;
    return n;
  }

  // Before the engine, which may still touch it while shutting down.
  audio::AudioClip click{"click", {}, 5.0};
  enginetest::VirtualEngine w;
  SoundManager* sounds = nullptr;
};

}  // namespace uitest
