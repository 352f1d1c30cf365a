# How a folder becomes a target.

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -fPIC)
# Pay must come out the same to the cent on every processor.
add_compile_options(-ffp-contract=off)
add_link_options(-fuse-ld=mold)
include_directories(${PROJECT_SOURCE_DIR}/src)

# What ./run builds.
add_custom_target(deliverables)

# razozu_pch(name LINK libraries... HEADERS headers...): precompiled headers for other targets to reuse.
function(razozu_pch name)
    cmake_parse_arguments(ARG "" "" "LINK;HEADERS" ${ARGN})
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${name} PRIVATE ${ARG_LINK})
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

set(RAZOZU_CORE_HEADERS <algorithm> <functional> <memory> <optional> <stdexcept> <vector>
    <QDateTime> <QDir> <QHash> <QObject> <QStringList> <QTimer> <QVariant>)
set(RAZOZU_WIDGET_HEADERS ${RAZOZU_CORE_HEADERS}
    <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDateEdit> <QDialog> <QGridLayout> <QHeaderView>
    <QKeyEvent> <QLabel> <QLineEdit> <QListWidget> <QMessageBox> <QPainter> <QPushButton> <QTableView>)
razozu_pch(pch_core LINK Qt6::Core HEADERS ${RAZOZU_CORE_HEADERS})
razozu_pch(pch_widgets LINK Qt6::Widgets HEADERS ${RAZOZU_WIDGET_HEADERS})

# razozu_sources(variable target): every source in the folder.
function(razozu_sources variable target)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp *.h)
    set(${variable} ${sources} PARENT_SCOPE)
    # Under Ninja, moc would overlook a header that is new to a target already built.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
endfunction()

# razozu_library(name [WIDGETS] LINK libraries...): a static library of every source in the folder.
function(razozu_library name)
    cmake_parse_arguments(ARG "WIDGETS" "" "LINK" ${ARGN})
    razozu_sources(sources ${name})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    if(ARG_WIDGETS)
        target_link_libraries(${name} PUBLIC Qt6::Widgets ${ARG_LINK})
        target_precompile_headers(${name} REUSE_FROM pch_widgets)
    else()
        target_link_libraries(${name} PUBLIC Qt6::Core ${ARG_LINK})
        target_precompile_headers(${name} REUSE_FROM pch_core)
    endif()
endfunction()

# razozu_deliverable(name): an executable or shared library that lands in bin/.
function(razozu_deliverable name)
    set_target_properties(${name} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin
        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
    add_dependencies(deliverables ${name})
endfunction()

# razozu_shared_library(name LINK libraries... EXPORTS functions...): a deliverable that exports those
# functions of the folder's main.cpp and nothing else.
function(razozu_shared_library name)
    cmake_parse_arguments(ARG "" "" "LINK;EXPORTS" ${ARGN})
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}.map)
    file(CONFIGURE OUTPUT ${script} CONTENT "{ global: ${ARG_EXPORTS}; local: *; };\n")
    add_library(${name} SHARED main.cpp)
    target_link_libraries(${name} PRIVATE ${ARG_LINK})
    # Qt keeps pointers into the code of every widget class it has met, so the code stays mapped.
    target_link_options(${name} PRIVATE LINKER:--version-script=${script} LINKER:-z,nodelete)
    set_target_properties(${name} PROPERTIES LINK_DEPENDS ${script})
    razozu_deliverable(${name})
endfunction()
