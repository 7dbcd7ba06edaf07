# Language level, warnings, output folders, and the tools that keep a rebuild quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_AUTOMOC ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(QT_QML_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/qml")

# Designated initialisers leave members at their defaults on purpose, hence the one exception.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wnon-virtual-dtor -Woverloaded-virtual
    -Wno-missing-field-initializers)
add_compile_definitions(QT_DISABLE_DEPRECATED_BEFORE=0x060400 QT_NO_FOREACH)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 at -O2 takes the inactive members of a moved std::variant for uninitialised: a known false alarm.
    add_compile_options(-Wno-maybe-uninitialized)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # A precompiled header that came from the cache has other file times and paths than this checkout.
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp" "SHELL:-Xclang -fno-validate-pch")
    # Clang 19 finds a deprecated call inside the standard library's own stable_sort.
    add_compile_options(-Wno-deprecated-declarations)
endif()

# Qt Test would define the checkout's paths in every test file, which no other checkout could then take from the cache.
set_property(TARGET Qt6::Test PROPERTY INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    # Relative paths let checkouts share one cache; the sloppiness lets it hold precompiled headers.
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE_PROGRAM}")
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
    add_link_options(-fuse-ld=mold)
endif()

# Parsing Qt's headers is most of the cost of a source file, so all targets share three precompiled headers.
function(_pavlet_add_precompiled_header name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;DEPENDS")
    set(source "${PROJECT_BINARY_DIR}/pch/${name}.cpp")
    file(CONFIGURE OUTPUT "${source}" CONTENT "")
    add_library(${name} OBJECT EXCLUDE_FROM_ALL "${source}")
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${name} PRIVATE ${arg_DEPENDS})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

set(core_headers <algorithm> <chrono> <functional> <memory> <optional> <variant> <QColor> <QDateTime> <QHash>
    <QImage> <QObject> <QPointer> <QStringList> <QUrl> <QVariant>)
set(quick_headers ${core_headers} <QAbstractListModel> <QPainter> <QQmlEngine> <QQuickItem> <QQuickPaintedItem>)
_pavlet_add_precompiled_header(pch_core HEADERS ${core_headers} DEPENDS Qt::Gui)
_pavlet_add_precompiled_header(pch_quick HEADERS ${quick_headers} DEPENDS Qt::Quick)
_pavlet_add_precompiled_header(pch_test HEADERS ${quick_headers} <QQuickWindow> <gmock/gmock.h> <gtest/gtest.h>
    DEPENDS Qt::Quick GTest::gmock)
# Optimising the tests themselves would take longer than it saves.
target_compile_options(pch_test PRIVATE -O0)
