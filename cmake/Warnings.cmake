add_library(umnikon_warnings INTERFACE)
target_compile_options(umnikon_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual)
if(UMNIKON_WERROR)
  target_compile_options(umnikon_warnings INTERFACE -Werror)
endif()
