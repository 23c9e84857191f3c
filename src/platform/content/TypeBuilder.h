#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/content/FieldCodec.h"
#include "platform/content/TypeFields.h"

namespace content {

/// Whether a file must give a field a value.
enum class Need { Optional, Required };
inline constexpr Need Required = Need::Required;

/// What a component's `Describe` writes into: its fields and operations.
///
///   void SpikeTrap::Describe(content::TypeBuilder<SpikeTrap>& t) {
///     t.Field("IsTrapActive", &SpikeTrap::IsTrapActive)
///         .Field("target", &SpikeTrap::target, content::Required)
///         .OldName("Target")
///         .Operation("DeActivetrap", &SpikeTrap::DeActivetrap);
///   }
///
/// A field is a name, a member pointer (its type picks the `FieldCodec`) and
/// an optional `Required`; members of a base class of T are accepted. A
/// number field may be followed by `.Range(lo, hi)`: the loader and the
/// validator then refuse a value outside it ("value out of range [lo, hi]")
/// and the component keeps its default. A
/// number field may be followed by `.Range(lo, hi)`: the loader and the
/// validator refuse a value outside it ("value out of range [lo, hi]").
/// Reference fields (`GameObject*`, `Transform*`, `Foo*` for a component or
/// interface, `engine::Ref<Foo>`, and lists of them) are read as the file
/// names objects and remapped when the object is cloned.
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeFields& fields) : fields_(fields) {}

  template <class M, class B>
  requires std::is_base_of_v<B, T> TypeBuilder& Field(std::string name, M B::*member,
                                                      Need need = Need::Optional) {
    FieldDesc f;
    f.name = std::move(name);
    f.typeName = &FieldCodec<M>::TypeName;
    f.required = need == Need::Required;
    f.read = [member](engine::Component& c, const nlohmann::json& j, FieldContext& ctx) {
      return FieldCodec<M>::Read(j, dynamic_cast<T&>(c).*member, ctx);
    };
    if constexpr (RemappableField<M>) AddReferences<M>(f, member);
    f.singleReference = SingleReference<M>;
    fields_.AddField(std::move(f));
    bound_ = nullptr;
    if constexpr (std::is_arithmetic_v<M> && !std::is_same_v<M, bool>)
      bound_ = [member](FieldDesc& d, double lo, double hi) { Bound(d, member, lo, hi); };
    return *this;
  }

  /// The values the number field added last accepts, both ends included.
  TypeBuilder& Range(double lo, double hi) {
    if (!bound_) throw std::logic_error("Range follows a number field");
    bound_(fields_.LastField(), lo, hi);
    return *this;
  }

  /// An enumeration read by name (`names[i]` is value i) or by number.
  template <class E, class B>
  requires(std::is_base_of_v<B, T>&& std::is_enum_v<E>)
      TypeBuilder& Field(std::string name, E B::*member, std::initializer_list<const char*> names,
                         Need need = Need::Optional) {
    std::vector<std::pair<std::string, E>> table;
    for (const char* n : names) table.emplace_back(n, static_cast<E>(table.size()));
    return EnumField(std::move(name), member, std::move(table), need);
  }
  /// An enumeration whose values are not 0, 1, 2...: read by name from
  /// (name, value) pairs, or by number.
  template <class E, class B>
  requires(std::is_base_of_v<B, T>&& std::is_enum_v<E>) TypeBuilder& Field(
      std::string name, E B::*member, std::initializer_list<std::pair<const char*, E>> names,
      Need need = Need::Optional) {
    return EnumField(std::move(name), member,
                     std::vector<std::pair<std::string, E>>(names.begin(), names.end()), need);
  }

  /// A reference the component keeps that the game sets, not data (a pool,
  /// a voice): clones remap it like a field, and a file that names it is
  /// told so.
  template <class M, class B>
  requires(std::is_base_of_v<B, T>&& RemappableField<M>) TypeBuilder& Internal(std::string name,
                                                                               M B::*member) {
    FieldDesc f;
    f.name = std::move(name);
    f.typeName = [] { return std::string("set by the game"); };
    f.read = [](engine::Component&, const nlohmann::json&, FieldContext&) {
      return std::string("set by the game, not by data");
    };
    AddReferences<M>(f, member);
    fields_.AddField(std::move(f));
    return *this;
  }
  /// An old name of the field added last.
  TypeBuilder& OldName(std::string oldName) {
    fields_.AddOldFieldName(std::move(oldName));
    return *this;
  }
  /// A public operation that editor-wired events may call by name: a member
  /// function or callable taking the component, and optionally one text.
  template <class F>
  requires std::invocable<F, T&> TypeBuilder& Operation(std::string name, F op) {
    fields_.AddOperation({std::move(name), false, [op](engine::Component& c, const std::string&) {
                            std::invoke(op, dynamic_cast<T&>(c));
                          }});
    return *this;
  }
  template <class F>
  requires(std::invocable<F, T&, std::string_view> &&
           !std::invocable<F, T&>) TypeBuilder& Operation(std::string name, F op) {
    fields_.AddOperation({std::move(name), true, [op](engine::Component& c, const std::string& a) {
                            std::invoke(op, dynamic_cast<T&>(c), std::string_view(a));
                          }});
    return *this;
  }

 private:
  template <class E, class B>
  TypeBuilder& EnumField(std::string name, E B::*member,
                         std::vector<std::pair<std::string, E>> table, Need need) {
    FieldDesc f;
    f.name = std::move(name);
    std::string type = "one of";
    for (size_t i = 0; i < table.size(); ++i) type += (i ? ", " : " ") + table[i].first;
    f.typeName = [type] { return type; };
    f.required = need == Need::Required;
    f.read = [member, table, type](engine::Component& c, const nlohmann::json& j,
                                   FieldContext& ctx) -> std::string {
      E& out = dynamic_cast<T&>(c).*member;
      if (!j.is_string()) return FieldCodec<E>::Read(j, out, ctx);
      for (const auto& [n, v] : table)
        if (n == j.get<std::string>()) {
          out = v;
          return {};
        }
      return "expected " + type + ", " + Got(j);
    };
    fields_.AddField(std::move(f));
    return *this;
  }

  template <class M, class B>
  static void Bound(FieldDesc& f, M B::*member, double lo, double hi) {
    std::string range = "[" + FormatNumber(lo) + ", " + FormatNumber(hi) + "]";
    f.read = [read = f.read, member, lo, hi, range](engine::Component& c, const nlohmann::json& j,
                                                    FieldContext& ctx) -> std::string {
      M& value = dynamic_cast<T&>(c).*member;
      M before = value;
      std::string problem = read(c, j, ctx);
      auto v = static_cast<double>(value);
      if (!problem.empty() || (v >= lo && v <= hi)) return problem;
      value = before;
      return "value out of range " + range;
    };
  }

  template <class M, class B>
  static void AddReferences(FieldDesc& f, M B::*member) {
    f.remap = [member](engine::Component& c, const engine::CloneMap& map) {
      FieldCodec<M>::Remap(dynamic_cast<T&>(c).*member, map);
    };
    f.referents = [member](const engine::Component& c, std::vector<const void*>& out) {
      FieldCodec<M>::Referents(dynamic_cast<const T&>(c).*member, out);
    };
  }

  TypeFields& fields_;
  /// Bounds the field added last, when it is a number.
  std::function<void(FieldDesc&, double, double)> bound_;
};

/// True when T declares its own `static void Describe(TypeBuilder<T>&)`
/// (one inherited from a base takes the base's builder and does not count).
template <class T>
concept DescribesItself = requires {
  static_cast<void (*)(TypeBuilder<T>&)>(&T::Describe);
};

/// The base class whose fields T inherits, or void.
template <class T>
struct DescribedBaseOf {
  using type = void;
};
template <class T>
requires requires {
  typename T::DescribedBase;
}
struct DescribedBaseOf<T> {
  using type = typename T::DescribedBase;
};

/// The field list of T: its described base's fields, then its own. Built once.
template <class T>
const TypeFields& FieldsOf() {
  static const TypeFields fields = [] {
    TypeFields f;
    using Base = typename DescribedBaseOf<T>::type;
    if constexpr (!std::is_void_v<Base>) f.Inherit(FieldsOf<Base>());
    if constexpr (DescribesItself<T>) {
      TypeBuilder<T> builder(f);
      T::Describe(builder);
    }
    return f;
  }();
  return fields;
}

}  // namespace content
