#include "platform/ui/PointerRouter.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiSystem.h"

namespace ui {
namespace {
using engine::Component;
using engine::GameObject;
using engine::Vec2;
using Phase = engine::PointerEvent::Phase;

// Events go only to handlers still active and enabled, as at the press.
PointerHandler* AsHandler(Component* c) {
  return c && c->isActiveAndEnabled() ? dynamic_cast<PointerHandler*>(c) : nullptr;
}

// The nearest enabled handler of the wanted kind, from `o` upwards.
Component* Bubble(GameObject* o, bool drag) {
  for (; o; o = o->parentObject()) {
    for (const auto& c : o->components()) {
      auto* h = dynamic_cast<PointerHandler*>(c.get());
      if (h && c->isActiveAndEnabled() && (drag ? h->TakesDrag() : h->TakesPress())) return c.get();
    }
  }
  return nullptr;
}
}  // namespace

PointerRouter::State* PointerRouter::Find(int id) {
  auto it = std::find_if(states_.begin(), states_.end(), [id](auto& s) { return s.id == id; });
  return it == states_.end() ? nullptr : &*it;
}

Component* PointerRouter::HandlerAt(Vec2 p, bool drag) const {
  Graphic* hit = ui_.Raycast(p);
  if (!hit || !CanvasGroup::AllowsInteraction(hit->gameObject())) return nullptr;
  return Bubble(&hit->gameObject(), drag);
}

PointerEventData PointerRouter::Data(const State& s, Vec2 p) const {
  return {s.id, p, s.pressPosition, p - s.last};
}

void PointerRouter::Handle(const engine::PointerEvent& e) {
  State* s = Find(e.pointerId);
  if (e.phase == Phase::Down) {
    // A down without the previous up (a lost event) ends the old press first.
    if (s) Up(*s, s->last);
    return Down(e);
  }
  if (!s) return;
  if (e.phase == Phase::Move) return Move(*s, e.position);
  Up(*s, e.position);
}

void PointerRouter::Down(const engine::PointerEvent& e) {
  State s;
  s.id = e.pointerId;
  s.pressPosition = s.last = e.position;
  s.press = HandlerAt(e.position, false);
  s.drag = HandlerAt(e.position, true);
  states_.push_back(s);
  if (PointerHandler* h = AsHandler(s.press.get())) h->OnPointerDown(Data(s, e.position));
}

void PointerRouter::Move(State& s, Vec2 p) {
  // Handlers may release pointers, so the state is looked up again after each call.
  int id = s.id;
  if (!s.dragging && s.drag && Vec2::Distance(p, s.pressPosition) > kDragThreshold) {
    s.dragging = true;
    s.eligibleForClick = false;
    if (PointerHandler* h = AsHandler(s.drag.get())) h->OnBeginDrag(Data(s, p));
  }
  State* now = Find(id);
  if (now && now->dragging)
    if (PointerHandler* h = AsHandler(now->drag.get())) h->OnDrag(Data(*now, p));
  if ((now = Find(id))) now->last = p;
}

void PointerRouter::Up(State& s, Vec2 p, bool cancelled) {
  State done = s;
  std::erase_if(states_, [id = s.id](auto& st) { return st.id == id; });
  PointerEventData data = Data(done, p);
  if (PointerHandler* h = AsHandler(done.press.get())) {
    h->OnPointerUp(data);
    if (!cancelled && done.eligibleForClick && HandlerAt(p, false) == done.press)
      h->OnPointerClick(data);
  }
  if (done.dragging)
    if (PointerHandler* h = AsHandler(done.drag.get())) h->OnEndDrag(data);
}

bool PointerRouter::Reaches(const Component& handler, Vec2 at) const {
  return HandlerAt(at, false) == &handler;
}

bool PointerRouter::TapOnly(Component& handler, Vec2 at) {
  engine::Ref<Component> target = &handler;
  auto reached = [&] { return target && Reaches(*target, at); };
  if (!reached()) return false;
  PointerEventData data{kKeyPointer, at, at, {}};
  // As for a finger: each step goes only to a handler still active, and the
  // click only when the release is still over it.
  if (PointerHandler* h = AsHandler(target.get())) h->OnPointerDown(data);
  if (PointerHandler* h = AsHandler(target.get())) {
    h->OnPointerUp(data);
    if (reached()) h->OnPointerClick(data);
  }
  return true;
}

void PointerRouter::ReleaseAll() {
  while (!states_.empty()) Up(states_.front(), states_.front().last, true);
}

}  // namespace ui
