# ASan + UBSan for the test build: any finding aborts the test that hit it,
# so a sanitizer report always fails the run. The standard library's own
# bounds checks (operator[], front() on empty containers, ...) are switched on
# as well; they do not change its ABI.
if(TINKERLIGHT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=all)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()
