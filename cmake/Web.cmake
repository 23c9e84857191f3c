# The browser build: the libraries scripts/web-deps built into GAME_WEB_DEPS under the same
# target names as the desktop's packages, and the page's link options.
set(GAME_WEB_DEPS "${CMAKE_BINARY_DIR}/deps/prefix" CACHE PATH "Libraries built for the web")
list(APPEND CMAKE_FIND_ROOT_PATH "${GAME_WEB_DEPS}")
list(APPEND CMAKE_PREFIX_PATH "${GAME_WEB_DEPS}")
# Emscripten's sysroot has configs of its own for SDL2 that download it: ours come first.
foreach(pkg box2d SDL2 SDL2_ttf SDL2_mixer SDL2_image freetype)
  set(${pkg}_DIR "${GAME_WEB_DEPS}/lib/cmake/${pkg}" CACHE PATH "" FORCE)
endforeach()

find_package(box2d CONFIG REQUIRED)
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
# SDL2_image reads and writes PNG through its own stb_image and miniz, yet its config asks for
# libpng; nothing links it.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SQLite3 REQUIRED)

# The static-only builds name their targets "-static"; the game links the plain names.
foreach(lib SDL2_ttf SDL2_mixer SDL2_image)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    target_link_libraries(${lib}::${lib} INTERFACE ${lib}::${lib}-static)
  endif()
endforeach()

# Header-only copies of the Debian -dev headers.
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${GAME_WEB_DEPS}/include")
add_library(fmt::fmt INTERFACE IMPORTED)
target_include_directories(fmt::fmt INTERFACE "${GAME_WEB_DEPS}/include")
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY=1)

# Routines hand control to each other by tail calls (symmetric transfer), which wasm has as
# a feature of its own; every current browser runs it.
# Debian's emscripten runs node scripts that need Debian's node modules, whichever node runs.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

add_compile_options(-fexceptions -mtail-call)
add_link_options(-mtail-call)
# libc++ 13 keeps coroutines in std::experimental (platform/compat/Coroutine.h).
set(GAME_WARNINGS ${GAME_WARNINGS} -Wno-deprecated-experimental-coroutine)

# The page's font: Noto Sans CJK SC Bold (the desktop's) cut down to the glyphs the string
# tables and screens use, so the page does not ship a whole CJK font.
set(GAME_FONT_SOURCE /usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc)
set(GAME_WEB_FONT "${CMAKE_BINARY_DIR}/game-font.otf")
file(GLOB_RECURSE GAME_TEXT_FILES CONFIGURE_DEPENDS
  "${PROJECT_SOURCE_DIR}/assets/text/*.json" "${PROJECT_SOURCE_DIR}/assets/ui/*.json")
add_custom_command(OUTPUT "${GAME_WEB_FONT}"
  COMMAND python3 "${PROJECT_SOURCE_DIR}/tools/fonts/glyphs.py" "${PROJECT_SOURCE_DIR}/assets"
    "${CMAKE_BINARY_DIR}/game-font-glyphs.txt"
  COMMAND hb-subset --face-index=2 "--text-file=${CMAKE_BINARY_DIR}/game-font-glyphs.txt"
    "--output-file=${GAME_WEB_FONT}" "${GAME_FONT_SOURCE}"
  DEPENDS ${GAME_TEXT_FILES} "${PROJECT_SOURCE_DIR}/tools/fonts/glyphs.py"
  VERBATIM)
add_custom_target(game_web_font DEPENDS "${GAME_WEB_FONT}")

# The page: assets and fonts packed at the paths the game looks for, the save folder kept in
# IndexedDB by web/page.js, HTTP through the browser's fetch, audio resumed on the first tap.
function(game_web_page target)
  set(files "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
    "SHELL:--preload-file ${GAME_WEB_FONT}@/fonts/game-font.otf")
  add_dependencies(${target} game_web_font)
  target_link_options(${target} PRIVATE
    -fexceptions -sALLOW_MEMORY_GROWTH=1 -sFETCH=1 -sFORCE_FILESYSTEM=1 -lidbfs.js
    -sMINIFY_HTML=0 -sEXIT_RUNTIME=0
    # A file, since a "$" does not survive the link command's trip through make.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/web/library-funcs.json"
    "-sEXPORTED_RUNTIME_METHODS=['FS','UTF8ToString']"
    # The socket calls' JavaScript needs these two from the C library.
    "-sEXPORTED_FUNCTIONS=['_main','_htons','_ntohs']"
    "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/page.js"
    "SHELL:--shell-file ${PROJECT_SOURCE_DIR}/web/shell.html"
    ${files})
  set_target_properties(${target} PROPERTIES SUFFIX ".html"
    LINK_DEPENDS "${PROJECT_SOURCE_DIR}/web/page.js;${PROJECT_SOURCE_DIR}/web/shell.html;${GAME_WEB_FONT}")
endfunction()

