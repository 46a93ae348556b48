/*
 * Turns a C++ type's runtime name into a readable, dot-separated one by demangling it and
 * replacing each "::".
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace engine {

std::string DottedTypeName(const std::type_info& type) {
  int status = 0;
  // The demangler returns malloc'ed memory, hence free as the deleter; on failure the raw name is
  // used.
  std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                        &std::free);
  const std::string_view name = (status == 0 && demangled) ? demangled.get() : type.name();
  std::string dotted;
  dotted.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name.compare(i, 2, "::") == 0) {
      dotted += '.';
      // Skips the second colon.
      ++i;
    } else {
      dotted += name[i];
    }
  }
  return dotted;
}

}  // namespace engine
