# The resource pipeline: each program's bitmaps and icons are SVG files at
# their exact pixel size, rendered at build time and embedded in its
# executable, so that nothing is read from files at run time.
#
#   resources/<program>/bitmaps/<id>.svg          one bitmap per identifier
#   resources/<program>/icons/<id>.svg            one icon per identifier
#   resources/<program>/families/<name>.svg.in    a template ...
#   resources/<program>/families/<name>.tsv       ... and its rows (first column `id`)
#   resources/<program>/absent.txt                ids the code asks for that are
#                                                 left out on purpose (optional)
#   resources/<program>/accelerators.txt          its accelerator tables (optional;
#                                                 format in tools/lf_embed.cpp)
#
# An SVG whose root element carries data-key="#rrggbb" is drawn with that
# colour key: draw it over transparency (no background), and the build turns
# every pixel under half coverage into exactly the key and every other pixel
# opaque.  Other SVGs are laid over white.  Text in "Tahoma" uses Wine's
# Tahoma, the face the screen uses (resources/fonts.conf).
#
# lumenfold_add_resources(<target> <program>
#                         [RESOURCE_DIR <dir>]        default resources/<program>
#                         [CHECK_SOURCES <dir>...]    code scanned by the bitmap check
#                         [ABSENT <file>])            default <dir>/absent.txt if present
#
# links the program's resources into <target>.  Before they are compiled,
# lf_rescheck compares the drawing calls with literal arguments in the
# CHECK_SOURCES directories with the SVGs and fails the build on an unknown
# id or a wrong size.  The first call for a program defines its resources;
# later calls for the same program only link them.

find_program(LUMENFOLD_RSVG_CONVERT rsvg-convert REQUIRED)
set(LUMENFOLD_FONTS_CONF ${CMAKE_CURRENT_LIST_DIR}/../resources/fonts.conf)
cmake_path(NORMAL_PATH LUMENFOLD_FONTS_CONF)

function(lumenfold_add_resources target program)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "" "RESOURCE_DIR;ABSENT" "CHECK_SOURCES")
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "lumenfold_add_resources: unexpected arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  set(lib lumenfold_resources_${program})
  if(NOT TARGET ${lib})
    if(NOT ARG_RESOURCE_DIR)
      set(ARG_RESOURCE_DIR ${PROJECT_SOURCE_DIR}/resources/${program})
    endif()
    if(NOT ARG_ABSENT AND EXISTS ${ARG_RESOURCE_DIR}/absent.txt)
      set(ARG_ABSENT ${ARG_RESOURCE_DIR}/absent.txt)
    endif()
    _lumenfold_define_resources(${lib} ${program} ${ARG_RESOURCE_DIR} "${ARG_ABSENT}" "${ARG_CHECK_SOURCES}")
  endif()
  target_link_libraries(${target} PRIVATE ${lib})
endfunction()

