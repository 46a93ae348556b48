# Every target of the project compiles with the same warnings; third-party
# headers come in as SYSTEM includes through their imported targets.
add_library(tinkerlight_warnings INTERFACE)
target_compile_options(tinkerlight_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Wold-style-cast
  -Woverloaded-virtual)
if(DEFINED ENV{CI} OR TINKERLIGHT_WERROR)
  target_compile_options(tinkerlight_warnings INTERFACE -Werror)
endif()
