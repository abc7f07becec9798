# The media: each generator in tools/<name>gen/ builds a target <name>gen that, run as
#   <name>gen <outdir>
# writes resources as <outdir>/res/<TYPE>/<NAME>.<ext> and files to place beside the program
# as <outdir>/files/<file>. The packer turns every res folder into one resource table.
set(MEDIA_DIR ${CMAKE_BINARY_DIR}/media)
set(MEDIA_TABLE ${MEDIA_DIR}/resources.bin)
set(MEDIA_STAMPS)
set(MEDIA_RES_DIRS)
set(MEDIA_BESIDE_FILES)

file(GLOB GENERATOR_DIRS LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/tools/*gen)
foreach(dir ${GENERATOR_DIRS})
  if(EXISTS ${dir}/CMakeLists.txt)
    get_filename_component(gen ${dir} NAME)
    add_subdirectory(${dir} ${CMAKE_BINARY_DIR}/tools/${gen})
    set(out ${MEDIA_DIR}/${gen})
    add_custom_command(
      OUTPUT ${out}.stamp
      COMMAND ${CMAKE_COMMAND} -E rm -rf ${out}
      COMMAND ${gen} ${out}
      COMMAND ${CMAKE_COMMAND} -E touch ${out}.stamp
      DEPENDS ${gen}
      COMMENT "Generating media with ${gen}"
      VERBATIM)
    list(APPEND MEDIA_STAMPS ${out}.stamp)
    list(APPEND MEDIA_RES_DIRS ${out}/res)
    # Files beside the program: each generator lists them in its CMakeLists as <gen>_BESIDE.
    foreach(f ${${gen}_BESIDE})
      add_custom_command(
        OUTPUT ${BIN_DIR}/${f}
        COMMAND ${CMAKE_COMMAND} -E copy ${out}/files/${f} ${BIN_DIR}/${f}
        DEPENDS ${out}.stamp
        VERBATIM)
      list(APPEND MEDIA_BESIDE_FILES ${BIN_DIR}/${f})
    endforeach()
  endif()
endforeach()

# Generators always create their res folder; an empty one stands in while none exists.
set(EMPTY_RES ${MEDIA_DIR}/empty)
file(MAKE_DIRECTORY ${EMPTY_RES})
add_custom_command(
  OUTPUT ${MEDIA_TABLE}
  COMMAND respack pack ${MEDIA_TABLE} ${EMPTY_RES} ${MEDIA_RES_DIRS}
  DEPENDS respack ${MEDIA_STAMPS}
  COMMENT "Packing the resources"
  VERBATIM)
