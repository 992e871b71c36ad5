add_library(umnikon_warnings INTERFACE)
if(MSVC)
  # The sources are UTF-8 (Bulgarian texts in string literals): without /utf-8 MSVC reads them
  # in the ANSI code page. Every target needs it, not only those with our warnings.
  add_compile_options(/utf-8 /Zc:__cplusplus)
  target_compile_options(umnikon_warnings INTERFACE /W4 /permissive-)
  if(UMNIKON_WERROR)
    target_compile_options(umnikon_warnings INTERFACE /WX)
  endif()
  return()
endif()
target_compile_options(umnikon_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual)
if(UMNIKON_WERROR)
  target_compile_options(umnikon_warnings INTERFACE -Werror)
endif()
# g++ 12 reports false -Wrestrict positives inside std::string at -O2 (a known
# compiler fault, fixed in g++ 13).
target_compile_options(umnikon_warnings INTERFACE
  $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>)
