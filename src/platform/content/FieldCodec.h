#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <deque>
#include <limits>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/content/FieldContext.h"
#include "platform/content/TemplateRef.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vec2.h"

namespace content {

/// How a field of type V is read from data. Specialise it for a new value
/// type with `static std::string TypeName()` and
/// `static std::string Read(const nlohmann::json&, V&, FieldContext&)`
/// (returning a problem or ""); add `static void Remap(V&, const engine::CloneMap&)`
/// and `static void Referents(const V&, std::vector<const void*>&)` when V
/// refers to other objects.
template <class V, class Enable = void>
struct FieldCodec;

/// "got 2.5", "got \"abc\"": the value a problem complains about, shortened.
std::string Got(const nlohmann::json& value);
/// A bound of a range as data writes it: "0", "0.5", "2147483647".
std::string FormatNumber(double value);
/// The registered name of a component class, else its C++ name.
std::string ComponentName(const std::type_info& type);
/// Splits "1, 2, 3" into JSON values, so Tiled's text properties can hold
/// lists; text that is a whole JSON array ("[{...}, {...}]") is that array.
nlohmann::json SplitList(const std::string& text);

template <>
struct FieldCodec<bool> {
  static std::string TypeName() { return "bool"; }
  static std::string Read(const nlohmann::json& j, bool& out, FieldContext&) {
    if (!j.is_boolean()) return "expected bool, " + Got(j);
    out = j.get<bool>();
    return {};
  }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> {
  static std::string TypeName() { return "int"; }
  static std::string Read(const nlohmann::json& j, V& out, FieldContext&) {
    if (!j.is_number_integer()) return "expected int, " + Got(j);
    if (j.is_number_unsigned()) {
      auto u = j.get<unsigned long long>();
      if (u > static_cast<unsigned long long>(std::numeric_limits<V>::max()))
        return "out of range, " + Got(j);
      out = static_cast<V>(u);
      return {};
    }
    auto s = j.get<long long>();
    if (s < static_cast<long long>(std::numeric_limits<V>::min()) ||
        (s > 0 && static_cast<unsigned long long>(s) >
                      static_cast<unsigned long long>(std::numeric_limits<V>::max())))
      return "out of range, " + Got(j);
    out = static_cast<V>(s);
    return {};
  }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_floating_point_v<V>>> {
  static std::string TypeName() { return "float"; }
  static std::string Read(const nlohmann::json& j, V& out, FieldContext&) {
    if (!j.is_number()) return "expected float, " + Got(j);
    // A double beyond the type's range has no value in it (1e300 in a float).
    if (std::fabs(j.get<double>()) > static_cast<double>(std::numeric_limits<V>::max()))
      return "out of range, " + Got(j);
    out = j.get<V>();
    return {};
  }
};

/// Enumerations without names accept their numbers.
template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_enum_v<V>>> {
  static std::string TypeName() { return "int"; }
  static std::string Read(const nlohmann::json& j, V& out, FieldContext& ctx) {
    std::underlying_type_t<V> raw{};
    std::string problem = FieldCodec<decltype(raw)>::Read(j, raw, ctx);
    if (problem.empty()) out = static_cast<V>(raw);
    return problem;
  }
};

template <>
struct FieldCodec<std::string> {
  static std::string TypeName() { return "string"; }
  static std::string Read(const nlohmann::json& j, std::string& out, FieldContext&) {
    if (!j.is_string()) return "expected string, " + Got(j);
    out = j.get<std::string>();
    return {};
  }
};

/// A vector as [x, y] or {"x": x, "y": y}.
template <>
struct FieldCodec<engine::Vec2> {
  static std::string TypeName() { return "vec2"; }
  static std::string Read(const nlohmann::json& j, engine::Vec2& out, FieldContext&);
};

/// A template named by its path under the asset folder.
template <>
struct FieldCodec<TemplateRef> {
  static std::string TypeName() { return "template path"; }
  static std::string Read(const nlohmann::json& j, TemplateRef& out, FieldContext& ctx);
};

/// A template named by its path, read when it is first asked for.
template <>
struct FieldCodec<DeferredTemplate> {
  static std::string TypeName() { return "template path"; }
  static std::string Read(const nlohmann::json& j, DeferredTemplate& out, FieldContext& ctx);
};

/// What a reference field may point at: an object, its transform, or a
/// component (or interface) found on it by type.
template <class U>
concept Referable = std::is_same_v<U, engine::GameObject> || std::is_same_v<U, engine::Transform> ||
    std::is_polymorphic_v<U>;

/// The target of type U on the object a file names, or null.
template <class U>
U* TargetOn(engine::GameObject& o) {
  if constexpr (std::is_same_v<U, engine::GameObject>)
    return &o;
  else if constexpr (std::is_same_v<U, engine::Transform>)
    return &o.transform();
  else
    return o.GetComponent<U>();
}

/// Reads and remaps a reference held as R (a plain pointer or an
/// `engine::Ref`) to a U; R converts from and to U*.
template <class R, class U>
struct ReferenceCodec {
  static constexpr bool kSingleReference = true;
  static std::string TypeName() {
    if constexpr (std::is_polymorphic_v<U>)
      return "reference to " + ComponentName(typeid(U));
    else
      return "object reference";
  }
  static std::string Read(const nlohmann::json& j, R& out, FieldContext& ctx) {
    bool none = false;
    auto problem = ctx.Reference(
        j,
        [&out](engine::GameObject& o) -> std::string {
          U* found = TargetOn<U>(o);
          if (!found) return "object " + o.name() + " has no " + ComponentName(typeid(U));
          out = found;
          return {};
        },
        none);
    if (none) out = nullptr;
    return problem;
  }
  static void Remap(R& ref, const engine::CloneMap& map) {
    U* target = Raw(ref);
    if constexpr (std::is_base_of_v<engine::Component, U> || !std::is_polymorphic_v<U>) {
      ref = map.Remap(target);
    } else if (auto* c = dynamic_cast<engine::Component*>(target)) {
      // An interface: remap through the component that implements it.
      ref = dynamic_cast<U*>(map.Remap(c));
    }
  }
  static void Referents(const R& ref, std::vector<const void*>& out) {
    U* target = Raw(ref);
    if (!target) return;
    if constexpr (std::is_polymorphic_v<U>)
      out.push_back(dynamic_cast<const void*>(target));
    else
      out.push_back(target);
  }

 private:
  static U* Raw(const R& ref) {
    if constexpr (std::is_pointer_v<R>)
      return ref;
    else
      return ref.get();
  }
};

template <class U>
requires Referable<U>
struct FieldCodec<U*> : ReferenceCodec<U*, U> {
};

template <class U>
struct FieldCodec<engine::Ref<U>> : ReferenceCodec<engine::Ref<U>, U> {};

template <class E>
concept RemappableField = requires(E& e, const engine::CloneMap& m) {
  FieldCodec<E>::Remap(e, m);
};

template <class E>
concept SingleReference = requires {
  FieldCodec<E>::kSingleReference;
};

/// A list as a JSON array, or as text "a, b, c" (Tiled has no list type).
template <class E>
struct FieldCodec<std::vector<E>> {
  static std::string TypeName() { return "list of " + FieldCodec<E>::TypeName(); }
  static std::string Read(const nlohmann::json& j, std::vector<E>& out, FieldContext& ctx) {
    if (j.is_string()) return Read(SplitList(j.get<std::string>()), out, ctx);
    if (!j.is_array()) return "expected " + TypeName() + ", " + Got(j);
    out.assign(j.size(), E{});
    for (size_t i = 0; i < j.size(); ++i) {
      std::string problem = FieldCodec<E>::Read(j[i], out[i], ctx);
      if (!problem.empty()) return "[" + std::to_string(i) + "]: " + problem;
    }
    return {};
  }
  static void Remap(std::vector<E>& list, const engine::CloneMap& map) requires RemappableField<E> {
    for (E& e : list) FieldCodec<E>::Remap(e, map);
  }
  static void Referents(const std::vector<E>& list,
                        std::vector<const void*>& out) requires RemappableField<E> {
    for (const E& e : list) FieldCodec<E>::Referents(e, out);
  }
};

/// A queue of references (a pool) that only the game fills; see `Internal`.
template <class E>
requires RemappableField<E>
struct FieldCodec<std::deque<E>> {
  static void Remap(std::deque<E>& list, const engine::CloneMap& map) {
    for (E& e : list) FieldCodec<E>::Remap(e, map);
  }
  static void Referents(const std::deque<E>& list, std::vector<const void*>& out) {
    for (const E& e : list) FieldCodec<E>::Referents(e, out);
  }
};

}  // namespace content
