// Times Fenlow's classify path against the bare platform operation and the
// least work the classifier must do per file, start-up against a trivial
// dialog program and against the nine dialogs Fenlow must create, and the
// footprint. Prints figures; asserts nothing.
// Usage: fenlow_bench FENLOW_EXE TRIVIAL_EXE NINE_DIALOGS_EXE [--start-up]
#include "app/MainDlg.h"
#include "bench/BenchSupport.h"
#include "classify/ClassDlg.h"
#include "classify/Placement.h"
#include "framework/Holders.h"
#include "res/resource.h"

#include <objbase.h>
#include <psapi.h>
#include <shlobj.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using bench::Now;
using bench::SetClassType;
using bench::Stats;
using bench::StatsOf;

std::wstring Wide(const std::string& ansi)
{
    return WideFromAnsi(ansi.c_str()).GetString();
}

void WriteFile(const std::string& path, size_t size)
{
    bench::WriteFileOfSize(Wide(path), size);
}

void RemoveTree(const std::string& path)
{
    bench::RemoveTree(Wide(path));
}

std::string NameOf(const std::string& path)
{
    return path.substr(path.rfind('\\') + 1);
}

std::string TitleOf(const std::string& path)
{
    std::string name = NameOf(path);
    size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

struct Row {
    std::string what;
    Stats full, bare, minimum, floor;  // floor: copies only
    double fullMB, bareMB, minimumMB;  // throughput, MB/s; 0 when not shown
};

std::vector<Row> g_rows;
int g_failures = 0;

enum Kind { kLinkKind = 0, kCopyKind = 1, kMoveKind = 2 };
enum Column { kFull, kBare, kMinimum, kFloor, kColumns };
const char* const kColumnNames[kColumns] = {"full", "bare", "minimum", "floor"};

// count files of size placed into a destination folder that already holds
// filled files, and is kept at that: each placed file goes again, untimed.
// One source set per column for Move (a moved file is gone); Copy and Link
// share one set. Each column writes to a destination folder of its own,
// and the full column places its files as one drop's run does.
void RunPlacement(const std::string& root, const char* what, Kind kind, int count, size_t size, int filled)
{
    std::string work = root + "\\" + what;
    RemoveTree(work);
    ::CreateDirectoryA(work.c_str(), nullptr);
    int columns = kind == kCopyKind ? kColumns : kFloor;
    std::vector<std::string> sources[kColumns];
    for (int column = 0; column < columns; ++column) {
        std::string folder = work + "\\src-" + kColumnNames[kind == kMoveKind ? column : 0];
        ::CreateDirectoryA(folder.c_str(), nullptr);
        std::string classes = work + "\\classes-" + kColumnNames[column];
        ::CreateDirectoryA(classes.c_str(), nullptr);
        ::CreateDirectoryA((classes + "\\docs").c_str(), nullptr);
        for (int i = 0; i < filled; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "\\there%04d.dat", i);
            WriteFile(classes + "\\docs" + name, 16);
        }
        for (int i = 0; i < count; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "\\file%04d.dat", i);
            sources[column].push_back(folder + name);
            if (kind == kMoveKind || column == 0)
                WriteFile(sources[column].back(), size);
        }
    }
    SetClassType(static_cast<DWORD>(kind));
    FileCalls systemCalls;
    PlacementProgress progress;
    PlacementRun run(systemCalls, progress);
    std::vector<double> samples[kColumns];
    for (int i = 0; i < count; ++i) {
        // A B C D, then rotated, so drift falls on every column alike.
        for (int step = 0; step < columns; ++step) {
            int column = (i + step) % columns;
            const std::string& ansiSource = sources[column][static_cast<size_t>(i)];
            std::wstring source = Wide(ansiSource);
            std::string classes = work + "\\classes-" + kColumnNames[column];
            std::wstring destination = Wide(classes + "\\docs");
            std::wstring target =
                destination + L"\\" + Wide(kind == kLinkKind ? TitleOf(ansiSource) + ".lnk" : NameOf(ansiSource));
            std::wstring renamed = target + L".renamed";
            double start = Now();
            bool placed = false;
            if (column == kFull) {
                placed = CClassDlg::Classify(source.c_str(), "docs", classes.c_str(), run) != 0;
            } else {
                if (column != kBare)
                    bench::MandatedLookups(destination, source);
                if (kind == kCopyKind) {
                    placed = ::CopyFileW(source.c_str(), target.c_str(), TRUE) != FALSE;
                    // The least any copy through a temporary name costs: one
                    // rename of the whole copy to a new name in the folder.
                    if (column == kFloor)
                        placed = placed && ::MoveFileExW(target.c_str(), renamed.c_str(), 0);
                } else if (kind == kMoveKind) {
                    placed = ::MoveFileW(source.c_str(), target.c_str()) != FALSE;
                } else {
                    placed = bench::BareShortcut(target, source);
                }
            }
            samples[column].push_back(Now() - start);
            if (!placed)
                ++g_failures;
            ::DeleteFileW((column == kFloor ? renamed : target).c_str());
        }
    }
    RemoveTree(work);
    Row row = {what, StatsOf(samples[kFull]), StatsOf(samples[kBare]), StatsOf(samples[kMinimum]),
               StatsOf(samples[kFloor]), 0, 0, 0};
    if (size >= (1u << 20)) {
        double mb = static_cast<double>(size) / (1 << 20);
        row.fullMB = mb / (row.full.median / 1e6);
        row.bareMB = mb / (row.bare.median / 1e6);
        row.minimumMB = mb / (row.minimum.median / 1e6);
    }
    g_rows.push_back(row);
}

