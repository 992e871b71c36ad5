# The committed content data: every reveal effect a permutation of 1..100, the
# printed effects exact, the class lists and appearance rows as shipped, and the
# generated effect files up to date with their generator.
find_package(Python3 3.11 COMPONENTS Interpreter)
if(Python3_FOUND)
  add_test(NAME content_data
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/effects/check_content.py ${PROJECT_SOURCE_DIR})
  add_test(NAME reveal_effects_up_to_date
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/effects/generate_effects.py --check
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endif()
