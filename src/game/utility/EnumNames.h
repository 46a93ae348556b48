#pragma once
#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Brindle::Utility {

template <class E>
struct EnumName {
  E value;
  std::string_view name;
};

// Member names are printed in log lines and stored in the save data. An
// enumeration's names table is found by argument-dependent lookup (a free
// function in the enumeration's namespace, or a friend of the class it is
// nested in):
//   std::span<const EnumName<E>> EnumNames(E);
// The table lists every member once, in ascending value order. Declare such
// enumerations with BRINDLE_NAMED_ENUM (below), which builds the members and
// the table from one list.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  { EnumNames(e) } -> std::convertible_to<std::span<const EnumName<E>>>;
};

template <NamedEnum E>
std::span<const EnumName<E>> EnumTable() {
  return EnumNames(E{});
}

template <NamedEnum E>
bool IsDefined(E value) {
  for (const auto& entry : EnumTable<E>()) {
    if (entry.value == value) return true;
  }
  return false;
}

// The member name; a value that is no member prints as its number.
template <NamedEnum E>
std::string ToString(E value) {
  for (const auto& entry : EnumTable<E>()) {
    if (entry.value == value) return std::string(entry.name);
  }
  return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// The member of exactly this name (case-sensitive), if there is one.
template <NamedEnum E>
std::optional<E> FromString(std::string_view name) {
  for (const auto& entry : EnumTable<E>()) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

}  // namespace Brindle::Utility

// One list per enumeration gives both its members and its names, so the two
// can never drift apart. The list is a macro taking a macro X and calling
// X(Member, value) once per member, in ascending value order:
//   #define RIDDLE_MEMBERS(X) X(None, -1) X(First, 0) X(Second, 1)
//   BRINDLE_NAMED_ENUM(Riddle, std::int32_t, RIDDLE_MEMBERS)         // namespace scope
//   BRINDLE_NESTED_NAMED_ENUM(State, std::int32_t, STATE_MEMBERS)    // inside a class
#define BRINDLE_ENUM_MEMBER(member, value) member = (value),
#define BRINDLE_ENUM_NAME_ENTRY(member, value) {NamedEnum_::member, #member},
#define BRINDLE_ENUM_NAMES_BODY(Type, MEMBERS)                                                         \
  {                                                                                                    \
    using NamedEnum_ = Type;                                                                           \
    static constexpr ::Brindle::Utility::EnumName<Type> kNames[] = {MEMBERS(BRINDLE_ENUM_NAME_ENTRY)}; \
    return kNames;                                                                                     \
  }
#define BRINDLE_NAMED_ENUM(Type, Underlying, MEMBERS)            \
  enum class Type : Underlying { MEMBERS(BRINDLE_ENUM_MEMBER) }; \
  inline std::span<const ::Brindle::Utility::EnumName<Type>> EnumNames(Type) BRINDLE_ENUM_NAMES_BODY(Type, MEMBERS)
#define BRINDLE_NESTED_NAMED_ENUM(Type, Underlying, MEMBERS)     \
  enum class Type : Underlying { MEMBERS(BRINDLE_ENUM_MEMBER) }; \
  friend std::span<const ::Brindle::Utility::EnumName<Type>> EnumNames(Type) BRINDLE_ENUM_NAMES_BODY(Type, MEMBERS)
