# ASan + UBSan for the test build: any finding aborts the test that hit it,
# so a sanitizer report always fails the run.
if(TINKERLIGHT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()
