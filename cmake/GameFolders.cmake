# One static library per folder of src/. A folder names the folders it uses;
# they must be declared before it, so the dependency graph cannot have a
# cycle, and every build checks that the folder's files include nothing
# outside itself and what it uses (directly or through them).

set(GAME_CHECK_INCLUDES ${CMAKE_CURRENT_LIST_DIR}/CheckIncludes.cmake)

# A platform seam has a side per build: *Desktop.cpp files are the desktop's,
# *Web.cpp files the browser's.
function(game_seam_sources var)
  if(EMSCRIPTEN)
    list(FILTER ${var} EXCLUDE REGEX "Desktop\\.cpp$")
  else()
    list(FILTER ${var} EXCLUDE REGEX "Web\\.cpp$")
  endif()
  set(${var} ${${var}} PARENT_SCOPE)
endfunction()

# game_folder(<src-relative dir> [USES folder...] [LIBS target...])
function(game_folder dir)
  cmake_parse_arguments(F "" "" "USES;LIBS" ${ARGN})
  string(REPLACE "/" "_" target ${dir})
  set(allowed ${dir})
  set(deps "")
  foreach(used ${F_USES})
    get_property(known GLOBAL PROPERTY GAME_FOLDER_${used} SET)
    if(NOT known)
      message(FATAL_ERROR "src/${dir} uses src/${used}, which is not declared below it")
    endif()
    get_property(reach GLOBAL PROPERTY GAME_FOLDER_${used})
    list(APPEND allowed ${reach})
    string(REPLACE "/" "_" used_target ${used})
    list(APPEND deps ${used_target})
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  set_property(GLOBAL PROPERTY GAME_FOLDER_${dir} ${allowed})

  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*.h)
  list(FILTER sources EXCLUDE REGEX ".*/src/app/main\\.cpp$")
  game_seam_sources(sources)
  if(sources)
    add_library(${target} STATIC ${sources})
    game_target_options(${target})
    target_link_libraries(${target} PUBLIC ${deps} ${F_LIBS})
  else()
    # A folder of headers only.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${deps} ${F_LIBS})
  endif()

  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/includes/${target}.ok)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DSRC=${PROJECT_SOURCE_DIR}/src -DDIR=${dir} "-DALLOWED=${allowed}"
            -DSTAMP=${stamp} -P ${GAME_CHECK_INCLUDES}
    DEPENDS ${sources} ${headers} ${GAME_CHECK_INCLUDES}
    COMMENT "Checking the includes of src/${dir}"
    VERBATIM)
  add_custom_target(${target}_includes DEPENDS ${stamp})
  add_dependencies(${target} ${target}_includes)
endfunction()
