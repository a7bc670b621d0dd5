# What `cmake --install` gives: the program, the libraries, the headers that a host needs, and a CMake package with the
# targets wordml::runtime, wordml::filter and wordml::host (the in-memory document).
include(CMakePackageConfigHelpers)

set(header_dir ${CMAKE_INSTALL_INCLUDEDIR}/wordml)
set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/wordml)

foreach(name runtime filter host)
    set_target_properties(${name}_library PROPERTIES EXPORT_NAME ${name})
    target_compile_features(${name}_library INTERFACE cxx_std_20)
endforeach()

install(TARGETS wordml)
install(TARGETS colors_library compound_library qtcore_library LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(TARGETS runtime_library filter_library host_library EXPORT wordml
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} ${header_dir})
install(DIRECTORY include/wordml/ src/hostapi src/model src/runtime DESTINATION ${header_dir}
        FILES_MATCHING PATTERN *.h PATTERN sax EXCLUDE)
install(FILES src/host/document.h src/host/filter_hosts.h DESTINATION ${header_dir}/host)
install(FILES docs/wordml.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

install(EXPORT wordml NAMESPACE wordml:: FILE wordmlConfig.cmake DESTINATION ${package_dir})
write_basic_package_version_file(wordmlConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/wordmlConfigVersion.cmake DESTINATION ${package_dir})
