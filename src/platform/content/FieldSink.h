#pragma once

#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/content/FieldCodec.h"
#include "platform/content/FieldDesc.h"

namespace content {

/// Whether a map or template must give a field a value.
enum class Need { Optional, Required };
inline constexpr Need Required = Need::Required;

/// The `Field(...)` calls shared by `Register<T>` and `FieldList<T>`: a field
/// is a name, a member pointer (its type picks the codec) and an optional
/// `Required`. Members of a base class of T are accepted.
template <class Self, class T>
class FieldSink {
 public:
  template <class M, class B>
  requires std::is_base_of_v<B, T> Self& Field(std::string name, M B::*member,
                                               Need need = Need::Optional) {
    FieldDesc f;
    f.name = std::move(name);
    f.typeName = &FieldCodec<M>::TypeName;
    f.required = need == Need::Required;
    f.read = [member](engine::Component& c, const nlohmann::json& j, FieldContext& ctx) {
      return FieldCodec<M>::Read(j, dynamic_cast<T&>(c).*member, ctx);
    };
    if constexpr (RemappableField<M>) {
      f.remap = [member](engine::Component& c, const engine::CloneMap& map) {
        FieldCodec<M>::Remap(dynamic_cast<T&>(c).*member, map);
      };
    }
    return Put(std::move(f));
  }

  /// An enumeration read by name (`names[i]` is value i) or by number.
  template <class E, class B>
  requires(std::is_base_of_v<B, T>&& std::is_enum_v<E>) Self& Field(
      std::string name, E B::*member, std::initializer_list<const char*> names,
      Need need = Need::Optional) {
    FieldDesc f;
    f.name = std::move(name);
    std::vector<std::string> list(names.begin(), names.end());
    std::string type = "one of";
    for (size_t i = 0; i < list.size(); ++i) type += (i ? ", " : " ") + list[i];
    f.typeName = [type] { return type; };
    f.required = need == Need::Required;
    f.read = [member, list, type](engine::Component& c, const nlohmann::json& j,
                                  FieldContext& ctx) -> std::string {
      E& out = dynamic_cast<T&>(c).*member;
      if (j.is_string()) {
        for (size_t i = 0; i < list.size(); ++i)
          if (list[i] == j.get<std::string>()) {
            out = static_cast<E>(i);
            return {};
          }
        return "expected " + type + ", " + Got(j);
      }
      return FieldCodec<E>::Read(j, out, ctx);
    };
    return Put(std::move(f));
  }

  /// Fields described by a base class (`FieldList<Base>`), added to these.
  Self& Fields(const std::vector<FieldDesc>& inherited) {
    for (const FieldDesc& f : inherited) Put(f);
    return static_cast<Self&>(*this);
  }

 private:
  Self& Put(FieldDesc f) {
    static_cast<Self&>(*this).Add(std::move(f));
    return static_cast<Self&>(*this);
  }
};

/// The fields of an abstract base class, for its subclasses' registrations:
/// `static std::vector<FieldDesc> Fields() { return FieldList<Base>().Field(...); }`.
template <class T>
class FieldList : public FieldSink<FieldList<T>, T> {
 public:
  void Add(FieldDesc f) { fields_.push_back(std::move(f)); }
  /// Gives the last field an old name it still answers to.
  FieldList& OldName(std::string old) {
    if (!fields_.empty()) fields_.back().oldNames.push_back(std::move(old));
    return *this;
  }
  operator std::vector<FieldDesc>() const { return fields_; }

 private:
  std::vector<FieldDesc> fields_;
};

}  // namespace content
