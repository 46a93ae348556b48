#pragma once
#include <string>
#include <typeinfo>

namespace engine {

// "App::scripts::System::GameModeManager" printed the way the game's logs
// name types: "App.scripts.System.GameModeManager".
std::string DottedTypeName(const std::type_info& type);

template <class T>
std::string DottedTypeName() {
  return DottedTypeName(typeid(T));
}

}  // namespace engine
