/*
 * Owns the object trees and systems of a running game and drives them frame by frame through Tick.
 * New trees enter through AddToWorld, and enabled components join the running, hook and start
 * lists that the frame passes walk. Destroy only marks and queues; ProcessDestroys later runs the
 * destroy hooks and frees the memory. Hooks may therefore enable, disable or destroy things in the
 * middle of a pass: slots in the running and hook lists are set to null and removed later, so
 * positions do not shift.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/engine/CloneMap.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeName.h"

namespace engine {
namespace {
// Each engine remembers the one before it in previous_ and restores it when destroyed, so nested
// engines must end in reverse order of creation.
Engine* g_current = nullptr;
// Float slack so 1/60 s frames make exactly five steps every six frames.
constexpr double kStepSlack = 1e-9;
}  // namespace

Engine::Engine(Clock& clock, DateTimeSource& dateTime, const SystemList& systems)
    : clock_(clock), dateTime_(dateTime), lastFrameReal_(clock.Now()), previous_(g_current) {
  // Set before the systems are made, so their constructors can already use Current.
  g_current = this;
  // One by one, so a system may look up those listed before it.
  systems_.reserve(systems.size());
  for (const SystemEntry& entry : systems) systems_.emplace_back(entry.type, entry.make(*this));
}

Engine::~Engine() {
  g_current = this;
  // Repeats because a destroy hook may create new objects, which land in one of these lists.
  while (!roots_.empty() || !staged_.empty()) {
    for (auto& r : roots_) Destroy(r.get());
    for (auto& r : staged_) Destroy(r.get());
    ProcessDestroys();
  }
  // The timer stops before the last drain, so results it has already posted are handled while the
  // systems still exist.
  timer_.Stop();
  queue_.Drain();
  systems_.clear();
  g_current = previous_;
}

Engine& Engine::Current() {
  assert(g_current && "no engine is running");
  return *g_current;
}

Engine* Engine::CurrentOrNull() {
  return g_current;
}

void Engine::MissingSystem(const std::type_info& type) {
  throw std::logic_error(fmt::format("the engine has no {} in its system list", TypeName(type)));
}

// --- objects -------------------------------------------------------------

void Engine::Adopt(GameObject& tree, Engine* engine) {
  tree.engine_ = engine;
  for (auto& child : tree.children_) Adopt(*child, engine);
}

GameObject* Engine::CreateObject(std::string name, Transform* parent) {
  if (parent) return parent->gameObject().CreateChild(std::move(name));
  return AddToWorld(std::make_unique<GameObject>(std::move(name)));
}

GameObject* Engine::AddToWorld(std::unique_ptr<GameObject> tree, Transform* parent) {
  // Hooks can run from RefreshActive, so the tree is first tied to its engine and placed in its
  // list.
  GameObject::HierarchyChanged();
  GameObject* raw = tree.get();
  Adopt(*raw, this);
  if (parent) {
    GameObject& p = parent->gameObject();
    raw->transform_.parent_ = parent;
    raw->transform_.aboveOf_ = nullptr;
    raw->transform_.Touch();
    // A child is listed twice, here by a plain Transform pointer and below by the pointer that
    // owns it. The two lists must change together, as they do in DetachAndFree.
    parent->children_.push_back(&raw->transform_);
    p.children_.push_back(std::move(tree));
    raw->RefreshActive(p.activeInHierarchy());
    return raw;
  }
  // A staged root waits in staged_ until ActivateStaged moves it to roots_; Find does not see it
  // before then.
  raw->staged_ = staging_;
  (staging_ ? staged_ : roots_).push_back(std::move(tree));
  raw->RefreshActive(true);
  return raw;
}

// Copies one object and, by recursion, its children, recording each pair in `map`. Anything
// already marked for destruction is left out. References in the copied components still point into
// the source tree until Clone remaps them.
std::unique_ptr<GameObject> Engine::CloneTree(const GameObject& src, CloneMap& map) {
  auto copy = std::make_unique<GameObject>(src.name_);
  copy->tag_ = src.tag_;
  copy->layer_ = src.layer_;
  copy->activeSelf_ = src.activeSelf_;
  copy->transform_.localPosition_ = src.transform_.localPosition_;
  copy->transform_.localRotation_ = src.transform_.localRotation_;
  copy->transform_.localScale_ = src.transform_.localScale_;
  copy->transform_.Touch();
  map.Add(&src, copy.get());
  map.Add(&src.transform_, &copy->transform_);
  for (const auto& c : src.components_) {
    if (c->destroyPending_) continue;
    std::unique_ptr<Component> cc = c->Clone();
    cc->gameObject_ = copy.get();
    map.Add(c.get(), cc.get());
    copy->components_.push_back(std::move(cc));
  }
  for (const Transform* ch : src.transform_.children_) {
    if (ch->owner_.destroyPending_) continue;
    std::unique_ptr<GameObject> child = CloneTree(ch->owner_, map);
    child->transform_.parent_ = &copy->transform_;
    child->transform_.Touch();
    copy->transform_.children_.push_back(&child->transform_);
    copy->children_.push_back(std::move(child));
  }
  return copy;
}

std::unique_ptr<GameObject> Engine::Clone(const GameObject& original) {
  CloneMap map;
  std::unique_ptr<GameObject> copy = CloneTree(original, map);
  std::vector<Component*> all;
  copy->GetComponentsInChildren(all, true);
  // Runs only once the whole tree is copied, because a component may refer to an object that is
  // cloned after it and would not yet be in the map.
  for (Component* c : all) c->RemapReferences(map);
  return copy;
}

GameObject* Engine::Instantiate(const GameObject& original, Transform* parent) {
  return AddToWorld(Clone(original), parent);
}

void Engine::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // The mark goes on the root because DestroyScene looks at nothing but roots.
  Transform& root = object->transform().root();
  root.gameObject().persistent_ = true;
}

GameObject* Engine::Find(std::string_view name) const {
  std::vector<const GameObject*> stack;
  // Pushing in reverse makes the stack pop in list order: for roots A and B, A and everything
  // below it are searched before B.
  for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
  while (!stack.empty()) {
    const GameObject* o = stack.back();
    stack.pop_back();
    // Skipping an inactive object also skips its subtree, since its children are never pushed.
    if (!o->activeInHierarchy_) continue;
    if (o->name_ == name) return const_cast<GameObject*>(o);
    auto& ch = o->transform_.children_;
    for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(&(*it)->owner_);
  }
  return nullptr;
}

// --- enable / disable ----------------------------------------------------

void Engine::Enable(Component& c) {
  static_assert((1 << kHookCount) <= Component::kQuietCollisionStay,
                "the frame hooks' quiet bits run into the contact hooks'");
  // Set before OnEnable runs, so a component that disables itself inside that hook goes through
  // Disable properly.
  c.running_ = true;
  running_.push_back(&c);
  // A component whose base hook has already run carries a quiet bit and is not listed for that
  // hook again when re-enabled.
  for (int h = 0; h < kHookCount; ++h)
    if (!(c.quiet_ & (1 << h))) hooked_[h].list.push_back(&c);
  // The queue flag stops a component that is disabled and enabled again before its first frame
  // from being queued twice.
  if (!c.started_ && !c.inStartQueue_) {
    c.inStartQueue_ = true;
    startQueue_.push_back(&c);
  }
  c.OnEnable();
}

void Engine::Disable(Component& c) {
  c.running_ = false;
  // The slot is nulled, not erased, because this may run inside a pass that walks the list by
  // index, and erasing would make the pass skip the next component.
  auto it = std::find(running_.begin(), running_.end(), &c);
  if (it != running_.end()) {
    *it = nullptr;
    runningDirty_ = true;
  }
  for (HookList& h : hooked_) {
    auto at = std::find(h.list.begin(), h.list.end(), &c);
    if (at == h.list.end()) continue;
    *at = nullptr;
    h.dirty = true;
  }
  c.OnDisable();
}

// --- destruction ---------------------------------------------------------

void Engine::Destroy(GameObject* object) {
  // The whole subtree is marked at once, so the frame passes skip it from now on and a second call
  // on any part of it does nothing.
  if (!object || object->destroyPending_) return;
  std::vector<GameObject*> stack{object};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->destroyPending_ = true;
    for (auto& ch : o->children_) stack.push_back(ch.get());
  }
  if (object->engine_ == this || !object->engine_) pendingObjects_.push_back(object);
}

void Engine::Destroy(Component* component) {
  if (!component || component->destroyPending_) return;
  component->destroyPending_ = true;
  pendingComponents_.push_back(component);
}

void Engine::NotifyDestroyed(GameObject& object) {
  for (auto& [type, sys] : systems_) sys->OnObjectDestroyed(object);
}

void Engine::DestroyComponentNow(Component& c) {
  // Routines are stopped again at the end because OnDisable or OnDestroy may start new ones.
  routines_.StopAllOf(&c);
  if (c.running_) Disable(c);
  if (c.awoken_) c.OnDestroy();
  routines_.StopAllOf(&c);
}

void Engine::EndLives(GameObject& object) {
  object.lifetime_.End();
  for (auto& c : object.components_) c->lifetime_.End();
}

void Engine::DestroyNow(GameObject& object) {
  // Disable hooks for the subtree first, then destroy hooks, then free.
  if (object.activeInHierarchy_) {
    // Turning the top object off makes RefreshActive switch off everything below it while the
    // whole subtree still exists.
    object.activeSelf_ = false;
    GameObject* parent = object.parentObject();
    object.RefreshActive(parent ? parent->activeInHierarchy_ : true);
  }
  std::vector<GameObject*> order{&object};
  // The list grows while it is read, which puts parents before their children. Each later stage
  // finishes for the whole list before the next begins, so a destroy hook can still reach the
  // other objects of the subtree.
  for (size_t i = 0; i < order.size(); ++i)
    for (Transform* ch : order[i]->transform_.children_) order.push_back(&ch->owner_);
  for (GameObject* o : order) {
    for (size_t i = 0; i < o->components_.size(); ++i) DestroyComponentNow(*o->components_[i]);
  }
  for (GameObject* o : order) NotifyDestroyed(*o);
  for (GameObject* o : order) EndLives(*o);
  for (GameObject* o : order) {
    // A freed component left in the queue would be a dangling pointer for RunStarts.
    std::erase_if(startQueue_, [o](Component* c) { return c && &c->gameObject() == o; });
  }
  DetachAndFree(object);
}

void Engine::DetachAndFree(GameObject& object) {
  GameObject::HierarchyChanged();
  auto drop = [&](std::vector<std::unique_ptr<GameObject>>& from) {
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == &object; });
    if (it == from.end()) return false;
    // Ownership moves out before the slot is erased, so the object is destroyed at the end of this
    // scope, when the list is whole again.
    std::unique_ptr<GameObject> doomed = std::move(*it);
    from.erase(it);
    return true;
  };
  if (Transform* p = object.transform_.parent_) {
    std::erase(p->children_, &object.transform_);
    drop(p->owner_.children_);
    return;
  }
  if (!drop(roots_)) drop(staged_);
}

void Engine::ProcessDestroys() {
  // Destroy hooks may destroy more objects, so this repeats until nothing is pending.
  while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
    std::vector<Component*> comps;
    // Swapping gives Destroy calls made by the hooks a fresh list to add to while this one is
    // walked.
    comps.swap(pendingComponents_);
    for (Component* c : comps) {
      if (c->gameObject_->destroyPending_) continue;  // goes with its object
      DestroyComponentNow(*c);
      c->lifetime_.End();
      std::erase(startQueue_, c);
      auto& list = c->gameObject_->components_;
      std::erase_if(list, [c](auto& p) { return p.get() == c; });
      GameObject::HierarchyChanged();
    }
    std::vector<GameObject*> objs;
    objs.swap(pendingObjects_);
    // Only the top of each doomed subtree is freed explicitly.
    std::vector<GameObject*> tops;
    for (GameObject* o : objs) {
      GameObject* parent = o->parentObject();
      // When a child and then its parent are destroyed, both are queued, but freeing the parent
      // already frees the child. Checking the direct parent is enough because Destroy marks every
      // level.
      if (!parent || !parent->destroyPending_) tops.push_back(o);
    }
    for (GameObject* o : tops) DestroyNow(*o);
  }
  if (runningDirty_) {
    std::erase(running_, nullptr);
    runningDirty_ = false;
  }
  for (HookList& h : hooked_) {
    if (!h.dirty) continue;
    std::erase(h.list, nullptr);
    h.dirty = false;
  }
}

// --- the frame -------------------------------------------------------------

void Engine::RunStarts() {
  // Two lists that trade places keep their room, so a component enabled
  // mid-run (a trap set off) is started without allocating.
  while (!startQueue_.empty()) {
    // A component enabled by a Start hook goes into the other list and is started by the next
    // round of this same call.
    startBatch_.swap(startQueue_);
    for (Component* c : startBatch_) {
      // Cleared before the skips below, so a component that is disabled now can be queued again by
      // Enable.
      c->inStartQueue_ = false;
      if (c->started_ || c->destroyPending_) continue;
      if (!c->running_) {
        // Disabled before its first frame: start when it runs again.
        continue;
      }
      // Set before the call, so a component switched off and on inside its own Start is not queued
      // for a second one.
      c->started_ = true;
      c->Start();
    }
    startBatch_.clear();
  }
}

template <class F>
void Engine::ForRunning(F&& hook) {
  // The count is taken first, so components enabled during the pass are not visited, and indexing
  // stays valid if the list reallocates.
  size_t count = running_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = running_[i];
    if (c && c->started_ && !c->destroyPending_ && !c->gameObject_->destroyPending_) hook(*c);
  }
}

template <class F>
void Engine::ForHook(Hook hook, F&& call) {
  HookList& h = hooked_[hook];
  size_t count = h.list.size();  // those enabled meanwhile wait for the next pass
  for (size_t i = 0; i < count; ++i) {
    Component* c = h.list[i];
    if (!c) continue;
    // The base version of a hook sets this bit when called, so a component without the hook costs
    // one empty call and is dropped on the next pass.
    if (c->quiet_ & (1 << hook)) {
      h.list[i] = nullptr;
      h.dirty = true;
    } else if (c->started_ && !c->destroyPending_ && !c->gameObject_->destroyPending_) {
      call(*c);
    }
  }
}

void Engine::FixedSteps() {
  time_.accumulator += time_.deltaTime;
  // With a step of 0.02 s, a frame of 0.05 s runs two steps and carries 0.01 s over to the next
  // frame.
  while (time_.accumulator + kStepSlack >= TimeState::kFixedStep) {
    time_.accumulator -= TimeState::kFixedStep;
    time_.inFixedStep = true;
    time_.fixedTime += TimeState::kFixedStep;
    ForHook(kFixedUpdate, [](Component& c) { c.FixedUpdate(); });
    for (auto& [type, sys] : systems_) sys->OnFixedStep(TimeState::kFixedStep);
    routines_.ResumeFixed();
    time_.inFixedStep = false;
  }
  // The slack can let a step begin slightly early and leave a tiny negative remainder.
  if (time_.accumulator < 0) time_.accumulator = 0;
}

void Engine::Tick() {
  double now = clock_.Now();
  double raw = std::max(0.0, now - lastFrameReal_);
  lastFrameReal_ = now;
  time_.unscaledDeltaTime = static_cast<float>(raw);
  // The cap is applied before scaling, so a long stall does not force a long run of catch-up
  // steps; the unscaled times keep the full length.
  time_.deltaTime =
      static_cast<float>(std::min(raw, double{TimeState::kMaxFrameTime})) * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.unscaledTime += raw;
  ++time_.frameCount;

  // Posted results and input come first, so the hooks of this frame already see them.
  queue_.Drain();
  input_.BeginFrame(time_.unscaledDeltaTime);
  RunStarts();
  FixedSteps();
  // Components enabled during the fixed steps get their Start here, before their first Update in
  // the same frame.
  RunStarts();
  ForHook(kUpdate, [](Component& c) { c.Update(); });
  routines_.ResumeFrame();
  for (auto& [type, sys] : systems_) sys->OnFrame();
  ForHook(kLateUpdate, [](Component& c) { c.LateUpdate(); });
  // Destruction waits until the hooks and systems have had their turn, so objects destroyed during
  // the frame stay in memory until here.
  ProcessDestroys();
  scenes_.EndFrame();
  input_.EndFrame();
}

void Engine::SendApplicationPause(bool paused) {
  ForRunning([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::SendApplicationFocus(bool focused) {
  ForRunning([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Engine::SendApplicationQuit() {
  ForRunning([](Component& c) { c.OnApplicationQuit(); });
}

// --- scenes ----------------------------------------------------------------

void Engine::DestroyScene() {
  for (auto& r : roots_)
    if (!r->persistent_) Destroy(r.get());
  // Runs at once and not at the end of the frame, so the old scene is gone when this returns.
  ProcessDestroys();
}

void Engine::ActivateStaged() {
  std::vector<std::unique_ptr<GameObject>> staged;
  // Hooks run by RefreshActive may add staged objects; those go into the emptied member list and
  // do not disturb this loop.
  staged.swap(staged_);
  for (auto& r : staged) {
    r->staged_ = false;
    GameObject* raw = r.get();
    roots_.push_back(std::move(r));
    raw->RefreshActive(true);
  }
}

}  // namespace engine
