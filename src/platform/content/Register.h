#pragma once

#include <concepts>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/FieldSink.h"

namespace content {

/// Builds the registration of component class T; see `Register`.
template <class T>
class TypeBuilder : public FieldSink<TypeBuilder<T>, T> {
 public:
  explicit TypeBuilder(std::string name) {
    ComponentType type(std::move(name), std::type_index(typeid(T)),
                       [] { return std::unique_ptr<engine::Component>(std::make_unique<T>()); });
    type_ = ComponentRegistry::Global().Add(type);
    if (!type_) type_ = &Refused().emplace_back(std::move(type));
  }
  void Add(FieldDesc f) { type_->AddField(std::move(f)); }
  /// An old class name that maps still use.
  TypeBuilder& Alias(std::string oldName) {
    type_->AddOldName(std::move(oldName));
    return *this;
  }
  /// A public operation that editor-wired events may call by name: a member
  /// function or callable taking the component, and optionally one text.
  template <class F>
  requires std::invocable<F, T&> TypeBuilder& Operation(std::string name, F op) {
    type_->AddOperation({std::move(name), false, [op](engine::Component& c, const std::string&) {
                           std::invoke(op, dynamic_cast<T&>(c));
                         }});
    return *this;
  }
  template <class F>
  requires(std::invocable<F, T&, std::string_view> &&
           !std::invocable<F, T&>) TypeBuilder& Operation(std::string name, F op) {
    type_->AddOperation({std::move(name), true, [op](engine::Component& c, const std::string& a) {
                           std::invoke(op, dynamic_cast<T&>(c), std::string_view(a));
                         }});
    return *this;
  }
  /// An old name of the field added last.
  TypeBuilder& OldName(std::string oldName) {
    type_->AddOldFieldName(std::move(oldName));
    return *this;
  }
  operator const ComponentType&() const { return *type_; }

 private:
  // A refused duplicate still needs somewhere to collect its fields.
  static std::deque<ComponentType>& Refused() {
    static std::deque<ComponentType> refused;
    return refused;
  }
  ComponentType* type_ = nullptr;
};

/// Registers component class T under `name`, next to its definition:
///
///   // SpikeTrap.h, inside the class:  static const content::ComponentType& kType;
///   // SpikeTrap.cpp:
///   const content::ComponentType& SpikeTrap::kType =
///       content::Register<SpikeTrap>("SpikeTrap")
///           .Field("IsTrapActive", &SpikeTrap::IsTrapActive)
///           .Field("_sfxSpikeHit", &SpikeTrap::_sfxSpikeHit)
///           .Field("target", &SpikeTrap::target, content::Required)
///           .Alias("Spikes")
///           .Operation("DeActivetrap", &SpikeTrap::DeActivetrap);
///
/// Defining the class's static member gives the initializer access to
/// private fields. Pointer fields (`GameObject*`, `Transform*`, `Foo*` for a
/// component or interface, and lists of them) are read as object ids and
/// remapped when the object is cloned (see `content::Registered`).
template <class T>
TypeBuilder<T> Register(std::string name) {
  return TypeBuilder<T>(std::move(name));
}

}  // namespace content
