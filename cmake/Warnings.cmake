add_library(umnikon_warnings INTERFACE)
target_compile_options(umnikon_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual)
if(UMNIKON_WERROR)
  target_compile_options(umnikon_warnings INTERFACE -Werror)
endif()
# g++ 12 reports false -Wrestrict positives inside std::string at -O2 (a known
# compiler fault, fixed in g++ 13).
target_compile_options(umnikon_warnings INTERFACE
  $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>)
