# The check that the build refuses an upward include: for every layer and every folder it does
# not see, a probe source that includes a header of that folder, compiled with the layer's view
# (and platform's public headers) as a library of the layer is. Each must fail with the header
# not found; one probe per layer including a header of its own must compile. The probes are
# outside the normal build; the test layers_refuse_upward_includes builds them.
set(probe_dir ${CMAKE_BINARY_DIR}/layer-probes)
file(MAKE_DIRECTORY ${probe_dir})
set(refused)
set(allowed)

# The first header under a source folder, by name; platform's public ones do not count, since
# every layer sees them.
function(zarn_probe_header folder out)
  file(GLOB_RECURSE headers RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  list(FILTER headers EXCLUDE REGEX "^platform/include/")
  list(SORT headers)
  set(first)
  if(headers)
    list(GET headers 0 first)
  endif()
  set(${out} ${first} PARENT_SCOPE)
endfunction()

function(zarn_probe name layer header)
  set(src ${probe_dir}/${name}.cpp)
  set(text "#include \"${header}\"\n")
  if(EXISTS ${src})
    file(READ ${src} old)
  endif()
  if(NOT old STREQUAL text)
    file(WRITE ${src} "${text}")
  endif()
  add_library(${name} OBJECT EXCLUDE_FROM_ALL ${src})
  zarn_sees(${name} ${layer})
  target_include_directories(${name} PRIVATE $<TARGET_PROPERTY:platform,INTERFACE_INCLUDE_DIRECTORIES>)
endfunction()

get_property(layers GLOBAL PROPERTY ZARN_LAYERS)
list(REMOVE_ITEM layers tests)
foreach(layer ${layers})
  get_property(sees GLOBAL PROPERTY ZARN_LAYER_SEES_${layer})
  list(GET sees -1 own)
  zarn_probe_header(${own} header)
  if(header)
    zarn_probe(layer_probe_${layer}_sees_${own} ${layer} ${header})
    list(APPEND allowed layer_probe_${layer}_sees_${own})
  endif()
  foreach(folder ${ZARN_SOURCE_FOLDERS})
    if(folder IN_LIST sees)
      continue()
    endif()
    zarn_probe_header(${folder} header)
    if(header)
      zarn_probe(layer_probe_${layer}_refuses_${folder} ${layer} ${header})
      list(APPEND refused "layer_probe_${layer}_refuses_${folder}=${header}")
    endif()
  endforeach()
endforeach()

add_test(NAME layers_refuse_upward_includes
         COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} "-DALLOWED=${allowed}" "-DREFUSED=${refused}"
                 -P ${CMAKE_SOURCE_DIR}/cmake/RunLayerProbes.cmake)
set_tests_properties(layers_refuse_upward_includes PROPERTIES TIMEOUT 600)
