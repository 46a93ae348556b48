# Every target of the project compiles with the same warnings; third-party
# headers come in as SYSTEM includes through their imported targets.
add_library(tinkerlight_warnings INTERFACE)
target_compile_options(tinkerlight_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Wold-style-cast
  -Woverloaded-virtual
  # GCC 12 reports std::string concatenation inlined at -O3 as overlapping
  # copies, a known false positive of that compiler; nothing here needs the warning.
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
if(DEFINED ENV{CI} OR TINKERLIGHT_WERROR)
  target_compile_options(tinkerlight_warnings INTERFACE -Werror)
endif()
