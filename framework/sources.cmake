set(FRAMEWORK_PLAIN_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AfxString.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MbcsBoundary.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Placement.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WideString.cpp)
set(FRAMEWORK_WIN32_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/DataExchange.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Dialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DialogTemplate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Dpi.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DropList.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ExactText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/File.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileException.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FolderBrowser.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FinishQueue.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MbcsWin.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Menu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MessageBox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MessageFilter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TaskbarProgress.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ToolTipCtrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WindowsDisabled.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WinApp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Wnd.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorkerThread.cpp)
# In native builds a stand-in follows code page 932 or 65001, as tests choose.
set(FRAMEWORK_NATIVE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/MbcsStandIn.cpp)
