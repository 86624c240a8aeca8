#pragma once
// The class layout: the base folder and, for each class window, its number,
// name and folder, as the main window and the class file exchange it. Text
// in the ANSI code page, as the windows hold it.

#include "../framework/AfxString.h"

// Class windows are numbered 1 to kClassCount. The class file keeps one
// record for each, bound to the window by its place, so its record count is
// this number too.
const int kClassCount = 8;

struct ClassRecord {
    int nNumber = 0;
    CString strName;
    CString strFolder;
};

struct ClassLayout {
    CString strBaseFolder;
    ClassRecord records[kClassCount];

    ClassRecord& Record(int nNumber) { return records[nNumber - 1]; }
    const ClassRecord& Record(int nNumber) const { return records[nNumber - 1]; }
};
