# Install rules: the two programs and their man pages, the console toolkit
# (random, platform, console) with its public headers, a CMake package
# (find_package(gridwright CONFIG), targets gridwright::random,
# gridwright::platform, gridwright::console and gridwright::toolkit for all
# three) and a relocatable pkg-config file. The generator library stays inside
# the build.
include(CMakePackageConfigHelpers)

set(GRIDWRIGHT_INSTALL_PROGRAMDIR "${CMAKE_INSTALL_BINDIR}" CACHE STRING
    "Folder of gridwright and feldwirk, relative to the prefix (a distribution may choose games)")
set(GRIDWRIGHT_INSTALL_CMAKEDIR "${CMAKE_INSTALL_LIBDIR}/cmake/gridwright")
set(GRIDWRIGHT_INSTALL_PKGCONFIGDIR "${CMAKE_INSTALL_LIBDIR}/pkgconfig")

add_library(gridwright_toolkit INTERFACE)
add_library(gridwright::toolkit ALIAS gridwright_toolkit)
target_link_libraries(gridwright_toolkit INTERFACE gridwright_console gridwright_platform gridwright_random)

set(toolkit_libraries gridwright_random gridwright_platform gridwright_console)
foreach(library IN LISTS toolkit_libraries)
  string(REPLACE "gridwright_" "" export_name ${library})
  set_target_properties(${library} PROPERTIES EXPORT_NAME ${export_name})
  # The public headers use C++20; consumers get it from the targets.
  target_compile_features(${library} PUBLIC cxx_std_20)
endforeach()
set_target_properties(gridwright_toolkit PROPERTIES EXPORT_NAME toolkit)

# The pkg-config modules the platform links: the consumer's side needs them
# too, since the toolkit's libraries are static.
set(GRIDWRIGHT_REQUIRES ncursesw)
set(GRIDWRIGHT_REQUIRES_PRIVATE "")
# Plain system libraries the platform links (the dynamic loader's) go on the
# Libs line.
set(GRIDWRIGHT_PC_SYSTEM_LIBS "")
get_target_property(platform_links gridwright_platform LINK_LIBRARIES)
foreach(link IN LISTS platform_links)
  if(link STREQUAL "PkgConfig::ALSA")
    list(APPEND GRIDWRIGHT_REQUIRES_PRIVATE alsa)
  elseif(NOT link MATCHES "::" AND NOT TARGET ${link})
    string(APPEND GRIDWRIGHT_PC_SYSTEM_LIBS " -l${link}")
  endif()
endforeach()
set(GRIDWRIGHT_PKGCONFIG_MODULES ${GRIDWRIGHT_REQUIRES} ${GRIDWRIGHT_REQUIRES_PRIVATE})

install(TARGETS gridwright feldwirk RUNTIME DESTINATION "${GRIDWRIGHT_INSTALL_PROGRAMDIR}")
install(FILES man/gridwright.6 man/feldwirk.6 DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
install(FILES man/de/feldwirk.6 DESTINATION "${CMAKE_INSTALL_MANDIR}/de/man6")

install(TARGETS ${toolkit_libraries} gridwright_toolkit
        EXPORT gridwrightTargets
        ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}"
        INCLUDES DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}")
foreach(library random platform console)
  install(DIRECTORY "${PROJECT_SOURCE_DIR}/${library}/include/"
          DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}"
          FILES_MATCHING PATTERN "*.h")
endforeach()

install(EXPORT gridwrightTargets
        NAMESPACE gridwright::
        DESTINATION "${GRIDWRIGHT_INSTALL_CMAKEDIR}")
configure_package_config_file(cmake/gridwrightConfig.cmake.in
  "${PROJECT_BINARY_DIR}/gridwrightConfig.cmake"
  INSTALL_DESTINATION "${GRIDWRIGHT_INSTALL_CMAKEDIR}")
write_basic_package_version_file("${PROJECT_BINARY_DIR}/gridwrightConfigVersion.cmake"
  COMPATIBILITY SameMajorVersion)
install(FILES "${PROJECT_BINARY_DIR}/gridwrightConfig.cmake"
              "${PROJECT_BINARY_DIR}/gridwrightConfigVersion.cmake"
        DESTINATION "${GRIDWRIGHT_INSTALL_CMAKEDIR}")

# The pkg-config file finds its prefix from its own place (${pcfiledir}), so
# an installed tree can be moved and --prefix or DESTDIR given at install time.
foreach(dir IN ITEMS CMAKE_INSTALL_LIBDIR CMAKE_INSTALL_INCLUDEDIR)
  if(IS_ABSOLUTE "${${dir}}")
    message(FATAL_ERROR "${dir} must be relative to the prefix for a relocatable pkg-config file")
  endif()
endforeach()
file(RELATIVE_PATH GRIDWRIGHT_PC_TO_PREFIX "/prefix/${GRIDWRIGHT_INSTALL_PKGCONFIGDIR}" "/prefix")
string(REGEX REPLACE "/$" "" GRIDWRIGHT_PC_TO_PREFIX "${GRIDWRIGHT_PC_TO_PREFIX}")
list(JOIN GRIDWRIGHT_REQUIRES " " GRIDWRIGHT_PC_REQUIRES)
set(GRIDWRIGHT_PC_REQUIRES_PRIVATE "")
if(GRIDWRIGHT_REQUIRES_PRIVATE)
  list(JOIN GRIDWRIGHT_REQUIRES_PRIVATE " " modules)
  set(GRIDWRIGHT_PC_REQUIRES_PRIVATE "\nRequires.private: ${modules}")
endif()
configure_file(cmake/gridwright.pc.in "${PROJECT_BINARY_DIR}/gridwright.pc" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/gridwright.pc" DESTINATION "${GRIDWRIGHT_INSTALL_PKGCONFIGDIR}")
