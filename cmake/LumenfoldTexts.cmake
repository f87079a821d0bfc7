# The programs' prose: content texts are UTF-8 files under
# resources/<deliverable>/texts/<Set>.txt (format in tools/lf_texts.cpp),
# turned into C++ tables of wide texts at build time.
#
# lumenfold_add_texts(<target> <deliverable>)
#
# compiles the deliverable's tables into <target> and puts the generated
# header <deliverable>_texts.h on its include path.  The first call for a
# deliverable defines the tables; later calls only link them.

function(lumenfold_add_texts target deliverable)
  set(lib lumenfold_texts_${deliverable})
  set(out ${CMAKE_BINARY_DIR}/texts/${deliverable})
  if(NOT TARGET ${lib})
    file(GLOB sets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/${deliverable}/texts/*.txt)
    if(NOT sets)
      message(FATAL_ERROR "lumenfold_add_texts: resources/${deliverable}/texts has no .txt sets")
    endif()
    file(MAKE_DIRECTORY ${out})
    add_custom_command(
      OUTPUT ${out}/${deliverable}_texts.h ${out}/${deliverable}_texts.cpp
      COMMAND lf_texts ${out}/${deliverable}_texts.h ${out}/${deliverable}_texts.cpp ${sets}
      DEPENDS lf_texts ${sets}
      COMMENT "Compiling the texts of ${deliverable}"
      VERBATIM)
    add_library(${lib} OBJECT ${out}/${deliverable}_texts.cpp)
    target_include_directories(${lib} PUBLIC ${out})
    target_link_libraries(${lib} PUBLIC lumenfold_platform)
  endif()
  target_link_libraries(${target} PRIVATE ${lib})
endfunction()
