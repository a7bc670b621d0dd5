# wordml_generate_keywords(<keywords.txt> <output directory>)
#
# Turns the one list of names into xmlfx/tokens.h (a constant for each name), xmlfx/keyword_table.inc (the rows that
# the name mapper hashes) and wordml.dict (the fuzzers' dictionary). A file is touched only when its text changes.
function(wordml_generate_keywords list_file output)
    set(reserved char class default delete new operator switch template)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list_file})
    file(STRINGS ${list_file} lines REGEX "^[^#]")

    foreach(line IN LISTS lines)
        if(line MATCHES "^namespace ([0-9]+) ([a-z0-9]+) (.+)$")
            set(prefix ${CMAKE_MATCH_2})
            math(EXPR token "${CMAKE_MATCH_1} << 16" OUTPUT_FORMAT HEXADECIMAL)
            string(APPEND tokens "${close}namespace ${prefix} {\n"
                                 "inline constexpr Token kNamespace = ${token};\n"
                                 "inline constexpr std::u16string_view kUri = u\"${CMAKE_MATCH_3}\";\n")
            string(APPEND namespaces "    {tok::${prefix}::kUri, tok::${prefix}::kNamespace},\n")
            string(APPEND dictionary "\" xmlns:${prefix}='${CMAKE_MATCH_3}'\"\n")
            set(close "}\n\n")
            continue()
        endif()
        string(REGEX MATCHALL "[^ ]+" names "${line}")
        foreach(name IN LISTS names)
            math(EXPR token "${token} + 1" OUTPUT_FORMAT HEXADECIMAL)
            string(REPLACE "-" "_" identifier ${name})
            if(identifier IN_LIST reserved)
                string(APPEND identifier _)
            endif()
            string(APPEND tokens "inline constexpr Token ${identifier} = ${token};\n")
            string(APPEND keywords "    {u\"${name}\", ${token}},\n")
            string(APPEND dictionary "\"${prefix}:${name}\"\n")
        endforeach()
    endforeach()

    set(banner "// Generated from src/xmlfx/keywords.txt.")
    file(CONFIGURE OUTPUT ${output}/xmlfx/tokens.h @ONLY CONTENT
         "${banner}\n#pragma once\n\nnamespace wordml::tok {\n\n${tokens}${close}}\n")
    file(CONFIGURE OUTPUT ${output}/xmlfx/keyword_table.inc @ONLY CONTENT
         "${banner}\nconstexpr Keyword kNamespaces[] = {\n${namespaces}};\nconstexpr Keyword kKeywords[] = {\n${keywords}};\n")
    file(CONFIGURE OUTPUT ${output}/wordml.dict @ONLY CONTENT "${dictionary}")
endfunction()