HDROP MakeDrop(const std::vector<std::string>& paths)
{
    std::vector<std::wstring> wide;
    for (const std::string& path : paths)
        wide.push_back(Wide(path));
    return bench::MakeDrop(wide);
}

struct Memory {
    double privateKB, peakWorkingSetKB;
};

Memory MemoryOf(HANDLE process)
{
    PROCESS_MEMORY_COUNTERS_EX counters = {};
    counters.cb = sizeof counters;
    ::GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters);
    // Wine leaves PrivateUsage at 0; the commit charge is the same figure.
    SIZE_T privateBytes = std::max(counters.PrivateUsage, counters.PagefileUsage);
    return {privateBytes / 1024.0, counters.PeakWorkingSetSize / 1024.0};
}

Memory g_inProcessStarted, g_inProcessDropped;

// 1,000 files copied through the class window's real drop handler, against
// the bare copy loop over the same files; per file.
void RunDrop(const std::string& root, int count, int rounds)
{
    std::string work = root + "\\drop";
    RemoveTree(work);
    ::CreateDirectoryA(work.c_str(), nullptr);
    std::string sources = work + "\\src";
    ::CreateDirectoryA(sources.c_str(), nullptr);
    std::vector<std::string> paths;
    for (int i = 0; i < count; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "\\file%04d.dat", i);
        paths.push_back(sources + name);
        WriteFile(paths.back(), 1024);
    }
    SetClassType(kCopyKind);
    CMainDlg* main = static_cast<CMainDlg*>(AfxGetMainWnd());
    HWND classWindow = main->ClassWindow(1).m_hWnd;
    ::SetDlgItemTextA(classWindow, IDC_CLASS_NAME, "docs");
    std::vector<double> dropSamples, bareSamples;
    for (int round = 0; round < rounds; ++round) {
        char name[32];
        std::snprintf(name, sizeof name, "\\classes-%d", round);
        std::string classes = work + name;
        std::string bare = work + name + "-bare";
        ::CreateDirectoryA(classes.c_str(), nullptr);
        ::CreateDirectoryA(bare.c_str(), nullptr);
        ::SetDlgItemTextA(classWindow, IDC_CLASS_FOLDER, classes.c_str());
        HDROP drop = MakeDrop(paths);
        double start = Now();
        ::SendMessageA(classWindow, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
        dropSamples.push_back((Now() - start) / count);
        std::vector<std::wstring> from, to;
        for (const std::string& path : paths) {
            from.push_back(Wide(path));
            to.push_back(Wide(bare + "\\" + NameOf(path)));
        }
        start = Now();
        for (size_t i = 0; i < from.size(); ++i)
            if (!::CopyFileW(from[i].c_str(), to[i].c_str(), TRUE))
                ++g_failures;
        bareSamples.push_back((Now() - start) / count);
        WIN32_FIND_DATAA data;
        HANDLE find = ::FindFirstFileA((classes + "\\docs\\*.dat").c_str(), &data);
        int placed = 0;
        if (find != INVALID_HANDLE_VALUE) {
            do
                ++placed;
            while (::FindNextFileA(find, &data));
            ::FindClose(find);
        }
        g_failures += count - placed;
    }
    g_inProcessDropped = MemoryOf(::GetCurrentProcess());
    RemoveTree(work);
    g_rows.push_back({"drop of 1,000 x 1 KB, Copy, per file", StatsOf(dropSamples), StatsOf(bareSamples), {0, 0, 0},
                      {0, 0, 0}, 0, 0, 0});
}

