#pragma once
// What a test sees of the program's end: the main window object's deletion
// (which takes the class window objects with it), whether a class window
// was still inside one of its own handlers then, and whether other work
// the test names (a drop's worker) could still reach it.

#include "app/MainDlg.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

struct ProgramEnds {
    int nMainDeleted = 0;
    bool bClassHandlerRunning = false;
    bool bDeletedWhileClassHandlerRan = false;
    bool bDeletedWhileWorkRan = false;
    std::function<bool()> workRunning;
};

extern ProgramEnds g_ends;

class ProbedMainDlg : public CMainDlg {
public:
    ~ProbedMainDlg() override;
};

// Replaces the main window the test started with by a probed one, shown,
// and clears what was seen.
void StartProbedMainWindow();

// Marks the class window's handlers running, through whatever modal loop
// they run.
void WatchClassHandlers(HWND classWindow);

// The loop gives up with exit code 99 after this long.
UINT_PTR GiveUpAfter(UINT milliseconds);

// A way of leaving taken while a window is open.
struct LeaveCase {
    const char* modal;  // what is open: "none", "refusal box", "option dialog"...
    const char* route;  // "WM_CLOSE", "close box", "Restart Manager"...
};

// "<modal>_<route>", with "_" for each character a test's name cannot hold.
std::string LeaveCaseName(const testing::TestParamInfo<LeaveCase>& info);
