#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeName.h"
#include "engine/core/WeakRef.h"
#include "game/debug/DebugAttribute.h"
#include "game/debug/DebugValue.h"

namespace DebugCustom {

// A method the inspector shows as a button: pressing it calls it.
struct FunctionData {
  std::string Name;
  std::function<void()> Info;
  DebugAttribute Attribute;
};

// How the inspector shows a value member.
enum class ControlKind { Toggle, Slider, ValueField };

// A field or property the inspector shows and edits: it reads the live value
// each frame and writes back what the developer changes.
struct MemberData {
  std::string Name;
  DebugAttribute Attribute;
  std::function<DebugValue()> Get;
  // Null for a value type the inspector does not write.
  std::function<void(const DebugValue&)> Set;

  ControlKind Control() const;
  // Typing into a text field: text that does not parse leaves the member as it is.
  bool WriteText(std::string_view text) const;
  // Moving a slider: an int member takes the whole-number part.
  bool WriteSlider(float position) const;
  bool WriteBool(bool value) const;
  // The slider's ends for this member's type.
  std::pair<float, float> SliderRange() const;

 private:
  bool Write(const std::optional<DebugValue>& value) const;
};
using FieldData = MemberData;
using PropertyData = MemberData;

// What the inspector knows of one registered object: the members its class
// told it about, in the order the class listed them.
struct ClassData {
  std::type_index Type = typeid(void);
  std::string Name;
  engine::WeakRef<engine::Component> Behaviour;
  std::vector<FunctionData> FunctionList;
  std::vector<FieldData> FieldList;
  std::vector<PropertyData> PropertyList;

  // Whether the object shown still exists.
  bool IsClass() const { return Behaviour.get() != nullptr; }

  // Built from T's static DebugMembers(ClassBuilder<T>&), which lists the
  // members to show beside their declarations.
  template <class T>
  static ClassData Of(T& behaviour);
};

template <class V>
DebugValue ToDebugValue(const V& value) {
  if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, int> || std::is_same_v<V, float> ||
                std::is_same_v<V, std::string>) {
    return value;
  } else {
    return Unshown{engine::DottedTypeName<V>()};
  }
}

template <class V>
std::function<void(const DebugValue&)> DebugWriter(std::function<void(V)> write) {
  if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, int> || std::is_same_v<V, float> ||
                std::is_same_v<V, std::string>) {
    return [write = std::move(write)](const DebugValue& value) {
      if (const V* typed = std::get_if<V>(&value)) write(*typed);
    };
  } else {
    return nullptr;
  }
}

// Lists a class's members for the inspector, each with its attribute.
template <class T>
class ClassBuilder {
 public:
  ClassBuilder(T& object, ClassData& data) : object_(object), data_(data) {}

  template <class V>
  void Field(std::string_view memberName, V T::*field, DebugAttribute attribute = DebugAttribute()) {
    T* object = &object_;
    data_.FieldList.push_back(Member<V>(
        memberName, std::move(attribute), [object, field] { return object->*field; },
        [object, field](V value) { object->*field = std::move(value); }));
  }

  template <class V>
  void Property(std::string_view memberName, V (T::*get)() const, void (T::*set)(V),
                DebugAttribute attribute = DebugAttribute()) {
    T* object = &object_;
    data_.PropertyList.push_back(Member<V>(
        memberName, std::move(attribute), [object, get] { return (object->*get)(); },
        [object, set](V value) { (object->*set)(std::move(value)); }));
  }

  void Function(std::string_view memberName, void (T::*method)(), DebugAttribute attribute = DebugAttribute()) {
    T* object = &object_;
    std::string name = DisplayName(memberName, attribute);
    data_.FunctionList.push_back({std::move(name), [object, method] { (object->*method)(); }, std::move(attribute)});
  }

 private:
  static std::string DisplayName(std::string_view memberName, const DebugAttribute& attribute) {
    return attribute.DebugName.empty() ? std::string(memberName) : attribute.DebugName;
  }

  template <class V>
  static MemberData Member(std::string_view memberName, DebugAttribute attribute, std::function<V()> get,
                           std::function<void(V)> set) {
    MemberData member;
    member.Name = DisplayName(memberName, attribute);
    member.Attribute = std::move(attribute);
    member.Get = [get = std::move(get)] { return ToDebugValue<V>(get()); };
    member.Set = DebugWriter<V>(std::move(set));
    return member;
  }

  T& object_;
  ClassData& data_;
};

template <class T>
ClassData ClassData::Of(T& behaviour) {
  ClassData data;
  data.Type = typeid(T);
  data.Name = engine::DottedTypeName<T>();
  data.Behaviour = behaviour.weakRef(static_cast<engine::Component*>(&behaviour));
  ClassBuilder<T> builder(behaviour, data);
  T::DebugMembers(builder);
  return data;
}

}  // namespace DebugCustom