struct FindVisible {
    DWORD processId;
    HWND found;
};

BOOL CALLBACK FindVisibleWindow(HWND window, LPARAM lParam)
{
    auto* search = reinterpret_cast<FindVisible*>(lParam);
    DWORD processId = 0;
    ::GetWindowThreadProcessId(window, &processId);
    if (processId == search->processId && ::IsWindowVisible(window)) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

// Microseconds from process creation until its first window is visible;
// negative when none showed.
double StartOnce(const std::string& exe, const std::string& startDir, Memory* memory)
{
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    std::string commandLine = "\"" + exe + "\"";
    double start = Now();
    if (!::CreateProcessA(exe.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, startDir.c_str(), &startup,
                          &process))
        return -1;
    FindVisible search = {process.dwProcessId, nullptr};
    double shown = -1;
    while (Now() - start < 10e6) {
        ::EnumWindows(FindVisibleWindow, reinterpret_cast<LPARAM>(&search));
        if (search.found != nullptr) {
            shown = Now() - start;
            break;
        }
        if (::WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0)
            break;
        ::Sleep(1);  // a busy poll would take the CPU from the starting program
    }
    if (search.found != nullptr) {
        ::Sleep(200);  // let it settle before its memory is read
        if (memory != nullptr)
            *memory = MemoryOf(process.hProcess);
        ::PostMessageA(search.found, WM_CLOSE, 0, 0);
    }
    if (::WaitForSingleObject(process.hProcess, 5000) != WAIT_OBJECT_0)
        ::TerminateProcess(process.hProcess, 1);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return shown;
}

Stats g_startFenlow, g_startTrivial, g_startNine;
Memory g_childStarted;

const int kStarts = 10;

void RunStartUp(const std::string& root, const std::string& fenlow, const std::string& trivial,
                const std::string& nine)
{
    std::string startDir = root + "\\start";
    ::CreateDirectoryA(startDir.c_str(), nullptr);
    StartOnce(fenlow, startDir, nullptr);  // warms the caches
    StartOnce(trivial, startDir, nullptr);
    StartOnce(nine, startDir, nullptr);
    std::vector<double> fenlowSamples, trivialSamples, nineSamples;
    for (int i = 0; i < kStarts; ++i) {
        double a = StartOnce(fenlow, startDir, i == 0 ? &g_childStarted : nullptr);
        double b = StartOnce(trivial, startDir, nullptr);
        double c = StartOnce(nine, startDir, nullptr);
        if (a < 0 || b < 0 || c < 0)
            ++g_failures;
        fenlowSamples.push_back(a);
        trivialSamples.push_back(b);
        nineSamples.push_back(c);
    }
    RemoveTree(startDir);
    g_startFenlow = StatsOf(fenlowSamples);
    g_startTrivial = StatsOf(trivialSamples);
    g_startNine = StatsOf(nineSamples);
}

void PrintStartUp()
{
    std::printf("\nStart-up to the main window visible, median of %d warm starts (ms): Fenlow.exe %.1f (min %.1f, "
                "max %.1f); trivial dialog %.1f (min %.1f, max %.1f): %.2f x; Fenlow's nine dialogs alone %.1f (min "
                "%.1f, max %.1f): %.2f x\n",
                kStarts, g_startFenlow.median / 1000, g_startFenlow.min / 1000, g_startFenlow.max / 1000,
                g_startTrivial.median / 1000, g_startTrivial.min / 1000, g_startTrivial.max / 1000,
                g_startFenlow.median / g_startTrivial.median, g_startNine.median / 1000, g_startNine.min / 1000,
                g_startNine.max / 1000, g_startFenlow.median / g_startNine.median);
}

// The parts of the per-file work, each alone.
void RunParts(const std::string& root, int count)
{
    std::string folder = root + "\\parts";
    ::CreateDirectoryA(folder.c_str(), nullptr);
    std::string file = folder + "\\file.dat";
    WriteFile(file, 1024);
    std::vector<double> findFirst, attributes, registry, keyByKey, dropPathAnsi, dropPathWide, conversion, sourceAnsi,
        sourceWide;
    HDROP drop = MakeDrop({file});
    std::wstring wideFile = Wide(file);
    std::wstring wideFolder = Wide(folder);
    CString classFolder = folder.c_str();
    for (int i = 0; i < count; ++i) {
        // The dropped path read in UTF-16 against the ANSI read, the
        // source's look-up likewise, and the one conversion a file needs
        // now: its class folder and name, joined.
        double start = Now();
        char ansiPath[MAX_PATH];
        ::DragQueryFileA(drop, 0, ansiPath, MAX_PATH);
        dropPathAnsi.push_back(Now() - start);
        start = Now();
        wchar_t widePath[MAX_PATH];
        DragQueryWidePath(drop, 0, widePath);
        dropPathWide.push_back(Now() - start);
        start = Now();
        WideFromAnsi(classFolder + "\\" + "docs");
        conversion.push_back(Now() - start);
        start = Now();
        {
            WIN32_FIND_DATAA data;
            HANDLE find = ::FindFirstFileA(file.c_str(), &data);
            if (find != INVALID_HANDLE_VALUE)
                ::FindClose(find);
        }
        sourceAnsi.push_back(Now() - start);
        start = Now();
        {
            WIN32_FIND_DATAW data;
            HANDLE find = ::FindFirstFileW(wideFile.c_str(), &data);
            if (find != INVALID_HANDLE_VALUE)
                ::FindClose(find);
        }
        sourceWide.push_back(Now() - start);

        start = Now();
        WIN32_FIND_DATAA data;
        HANDLE find = ::FindFirstFileA(folder.c_str(), &data);
        if (find != INVALID_HANDLE_VALUE)
            ::FindClose(find);
        findFirst.push_back(Now() - start);
        start = Now();
        ::GetFileAttributesW(wideFolder.c_str());
        attributes.push_back(Now() - start);
        start = Now();
        bench::ReadClassType();
        registry.push_back(Now() - start);
        start = Now();
        HKEY keys[4] = {HKEY_CURRENT_USER};
        const char* names[3] = {"Software", "Orvane", "Fenlow"};
        for (int level = 0; level < 3; ++level)
            ::RegCreateKeyExA(keys[level], names[level], 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr,
                              &keys[level + 1], nullptr);
        HKEY option;
        if (::RegCreateKeyExA(keys[3], "Option", 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &option, nullptr) ==
            0) {
            DWORD value = 0, size = sizeof value, type = 0;
            ::RegQueryValueExA(option, "ClassType", nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
            ::RegCloseKey(option);
        }
        for (int level = 3; level >= 1; --level)
            ::RegCloseKey(keys[level]);
        keyByKey.push_back(Now() - start);
    }
    ::GlobalFree(drop);
    RemoveTree(folder);
    auto print = [](const char* what, const std::vector<double>& samples) {
        Stats s = StatsOf(samples);
        std::printf("  %-52s %9.1f %9.1f %9.1f\n", what, s.median, s.min, s.max);
    };
    std::printf("\nParts, each alone (us)                                  median       min       max\n");
    print("find-first + close of a folder (the old folder check)", findFirst);
    print("GetFileAttributesW of a folder (the folder check now)", attributes);
    print("RegCreateKeyExA of the whole path + query + close", registry);
    print("the same opened key by key", keyByKey);
    print("a dropped path read in ANSI (DragQueryFileA)", dropPathAnsi);
    print("a dropped path read in UTF-16 (DragQueryFileW)", dropPathWide);
    print("class folder and name joined and made UTF-16", conversion);
    print("the source's find-first in ANSI", sourceAnsi);
    print("the source's find-first in UTF-16", sourceWide);
}

void PrintRow(const Row& row)
{
    auto cell = [](const Stats& s) {
        if (s.median > 0)
            std::printf(" %8.1f %8.1f %8.1f |", s.median, s.min, s.max);
        else
            std::printf(" %8s %8s %8s |", "-", "-", "-");
    };
    auto ratio = [](const Stats& over, const Stats& under) {
        if (under.median > 0)
            std::printf(" %5.2f x", over.median / under.median);
        else
            std::printf(" %7s", "-");
    };
    std::printf("%-38s|", row.what.c_str());
    cell(row.full);
    cell(row.bare);
    cell(row.minimum);
    cell(row.floor);
    ratio(row.full, row.bare);
    ratio(row.full, row.minimum);
    ratio(row.full, row.floor);
    std::printf("\n");
    if (row.fullMB > 0)
        std::printf("%-38s| %8.1f MB/s full, %8.1f MB/s bare, %8.1f MB/s minimum: full at %.2f x bare throughput\n",
                    "", row.fullMB, row.bareMB, row.minimumMB, row.fullMB / row.bareMB);
}

}  // namespace

// The placements and the drop, with the program started in process as at
// its launch, in a start directory of its own: Classify reads its settings
// through the application object.
bool RunInProcess(const std::string& root)
{
    std::string startDir = root + "\\program";
    ::CreateDirectoryA(startDir.c_str(), nullptr);
    ::SetCurrentDirectoryA(startDir.c_str());
    if (!AfxGetApp()->InitInstance())
        return false;
    g_inProcessStarted = MemoryOf(::GetCurrentProcess());

    {
        ComScope com;  // once for the whole run, as a drop's worker starts it
        RunPlacement(root, "Link, 300 x 1 KB into 1,000", kLinkKind, 300, 1024, 1000);
        for (int filled : {0, 100, 1000}) {
            std::string what = "Copy, 300 x 1 KB into " + std::string(filled == 1000 ? "1,000" : std::to_string(filled));
            RunPlacement(root, what.c_str(), kCopyKind, 300, 1024, filled);
        }
        RunPlacement(root, "Move, 300 x 1 KB into 0", kMoveKind, 300, 1024, 0);
        RunPlacement(root, "Move, 300 x 1 KB into 1,000", kMoveKind, 300, 1024, 1000);
        for (int filled : {0, 100, 1000}) {
            std::string what = "Copy, 60 x 20 MB into " + std::string(filled == 1000 ? "1,000" : std::to_string(filled));
            RunPlacement(root, what.c_str(), kCopyKind, 60, 20u << 20, filled);
        }
    }
    RunDrop(root, 1000, 5);
    ::DestroyWindow(AfxGetMainWnd()->m_hWnd);
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        ::DispatchMessageW(&msg);
    ::SetCurrentDirectoryA(root.c_str());
    return true;
}

void PrintPlacements()
{
    std::printf("Per file, microseconds, into a destination folder that holds the given number of files.\n"
                "full: Fenlow's classify path, as a drop's run places each file; bare: the platform operation\n"
                "alone; minimum: bare + the settings read, folder check and source look-up every file needs;\n"
                "floor (Copy): minimum + one rename of the whole copy to a new name in the folder, the least\n"
                "any copy through a temporary name costs.\n\n");
    std::printf("%-38s| %26s | %26s | %26s | %26s | %7s %7s %7s\n", "", "full", "bare", "minimum", "floor", "/bare",
                "/min", "/floor");
    std::printf("%-38s|", "");
    for (int column = 0; column < 4; ++column)
        std::printf(" %8s %8s %8s |", "median", "min", "max");
    std::printf("\n");
    for (const Row& row : g_rows)
        PrintRow(row);
}

void PrintMemory(bool inProcess)
{
    std::printf("\nMemory (KB)                                   private bytes  peak working set\n");
    std::printf("  Fenlow.exe after start-up                   %10.0f  %10.0f\n", g_childStarted.privateKB,
                g_childStarted.peakWorkingSetKB);
    if (!inProcess)
        return;
    std::printf("  in process (bench + program), after start-up %9.0f  %10.0f\n", g_inProcessStarted.privateKB,
                g_inProcessStarted.peakWorkingSetKB);
    std::printf("  in process, after 5 drops of 1,000 files     %9.0f  %10.0f\n", g_inProcessDropped.privateKB,
                g_inProcessDropped.peakWorkingSetKB);
}

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::printf("usage: fenlow_bench FENLOW_EXE TRIVIAL_EXE NINE_DIALOGS_EXE [--start-up]\n");
        return 2;
    }
    const bool startUpOnly = argc > 4 && std::strcmp(argv[4], "--start-up") == 0;
    AfxWinInit(::GetModuleHandleA(nullptr));
    char temp[MAX_PATH];
    ::GetTempPathA(MAX_PATH, temp);
    std::string root = std::string(temp) + "fenlow-bench";
    RemoveTree(root);
    ::CreateDirectoryA(root.c_str(), nullptr);
    ::SetCurrentDirectoryA(root.c_str());

    if (!startUpOnly && !RunInProcess(root)) {
        std::printf("the program did not start\n");
        return 1;
    }
    RunStartUp(root, argv[1], argv[2], argv[3]);

    if (!startUpOnly)
        PrintPlacements();
    PrintStartUp();
    PrintMemory(!startUpOnly);
    if (!startUpOnly)
        RunParts(root, 1000);
    RemoveTree(root);
    if (g_failures != 0)
        std::printf("\n%d operations failed\n", g_failures);
    AfxWinTerm();
    return 0;
}
