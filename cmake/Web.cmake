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
# The page is downloaded on a phone: code sized for it (a tenth less to fetch than -O3, and
# the physics libraries keep their own optimisation), and binaryen's size passes at the link.
set(CMAKE_CXX_FLAGS_RELEASE "-Os -DNDEBUG")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE "-Oz")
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

# The assets as the page packs them (sounds as IMA ADPCM), written again only where the
# source changed; the stamp changes with them, and the page links again.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
set(GAME_WEB_ASSETS "${CMAKE_BINARY_DIR}/page-assets")
add_custom_target(web_assets
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/web/stage_assets.py
    ${PROJECT_SOURCE_DIR}/assets ${GAME_WEB_ASSETS}/assets ${GAME_WEB_ASSETS}/stamp
  BYPRODUCTS ${GAME_WEB_ASSETS}/stamp
  COMMENT "Staging the page's assets")

# The page: assets and fonts packed at the paths the game looks for, the save folder kept in
# IndexedDB by web/page.js, HTTP through the browser's fetch, audio resumed on the first tap.
function(game_web_page target)
  add_dependencies(${target} web_assets game_web_font)
  set(files "SHELL:--preload-file ${GAME_WEB_ASSETS}/assets@/assets"
    "SHELL:--preload-file ${GAME_WEB_FONT}@/fonts/game-font.otf")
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
  set_target_properties(${target} PROPERTIES SUFFIX ".html" LINK_DEPENDS
    "${PROJECT_SOURCE_DIR}/web/page.js;${PROJECT_SOURCE_DIR}/web/shell.html;${GAME_WEB_ASSETS}/stamp;${GAME_WEB_FONT}")
endfunction()

# The installable page around the game's: manifest, icons, service worker, gzip copies and
# the first screen's download measured into size.json.
function(game_web_finish target)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/web/finish_page.py
      ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR}/web ${GAME_WEB_FONT}
    VERBATIM)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${PROJECT_SOURCE_DIR}/web/sw.js"
    "${PROJECT_SOURCE_DIR}/web/manifest.webmanifest" "${PROJECT_SOURCE_DIR}/web/icon-192.png"
    "${PROJECT_SOURCE_DIR}/web/icon-512.png")
endfunction()

