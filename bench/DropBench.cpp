// Drops through a class window's own handler, in process, against the
// direct operation on identical files: per file, in one run, the columns
// taken in turn so drift falls on all alike. It builds against the program
// of any commit (scripts/bench --against), so builds compare row by row.
// Prints figures; asserts nothing.
// Usage: fenlow_drop_bench LABEL
#include "app/MainDlg.h"
#include "bench/BenchSupport.h"
#include "res/resource.h"

#include <objbase.h>
#include <shlobj.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using bench::BareShortcut;
using bench::MakeDrop;
using bench::MandatedLookups;
using bench::Now;
using bench::RemoveTree;
using bench::SetClassType;
using bench::WriteFileOfSize;

enum Kind { kLink = 0, kCopy = 1, kMove = 2 };
enum Column { kDrop, kDirect, kFloor, kColumns };
const wchar_t* const kColumnNames[kColumns] = {L"drop", L"direct", L"floor"};

struct Row {
    const char* what;
    Kind kind;
    size_t size;
    int files;   // in each drop
    int filled;  // already in the destination folder
    int rounds;
};

int g_failures = 0;

// One row: every round drops the files on class window 1 and places them
// the direct way, each column into a destination folder of its own that
// holds row.filled files, and takes them out again untimed.
void RunRow(const std::wstring& root, const Row& row, HWND classWindow)
{
    std::wstring work = root + L"\\row";
    RemoveTree(work);
    ::CreateDirectoryW(work.c_str(), nullptr);
    int columns = row.kind == kCopy ? kColumns : kFloor;
    std::vector<std::wstring> sources, destinations;
    std::wstring sourceFolder = work + L"\\src";
    ::CreateDirectoryW(sourceFolder.c_str(), nullptr);
    for (int i = 0; i < row.files; ++i) {
        wchar_t name[32];
        ::wsprintfW(name, L"\\file%04d.dat", i);
        sources.push_back(sourceFolder + name);
        WriteFileOfSize(sources.back(), row.size);
    }
    for (int column = 0; column < columns; ++column) {
        std::wstring classes = work + L"\\classes-" + kColumnNames[column];
        ::CreateDirectoryW(classes.c_str(), nullptr);
        destinations.push_back(classes + L"\\docs");
        ::CreateDirectoryW(destinations.back().c_str(), nullptr);
        for (int i = 0; i < row.filled; ++i) {
            wchar_t name[32];
            ::wsprintfW(name, L"\\there%04d.dat", i);
            WriteFileOfSize(destinations.back() + name, 16);
        }
    }
    SetClassType(static_cast<DWORD>(row.kind));
    ::SetDlgItemTextA(classWindow, IDC_CLASS_NAME, "docs");
    std::vector<double> samples[kColumns];
    for (int round = 0; round < row.rounds; ++round) {
        for (int step = 0; step < columns; ++step) {
            int column = (round + step) % columns;
            const std::wstring& destination = destinations[static_cast<size_t>(column)];
            std::vector<std::wstring> targets;
            for (const std::wstring& source : sources) {
                std::wstring name = source.substr(source.rfind(L'\\'));
                targets.push_back(destination + (row.kind == kLink ? name.substr(0, name.size() - 4) + L".lnk" : name));
            }
            double start = Now();
            if (column == kDrop) {
                std::wstring classes = destination.substr(0, destination.rfind(L'\\'));
                ::SetDlgItemTextW(classWindow, IDC_CLASS_FOLDER, classes.c_str());
                ::SendMessageW(classWindow, WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(sources)), 0);
            } else {
                for (size_t i = 0; i < sources.size(); ++i) {
                    MandatedLookups(destination, sources[i]);
                    bool placed = row.kind == kCopy   ? ::CopyFileW(sources[i].c_str(), targets[i].c_str(), TRUE) != 0
                                  : row.kind == kMove ? ::MoveFileW(sources[i].c_str(), targets[i].c_str()) != 0
                                                      : BareShortcut(targets[i], sources[i]);
                    // The least any copy through a temporary name costs: one
                    // rename of the whole copy to a new name in the folder.
                    if (column == kFloor)
                        placed = placed && ::MoveFileExW(targets[i].c_str(), (targets[i] + L".x").c_str(), 0);
                    if (!placed)
                        ++g_failures;
                }
            }
            samples[column].push_back((Now() - start) / row.files);
            for (size_t i = 0; i < sources.size(); ++i) {
                if (column == kFloor)
                    targets[i] += L".x";
                if (::GetFileAttributesW(targets[i].c_str()) == INVALID_FILE_ATTRIBUTES)
                    ++g_failures;
                if (row.kind == kMove)
                    ::MoveFileW(targets[i].c_str(), sources[i].c_str());
                else
                    ::DeleteFileW(targets[i].c_str());
            }
        }
    }
    RemoveTree(work);
    double drop = bench::StatsOf(samples[kDrop]).median, direct = bench::StatsOf(samples[kDirect]).median,
           floor = bench::StatsOf(samples[kFloor]).median;
    std::printf("%-36s| %9.1f | %9.1f |", row.what, drop, direct);
    if (columns == kColumns)
        std::printf(" %9.1f | %6.3f x | %6.3f x\n", floor, drop / direct, drop / floor);
    else
        std::printf(" %9s | %6.3f x | %8s\n", "-", drop / direct, "-");
    std::fflush(stdout);
}

