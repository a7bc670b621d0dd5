# wordml_layer(<folder> [USES <layer>...] [PRIVATE <library>...])
#
# Makes the object library wordml_<folder> from the sources below src/<folder>. Includes are written from src/, but
# src/ itself is on no include path: each layer publishes a directory that holds a link to its own folder alone. A
# layer so sees the layers it USES, and those below them, and an include that points the wrong way does not compile.
function(wordml_layer folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;PRIVATE")
    set(view ${PROJECT_BINARY_DIR}/layers/${folder})
    file(MAKE_DIRECTORY ${view})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    add_library(wordml_${folder} OBJECT ${sources})
    set_target_properties(wordml_${folder} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(wordml_${folder} PUBLIC ${view})
    list(TRANSFORM arg_USES PREPEND wordml_)
    target_link_libraries(wordml_${folder} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
endfunction()
