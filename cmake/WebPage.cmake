# The browser build's page: the game links into site/zan.js, site/zan.wasm
# and site/zan.data (the content folder and the fonts it names, packed), and
# the page around it (platform/web/page) is copied beside them. site/ is the
# folder scripts/web.sh serves.
set(ZAN_WEB_SITE "${PROJECT_BINARY_DIR}/site")
set(web "${PROJECT_SOURCE_DIR}/platform/web")

# The same content folder as the desktop's, at /content in the page's file
# system, and every font file it or the text engine names, at the same path
# as on a Debian desktop (so no document changes for the browser).
file(GLOB_RECURSE zan_content_files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/content/*")
set(zan_font_files "")
foreach(f ${zan_content_files} "${PROJECT_SOURCE_DIR}/platform/render/Font.cpp")
  if(f MATCHES "\\.(json|cpp)$")
    file(STRINGS "${f}" lines REGEX "/usr/share/fonts/[^\"]+\\.(ttf|ttc|otf)")
    foreach(line ${lines})
      string(REGEX MATCHALL "/usr/share/fonts/[^\"]+\\.(ttf|ttc|otf)" found "${line}")
      list(APPEND zan_font_files ${found})
    endforeach()
  endif()
endforeach()
list(REMOVE_DUPLICATES zan_font_files)
set(zan_preload "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content@/content")
foreach(font ${zan_font_files})
  if(NOT EXISTS "${font}")
    message(FATAL_ERROR "The content names the font ${font}, which is not installed (scripts/setup.sh installs the fonts)")
  endif()
  list(APPEND zan_preload "SHELL:--preload-file ${font}@${font}")
endforeach()
message(STATUS "Browser build: fonts packed: ${zan_font_files}")

set_target_properties(zan PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${ZAN_WEB_SITE}")
target_link_options(zan PRIVATE
  ${zan_preload}
  "SHELL:--pre-js ${web}/zan-pre.js"
  # SDL's audio resumes the browser's audio context at the first tap or key
  # through this library function; its port would have asked for it.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/library-functions.json"
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=33554432
  -sFORCE_FILESYSTEM=1
  -lidbfs.js
  "-sEXPORTED_RUNTIME_METHODS=@${web}/runtime-methods.json")
set_property(TARGET zan APPEND PROPERTY LINK_DEPENDS
  ${zan_content_files} ${zan_font_files} "${web}/zan-pre.js" "${web}/library-functions.json" "${web}/runtime-methods.json")

# The page's files, with the remote parameters' document the game asks the
# server for (settings/remote.json, empty: the defaults hold).
file(GLOB_RECURSE zan_page_files CONFIGURE_DEPENDS RELATIVE "${web}/page" "${web}/page/*")
set(zan_page_copies "")
foreach(name ${zan_page_files})
  add_custom_command(OUTPUT "${ZAN_WEB_SITE}/${name}"
    COMMAND "${CMAKE_COMMAND}" -E copy "${web}/page/${name}" "${ZAN_WEB_SITE}/${name}"
    DEPENDS "${web}/page/${name}" VERBATIM)
  list(APPEND zan_page_copies "${ZAN_WEB_SITE}/${name}")
endforeach()
add_custom_target(zan_page ALL DEPENDS ${zan_page_copies})
add_dependencies(zan zan_page)
