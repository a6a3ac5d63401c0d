# Shared build settings and small helpers for the project's targets.

add_library(zarn_warnings INTERFACE)
target_compile_options(zarn_warnings INTERFACE -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)

add_library(zarn_sanitize INTERFACE)
if(ZARN_SANITIZE)
  target_compile_options(zarn_sanitize INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(zarn_sanitize INTERFACE -fsanitize=address,undefined)
endif()

# ---------------------------------------------------------------------------------------- layers
# Code includes headers by their path from the source folder ("poker/cards/CardSet.h"), but a
# layer sees only the folders it may use: <build>/layers/<layer>/ holds a link to each of them and
# is the layer's include folder. A header of a higher layer is not found there, so the build
# refuses an upward include. A new subfolder of a layer is seen through its layer's link.
# Platform's public headers (platform/include) come with linking the platform library.
set(ZARN_LAYER_DIR ${CMAKE_BINARY_DIR}/layers)
set(ZARN_SOURCE_FOLDERS platform engine poker opponents screens client netplay programs tools tests bench)

# zarn_layer(layer folder...): the folders of the source tree that the layer sees.
function(zarn_layer layer)
  set(view ${ZARN_LAYER_DIR}/${layer})
  file(MAKE_DIRECTORY ${view})
  foreach(folder ${ZARN_SOURCE_FOLDERS})
    if(folder IN_LIST ARGN)
      if(NOT IS_SYMLINK ${view}/${folder})
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)
      endif()
    elseif(IS_SYMLINK ${view}/${folder})
      file(REMOVE ${view}/${folder})
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY ZARN_LAYERS ${layer})
  set_property(GLOBAL PROPERTY ZARN_LAYER_SEES_${layer} ${ARGN})
endfunction()

# zarn_layer_part(layer folder/sub): the layer also sees one subfolder of a folder it does not see
# (netplay/ sees client/wexo, not the rest of client/).
function(zarn_layer_part layer part)
  set(view ${ZARN_LAYER_DIR}/${layer})
  get_filename_component(parent ${part} DIRECTORY)
  file(MAKE_DIRECTORY ${view}/${parent})
  if(NOT IS_SYMLINK ${view}/${part})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${part} ${view}/${part} SYMBOLIC)
  endif()
endfunction()

# zarn_sees(target layer): the target compiles with the layer's view of the source tree.
function(zarn_sees target layer)
  if(NOT IS_DIRECTORY ${ZARN_LAYER_DIR}/${layer})
    message(FATAL_ERROR "${target}: no layer '${layer}'")
  endif()
  target_include_directories(${target} PRIVATE ${ZARN_LAYER_DIR}/${layer})
endfunction()

# zarn_library(name DIRS dir... [LAYER layer] [EXCLUDE file...] [SHARED] [DEPS lib...])
# A library made of every .cpp under the given folders (relative to the current source folder),
# but the EXCLUDEd files (names relative to the current source folder); it sees its layer (by
# default the one named like the library).
function(zarn_library name)
  cmake_parse_arguments(A "SHARED" "LAYER" "DIRS;DEPS;EXCLUDE" ${ARGN})
  if(NOT A_LAYER)
    set(A_LAYER ${name})
  endif()
  set(srcs)
  foreach(d ${A_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp)
    list(APPEND srcs ${found})
  endforeach()
  foreach(x ${A_EXCLUDE})
    list(REMOVE_ITEM srcs ${CMAKE_CURRENT_SOURCE_DIR}/${x})
  endforeach()
  if(NOT srcs)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${A_DEPS})
    return()
  elseif(A_SHARED)
    add_library(${name} SHARED ${srcs})
  else()
    add_library(${name} STATIC ${srcs})
  endif()
  target_link_libraries(${name} PUBLIC ${A_DEPS} zarn_sanitize PRIVATE zarn_warnings)
  zarn_sees(${name} ${A_LAYER})
endfunction()

# zarn_existing_targets(out lib...): those of the libraries that exist (a subsystem joins the
# programs by having a target).
function(zarn_existing_targets out)
  set(found)
  foreach(lib ${ARGN})
    if(TARGET ${lib})
      list(APPEND found ${lib})
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# ----------------------------------------------------------------------------------------- tests
# Test programs live in <build>/tests, apart from the installation in <build>/bin.
set(ZARN_TEST_DIR ${CMAKE_BINARY_DIR}/tests)

# zarn_test_suite(name DIR dir DEPS lib...)
# One GoogleTest program from every .cpp in tests/<dir>, registered with CTest. Every process of
# it runs headless on the virtual clock with a platform log of its own, "<dir as a_b>_<pid>.log"
# in the test folder (tests/SuiteEnvironment.cpp).
function(zarn_test_suite name)
  cmake_parse_arguments(A "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${A_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  string(REPLACE "/" "_" stem ${A_DIR})
  add_executable(${name} ${srcs} ${CMAKE_SOURCE_DIR}/tests/SuiteEnvironment.cpp)
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gtest_main GTest::gmock zarn_warnings zarn_sanitize)
  target_compile_definitions(${name} PRIVATE ZARN_SOURCE_DIR="${CMAKE_SOURCE_DIR}" ZARN_BIN_DIR="${ZARN_BIN_DIR}"
                                             ZARN_SUITE_STEM="${stem}")
  zarn_sees(${name} tests)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ZARN_TEST_DIR})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${ZARN_TEST_DIR} PROPERTIES TIMEOUT 300)
endfunction()
