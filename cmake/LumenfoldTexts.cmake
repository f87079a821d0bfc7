# The programs' prose: content texts are UTF-8 files under
# resources/<program>/texts/<Set>.txt (format in tools/lf_texts.cpp),
# turned into C++ tables of wide texts at build time.
#
# lumenfold_add_texts(<target> <program>)
#
# compiles the program's tables into <target> and puts the generated
# header <program>_texts.h on its include path.  The first call for a
# program defines the tables; later calls only link them.

function(lumenfold_add_texts target program)
  set(lib lumenfold_texts_${program})
  set(out ${CMAKE_BINARY_DIR}/texts/${program})
  if(NOT TARGET ${lib})
    file(GLOB sets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/${program}/texts/*.txt)
    if(NOT sets)
      message(FATAL_ERROR "lumenfold_add_texts: resources/${program}/texts has no .txt sets")
    endif()
    file(MAKE_DIRECTORY ${out})
    add_custom_command(
      OUTPUT ${out}/${program}_texts.h ${out}/${program}_texts.cpp
      COMMAND lf_texts ${out}/${program}_texts.h ${out}/${program}_texts.cpp ${sets}
      DEPENDS lf_texts ${sets}
      COMMENT "Compiling the texts of ${program}"
      VERBATIM)
    add_library(${lib} OBJECT ${out}/${program}_texts.cpp)
    target_compile_options(${lib} PRIVATE ${LUMENFOLD_WARNINGS} -Wno-overlength-strings)
    target_include_directories(${lib} PUBLIC ${out})
    target_link_libraries(${lib} PUBLIC lumenfold_platform)
  endif()
  target_link_libraries(${target} PRIVATE ${lib})
endfunction()
