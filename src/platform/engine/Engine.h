#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/EngineSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TimeState.h"
#include "platform/engine/WorkerTimer.h"

namespace engine {

/// The world: every live object, the frame loop, clocks, routines and
/// systems. One engine is current at a time (the newest alive); the game's
/// static instances and `Time` read it.
///
/// A frame (`Tick`): posted work; pending starts; physics steps from the
/// accumulator (each: physics-step hooks, systems' step, routines waiting for
/// the step); starts again; frame hooks; routines; systems' frame (tweens);
/// late hooks; deferred destruction; scene switch.
///
/// Systems are made when the engine is, in the order of its `SystemList`,
/// and run their step and frame in that order; the game's list and its order
/// are in platform/systems/StandardSystems.cpp. Every loop of the frame takes
/// objects, components, hooks and routines added or removed while it runs:
/// what is added runs from the next pass, what is removed is skipped at once.
class Engine {
 public:
  Engine(Clock& clock, DateTimeSource& dateTime, const SystemList& systems = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static Engine* CurrentOrNull();

  Clock& clock() const { return clock_; }
  const DateTimeSource& dateTime() const { return dateTime_; }
  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }
  MainThreadQueue& mainQueue() { return queue_; }
  RoutineScheduler& routines() { return routines_; }
  Input& input() { return input_; }
  SceneManager& scenes() { return scenes_; }

  /// A new active root object (or child of `parent`) in the world.
  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  /// Places a built tree in the world; its hooks run as it activates.
  GameObject* AddToWorld(std::unique_ptr<GameObject> tree, Transform* parent = nullptr);
  /// Clones `original` (a template or a live object) with every component
  /// field, remaps references inside the tree, and places it in the world.
  GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
  /// A detached deep copy, not in any world (for building templates).
  static std::unique_ptr<GameObject> Clone(const GameObject& original);
  /// Marks for destruction at the end of the frame.
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  /// Keeps a root object across scene switches.
  void DontDestroyOnLoad(GameObject* object);

  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  /// The first active object with this name, searched depth-first.
  GameObject* Find(std::string_view name) const;
  template <class T>
  T* FindObjectOfType() const {
    for (const auto& r : roots_)
      if (T* t = r->GetComponentInChildren<T>()) return t;
    return nullptr;
  }

  /// The engine's system of type T; it must be in the engine's system list.
  template <class T>
  T& System() const {
    if (T* sys = FindSystem<T>()) return *sys;
    MissingSystem(typeid(T));
  }
  /// The engine's system of type T, or null when its list has none.
  template <class T>
  T* FindSystem() const {
    // A type has one name record in a program, so comparing addresses finds
    // it with no string compared against the systems listed before it; the
    // names themselves are compared only for a record made in another library.
    const std::type_info& wanted = typeid(T);
    for (auto& [type, sys] : systems_)
      if (type.name() == wanted.name()) return static_cast<T*>(sys.get());
    for (auto& [type, sys] : systems_)
      if (type == std::type_index(wanted)) return static_cast<T*>(sys.get());
    return nullptr;
  }

  /// One frame, reading the clock for its length.
  void Tick();
  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);
  void SendApplicationQuit();

  /// The timer thread every worker wait runs on.
  WorkerTimer& workerTimer() { return timer_; }

 private:
  friend class GameObject;
  friend class Component;
  friend class SceneManager;
  friend class Transform;

  [[noreturn]] static void MissingSystem(const std::type_info& type);
  void Enable(Component& c);
  void Disable(Component& c);
  void RunStarts();
  /// Calls `hook` on every started, running component.
  template <class F>
  void ForRunning(F&& hook);
  /// The running components that may have a step or frame hook (`Hook`),
  /// in the order they were enabled; one found to have none is dropped.
  enum Hook { kFixedUpdate, kUpdate, kLateUpdate, kHookCount };
  struct HookList {
    std::vector<Component*> list;
    bool dirty = false;  // holds nulls to drop
  };
  template <class F>
  void ForHook(Hook hook, F&& call);
  void FixedSteps();
  void ProcessDestroys();
  void DestroyNow(GameObject& object);
  void DestroyComponentNow(Component& c);
  static void EndLives(GameObject& object);
  void DetachAndFree(GameObject& object);
  void NotifyDestroyed(GameObject& object);
  void BeginStaging() { staging_ = true; }
  void EndStaging() { staging_ = false; }
  void ActivateStaged();
  static void Adopt(GameObject& tree, Engine* engine);
  static std::unique_ptr<GameObject> CloneTree(const GameObject& src, CloneMap& map);
  void DestroyScene();

  Clock& clock_;
  const DateTimeSource& dateTime_;
  TimeState time_;
  MainThreadQueue queue_;
  RoutineScheduler routines_{*this};
  Input input_;
  SceneManager scenes_{*this};
  double lastFrameReal_ = 0.0;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<std::unique_ptr<GameObject>> staged_;
  bool staging_ = false;
  std::vector<Component*> running_;
  std::vector<Component*> startQueue_;
  std::vector<Component*> startBatch_;  // the queue being started; only RunStarts uses it
  std::vector<GameObject*> pendingObjects_;
  std::vector<Component*> pendingComponents_;
  bool runningDirty_ = false;
  std::array<HookList, kHookCount> hooked_;
  std::vector<std::pair<std::type_index, std::unique_ptr<EngineSystem>>> systems_;
  WorkerTimer timer_{clock_, queue_};
  Engine* previous_ = nullptr;
};

}  // namespace engine
