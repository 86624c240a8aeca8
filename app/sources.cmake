set(APP_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ClassFileCommands.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FenlowApp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainDlg.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TitleBitmap.cpp)