const Row kRows[] = {
    {"Copy, 50 x 1 KB into 0", kCopy, 1024, 50, 0, 20},
    {"Copy, 50 x 1 KB into 100", kCopy, 1024, 50, 100, 20},
    {"Copy, 50 x 1 KB into 1,000", kCopy, 1024, 50, 1000, 20},
    {"Copy, 5 x 20 MB into 0", kCopy, 20u << 20, 5, 0, 20},
    {"Copy, 5 x 20 MB into 100", kCopy, 20u << 20, 5, 100, 20},
    {"Copy, 5 x 20 MB into 1,000", kCopy, 20u << 20, 5, 1000, 20},
    {"Move in one volume, 50 x 1 KB into 0", kMove, 1024, 50, 0, 20},
    {"Move in one volume, 50 x 1 KB into 1,000", kMove, 1024, 50, 1000, 20},
    {"Link, 100 x 1 KB", kLink, 1024, 100, 0, 10},
    {"Copy, 300 x 1 KB", kCopy, 1024, 300, 0, 10},
};

}  // namespace

int main(int argc, char** argv)
{
    const char* label = argc > 1 ? argv[1] : "this build";
    AfxWinInit(::GetModuleHandleA(nullptr));
    ::CoInitialize(nullptr);
    wchar_t temp[MAX_PATH];
    ::GetTempPathW(MAX_PATH, temp);
    std::wstring root = std::wstring(temp) + L"fenlow-drop-bench";
    RemoveTree(root);
    ::CreateDirectoryW(root.c_str(), nullptr);
    ::SetCurrentDirectoryW(root.c_str());
    if (!AfxGetApp()->InitInstance()) {
        std::printf("the program did not start\n");
        return 1;
    }
    HWND classWindow = static_cast<CMainDlg*>(AfxGetMainWnd())->ClassWindow(1).m_hWnd;
    std::printf("\nDrops through the class window's handler, %s: per file, microseconds, medians of the rounds.\n"
                "direct: the operation itself on the same files plus the settings read, folder check and source\n"
                "look-up every file needs; floor (Copy): direct + one rename of each copy in its folder.\n\n",
                label);
    std::printf("%-36s| %9s | %9s | %9s | %8s | %8s\n", "", "drop", "direct", "floor", "/direct", "/floor");
    for (const Row& row : kRows)
        RunRow(root, row, classWindow);
    ::DestroyWindow(AfxGetMainWnd()->m_hWnd);
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        ::DispatchMessageW(&msg);
    ::SetCurrentDirectoryW(temp);
    RemoveTree(root);
    if (g_failures != 0)
        std::printf("%d operations failed\n", g_failures);
    ::CoUninitialize();
    AfxWinTerm();
    return 0;
}
