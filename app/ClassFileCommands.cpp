#include "MainDlg.h"

#include "../store/ClassFile.h"

// The main window's side of the class file: the layout gathered from the
// windows, or applied to them. A file error leaves for the command dispatch
// to report.

void CMainDlg::SaveClassFile()
{
    UpdateData(TRUE);
    ClassLayout layout;
    layout.strBaseFolder = m_strBaseFolder;
    for (int number = 1; number <= kClassCount; ++number) {
        ClassRecord& record = layout.Record(number);
        record.nNumber = ClassWindow(number).GetNumber();
        record.strName = ClassWindow(number).GetName();
        record.strFolder = ClassWindow(number).GetFolder();
    }
    WriteClassFile(m_strStartDir, layout);
}

void CMainDlg::LoadClassFile()
{
    ClassLayout layout;
    ReadClassFile(m_strStartDir, &layout);
    m_strBaseFolder = layout.strBaseFolder;
    for (int number = 1; number <= kClassCount; ++number) {
        const ClassRecord& record = layout.Record(number);
        CClassDlg& window = ClassWindow(number);
        window.SetNumber(record.nNumber);
        window.SetName(record.strName);
        window.SetFolder(record.strFolder);
        if (!record.strName.IsEmpty()) {
            window.ShowWindow(SW_SHOW);
            window.UpdateData(FALSE);
        }
    }
    UpdateData(FALSE);
}
