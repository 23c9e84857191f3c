#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/TypeName.h"
#include "platform/ui/Fields.h"

namespace audio {
class AudioClip;
}

namespace ui {

/// Wires a component made from screen data to its settings and to the
/// elements it refers to by name. A reference field `btnPlay` binds to the
/// element named "btnPlay" (or to the name the data gives for it), looked for
/// below the component's own element first, then in the whole screen; a path
/// "Frame/btnPlay" is taken from the screen root.
class Binder {
 public:
  Binder(Fields& fields, engine::GameObject& element, engine::GameObject& screen, bool live)
      : fields_(fields), element_(element), screen_(screen), live_(live) {}

  /// A plain setting (bool, int, float, text, [x, y], colour).
  template <class T>
  void Value(const char* key, T& out) {
    fields_.Read(key, out);
  }
  template <class E>
  void Enum(const char* key, E& out, std::initializer_list<std::pair<const char*, E>> names) {
    fields_.ReadEnum(key, out, names);
  }
  /// The component T (or the object, or its transform) of the named element.
  /// A required reference that does not resolve is a problem.
  template <class T>
  void Ref(const char* key, T*& out, bool required = true) {
    std::string name = key;
    if (const auto* j = fields_.Raw(key)) {
      if (!j->is_string()) return fields_.Problem(key, "expected an element name");
      name = j->template get<std::string>();
    }
    engine::GameObject* o = FindElement(name);
    if (!o) {
      if (required || fields_.Has(key)) fields_.Problem(key, "no element named \"" + name + "\"");
      return;
    }
    T* found = Get<T>(*o);
    if (!found) return fields_.Problem(key, "element \"" + name + "\" has no " + Kind<T>());
    out = found;
  }
  /// A list of named elements: `"images": ["Icon", "Back"]`; absent leaves `out`.
  template <class T>
  void List(const char* key, std::vector<T*>& out) {
    const auto* j = fields_.Raw(key);
    if (!j) return;
    if (!j->is_array()) return fields_.Problem(key, "expected a list of element names");
    out.clear();
    for (const auto& item : *j) {
      engine::GameObject* o =
          item.is_string() ? FindElement(item.template get<std::string>()) : nullptr;
      T* found = o ? Get<T>(*o) : nullptr;
      if (!found) {
        fields_.Problem(key, "no element " + item.dump() + " with " + Kind<T>());
        continue;
      }
      out.push_back(found);
    }
  }
  /// An audio clip by name (a WAV in the sounds folder), resolved in a live load.
  void Clip(const char* key, const audio::AudioClip*& out);

  engine::GameObject& element() const { return element_; }
  engine::GameObject& screen() const { return screen_; }
  /// True when loading for play (clips resolve); false when only validating.
  bool live() const { return live_; }
  /// The element named `name` (see the class comment), or null.
  engine::GameObject* FindElement(const std::string& name) const;

 private:
  template <class T>
  static T* Get(engine::GameObject& o) {
    if constexpr (std::is_same_v<T, engine::GameObject>)
      return &o;
    else if constexpr (std::is_same_v<T, engine::Transform>)
      return &o.transform();
    else
      return o.GetComponent<T>();
  }
  template <class T>
  static std::string Kind() {
    return engine::TypeName(typeid(T));
  }

  Fields& fields_;
  engine::GameObject& element_;
  engine::GameObject& screen_;
  bool live_;
};

/// Implemented by components that screens create by class name.
class Bindable {
 public:
  virtual ~Bindable() = default;
  /// Reads the component's settings and references; runs once, after the
  /// whole screen is built and before it is placed in the world.
  virtual void Bind(Binder& b) = 0;
};

}  // namespace ui
