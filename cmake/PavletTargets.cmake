include(GoogleTest)

# pavlet_add_library(<name> [QML_URI <uri>] [DEPENDS <target>...] [TEST_DEPENDS <target>...])
#
# Makes the current folder a library: every C++ and QML file below it, but for a main.cpp, belongs to `pavlet_<name>`.
# The files in the folder's mirror under tests/ become the program `test_<name>`, labelled <name>.
#
# Other targets link `Pavlet::<name>`, which also brings the QML modules of the library and of all it depends on.
function(pavlet_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "QML_URI" "DEPENDS;TEST_DEPENDS")
    set(target pavlet_${name})

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" *.h *.cpp)
    list(REMOVE_ITEM sources main.cpp)
    qt_add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} PUBLIC ${arg_DEPENDS})

    add_library(${target}_whole INTERFACE)
    add_library(Pavlet::${name} ALIAS ${target}_whole)
    target_link_libraries(${target}_whole INTERFACE ${target})

    if(arg_QML_URI)
        _pavlet_add_qml_module(${target} ${arg_QML_URI} SOURCES ${sources} DEPENDS ${arg_DEPENDS})
        target_precompile_headers(${target} REUSE_FROM pch_quick)
    else()
        target_precompile_headers(${target} REUSE_FROM pch_core)
    endif()

    cmake_path(RELATIVE_PATH CMAKE_CURRENT_SOURCE_DIR BASE_DIRECTORY "${PROJECT_SOURCE_DIR}" OUTPUT_VARIABLE folder)
    string(REGEX REPLACE "^src/" "" folder "${folder}")
    pavlet_add_tests(test_${name} "${PROJECT_SOURCE_DIR}/tests/${folder}"
        LABELS ${name} DEPENDS Pavlet::${name} ${arg_TEST_DEPENDS})
endfunction()

# pavlet_add_tests(<program> <folder> LABELS <label>... DEPENDS <target>...)
#
# One GoogleTest program from the files below <folder>. CTest runs each of its tests in a process of its own.
function(pavlet_add_tests program folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "LABELS;DEPENDS")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.h" "${folder}/*.cpp")
    if(NOT sources)
        return()
    endif()

    add_executable(${program} ${sources})
    target_link_libraries(${program} PRIVATE ${arg_DEPENDS} test_support)
    target_precompile_headers(${program} REUSE_FROM pch_test)
    gtest_discover_tests(${program} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        TEST_LIST ${program}_tests PROPERTIES TIMEOUT 600)

    # Test discovery cannot pass on a list of labels, so a script of our own sets them afterwards.
    set(script "${CMAKE_CURRENT_BINARY_DIR}/${program}_labels.cmake")
    file(CONFIGURE OUTPUT "${script}" @ONLY CONTENT [[
if(@program@_tests)
    set_tests_properties(${@program@_tests} PROPERTIES LABELS "@arg_LABELS@")
endif()
]])
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
endfunction()

function(_pavlet_add_qml_module target uri)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SOURCES;DEPENDS")

    # QML type names are flat within a module, whatever folder a file lies in.
    file(GLOB_RECURSE qml_files CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" *.qml)
    foreach(file IN LISTS qml_files)
        cmake_path(GET file FILENAME alias)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
    endforeach()

    # The generated type registration includes headers by their bare names.
    foreach(file IN LISTS arg_SOURCES)
        cmake_path(GET file PARENT_PATH folder)
        list(APPEND folders "${CMAKE_CURRENT_SOURCE_DIR}/${folder}")
    endforeach()
    list(REMOVE_DUPLICATES folders)
    target_include_directories(${target} PRIVATE ${folders})

    # qmllint resolves the base classes of our C++ types only in modules that are named as dependencies.
    set(modules QtQuick)
    foreach(dependency IN LISTS arg_DEPENDS)
        if(dependency MATCHES "^Pavlet::(.+)")
            get_target_property(dependency_uri pavlet_${CMAKE_MATCH_1} QT_QML_MODULE_URI)
            if(dependency_uri)
                list(APPEND modules ${dependency_uri})
            endif()
        endif()
    endforeach()

    # Our QML holds no logic that would gain from being compiled to C++.
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    # Compiling it ahead of time shortens the start and lengthens the build.
    if(CMAKE_BUILD_TYPE STREQUAL "Debug")
        set_source_files_properties(${qml_files} PROPERTIES QT_QML_SKIP_CACHEGEN TRUE)
    endif()
    target_link_libraries(${target} PUBLIC Qt::Quick)
    qt_add_qml_module(${target} URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qt/qml
        DEPENDENCIES ${modules} QML_FILES ${qml_files})
    target_precompile_headers(${target}plugin REUSE_FROM pch_quick)

    # A static plugin is dropped by the linker unless the program itself imports it.
    string(REPLACE "." "_" plugin_class "${uri}Plugin")
    set(import "${CMAKE_CURRENT_BINARY_DIR}/${target}_import.cpp")
    file(CONFIGURE OUTPUT "${import}" @ONLY CONTENT
        "#include <QQmlEngineExtensionPlugin>\nQ_IMPORT_QML_PLUGIN(@plugin_class@)\n")
    set(is_program "$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>")
    target_sources(${target}_whole INTERFACE "$<${is_program}:${import}>")
    target_link_libraries(${target}_whole INTERFACE ${target}plugin)
endfunction()
