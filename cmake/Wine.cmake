# The Windows programs of a cross build run under Wine wherever the build or CTest starts them
# (the packer packing test fixtures, the tests themselves): CMake puts the emulator in front of
# every such command. Each build tree has its own Wine prefix.
find_program(UMNIKON_WINE NAMES wine wine64 REQUIRED)
find_program(UMNIKON_WINESERVER NAMES wineserver wineserver64 REQUIRED)
set(UMNIKON_WINEPREFIX "${CMAKE_BINARY_DIR}/wineprefix")
set(UMNIKON_WINE_DRIVE_T "${CMAKE_BINARY_DIR}/wine-drive-t")
configure_file("${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in" "${CMAKE_BINARY_DIR}/wine-run.sh"
  @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
  WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_BINARY_DIR}/wine-run.sh")