function(_lumenfold_define_resources lib program resdir absent check_sources)
  set(out ${CMAKE_BINARY_DIR}/resources/${program})
  file(MAKE_DIRECTORY ${out}/rendered ${out}/png)

  file(GLOB bitmap_svgs CONFIGURE_DEPENDS ${resdir}/bitmaps/*.svg)
  file(GLOB icon_svgs CONFIGURE_DEPENDS ${resdir}/icons/*.svg)
  file(GLOB templates CONFIGURE_DEPENDS ${resdir}/families/*.svg.in)

  # Families: one template and a table expand into many bitmap SVGs.  The
  # table's ids name the outputs, so a changed table reconfigures.
  set(family_dirs)
  foreach(tmpl IN LISTS templates)
    get_filename_component(name ${tmpl} NAME)
    string(REGEX REPLACE "\\.svg\\.in$" "" name ${name})
    set(tsv ${resdir}/families/${name}.tsv)
    if(NOT EXISTS ${tsv})
      message(FATAL_ERROR "${tmpl}: the family needs its table ${tsv}")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${tsv})
    file(READ ${tsv} table)
    string(REGEX MATCHALL "\n[0-9]+\t" rows "\n${table}")
    set(dir ${out}/families/${name})
    file(MAKE_DIRECTORY ${dir})
    set(outputs)
    foreach(row IN LISTS rows)
      string(STRIP "${row}" id)
      list(APPEND outputs ${dir}/${id}.svg)
    endforeach()
    if(NOT outputs)
      message(FATAL_ERROR "${tsv}: no rows")
    endif()
    add_custom_command(
      OUTPUT ${outputs}
      COMMAND lf_family ${tmpl} ${tsv} ${dir}
      DEPENDS lf_family ${tmpl} ${tsv}
      COMMENT "Expanding the ${program} family ${name}"
      VERBATIM)
    list(APPEND bitmap_svgs ${outputs})
    list(APPEND family_dirs ${dir})
  endforeach()

  # Render and prepare every SVG.
  set(pngs)
  set(embed_args)
  foreach(kind bitmap icon)
    set(seen)
    foreach(svg IN LISTS ${kind}_svgs)
      get_filename_component(id ${svg} NAME_WE)
      if(NOT id MATCHES "^[1-9][0-9]*$")
        message(FATAL_ERROR "${svg}: a resource file is named by its numeric id")
      endif()
      if(id IN_LIST seen)
        message(FATAL_ERROR "${program}: ${kind} ${id} is defined twice (${svg})")
      endif()
      list(APPEND seen ${id})
      set(raw ${out}/rendered/${kind}-${id}.png)
      set(png ${out}/png/${kind}-${id}.png)
      add_custom_command(
        OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E env FONTCONFIG_FILE=${LUMENFOLD_FONTS_CONF}
                XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/fontconfig-cache
                ${LUMENFOLD_RSVG_CONVERT} --format=png --output=${raw} ${svg}
        COMMAND lf_pngprep ${svg} ${raw} ${png}
        DEPENDS ${svg} lf_pngprep ${LUMENFOLD_FONTS_CONF}
        COMMENT "Rendering ${program} ${kind} ${id}"
        VERBATIM)
      list(APPEND pngs ${png})
      list(APPEND embed_args ${kind}=${id}=${png})
    endforeach()
  endforeach()

  # The program's own accelerator tables, when it has any.
  set(accelerators)
  if(EXISTS ${resdir}/accelerators.txt)
    set(accelerators ${resdir}/accelerators.txt)
    list(APPEND embed_args accelerators=${accelerators})
  endif()

  set(source ${out}/${program}_resources.cpp)
  add_custom_command(
    OUTPUT ${source}
    COMMAND lf_embed ${program} ${source} ${embed_args}
    DEPENDS lf_embed ${pngs} ${accelerators}
    COMMENT "Embedding the resources of ${program}"
    VERBATIM)

  # The check of the code against the bitmaps.
  set(scanned)
  foreach(dir IN LISTS check_sources)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.cc ${dir}/*.h ${dir}/*.hpp)
    list(APPEND scanned ${found})
  endforeach()
  set(absent_args)
  if(absent)
    set(absent_args --absent ${absent})
  endif()
  set(stamp ${out}/checked.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND lf_rescheck --name ${program} ${absent_args} --stamp ${stamp}
            --bitmaps ${resdir}/bitmaps ${family_dirs} --sources ${check_sources}
    DEPENDS lf_rescheck ${bitmap_svgs} ${scanned} ${absent}
    COMMENT "Checking the bitmaps ${program}'s code draws"
    VERBATIM)
  add_custom_target(${lib}_check DEPENDS ${stamp})

  add_library(${lib} OBJECT ${source})
  add_dependencies(${lib} ${lib}_check)
  target_include_directories(${lib} PRIVATE ${PROJECT_SOURCE_DIR}/platform/src)
  # The PNG bytes are long string literals, which is fine for our compiler.
  target_compile_options(${lib} PRIVATE ${LUMENFOLD_WARNINGS} -Wno-overlength-strings)
  target_link_libraries(${lib} PUBLIC lumenfold_platform)
endfunction()
