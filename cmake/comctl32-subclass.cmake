# Debian's x86_64 MinGW-w64 import library of comctl32 leaves out
# GetWindowSubclass (the i686 one has it): add a one-entry import library
# where the toolchain's does not link it.
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_LIBRARIES comctl32)
check_cxx_source_compiles([[
#include <windows.h>
#include <commctrl.h>
int main() { return GetWindowSubclass(0, 0, 0, 0); }
]] FENLOW_COMCTL32_HAS_GETWINDOWSUBCLASS)
unset(CMAKE_REQUIRED_LIBRARIES)

if(NOT FENLOW_COMCTL32_HAS_GETWINDOWSUBCLASS)
    set(subclass_import_library ${CMAKE_BINARY_DIR}/libcomctl32_subclass.a)
    add_custom_command(OUTPUT ${subclass_import_library}
        COMMAND ${CMAKE_DLLTOOL} -d ${CMAKE_CURRENT_LIST_DIR}/comctl32-subclass.def -l ${subclass_import_library}
        DEPENDS ${CMAKE_CURRENT_LIST_DIR}/comctl32-subclass.def)
    add_custom_target(comctl32_subclass DEPENDS ${subclass_import_library})
    add_library(comctl32_subclass_import STATIC IMPORTED)
    set_target_properties(comctl32_subclass_import PROPERTIES IMPORTED_LOCATION ${subclass_import_library})
    add_dependencies(comctl32_subclass_import comctl32_subclass)
endif()
