// Real drags onto the shipped program under X, as a user makes them: what a
// file costs in a drop, how long each window of the program takes to answer
// the system's probe (WM_NULL, every 50 ms) while a long drop runs, and how
// long Cancel takes during a large copy. Builds take turns, in one run.
// Prints figures; asserts nothing.
// Usage: fenlow_drag_probe LABEL=FENLOW_EXE...
#include "bench/BenchSupport.h"
#include "tests/e2e/Driver.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>

namespace {

// Milliseconds from some start.
double Now()
{
    return bench::Now() / 1000;
}

ULONGLONG SizeOf(const std::string& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!::GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data))
        return 0;
    return static_cast<ULONGLONG>(data.nFileSizeHigh) << 32 | data.nFileSizeLow;
}

// Sends every window of the process WM_NULL every 50 ms, as the system's
// hung-window probe does, and keeps how long each answer took.
class Prober {
public:
    explicit Prober(DWORD processId) : m_stop(false)
    {
        m_thread = std::thread([this, processId] {
            while (!m_stop) {
                for (HWND window : AllWindowsOf(processId)) {
                    double start = Now();
                    DWORD_PTR result = 0;
                    ::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 30000, &result);
                    m_answers.push_back(Now() - start);
                }
                ::Sleep(50);
            }
        });
    }
    // Slowest and 99th percentile, in milliseconds.
    void Stop(double* slowest, double* p99, size_t* count)
    {
        m_stop = true;
        m_thread.join();
        std::sort(m_answers.begin(), m_answers.end());
        *count = m_answers.size();
        *slowest = m_answers.empty() ? 0 : m_answers.back();
        *p99 = m_answers.empty() ? 0 : m_answers[m_answers.size() * 99 / 100];
    }

private:
    std::atomic<bool> m_stop;
    std::vector<double> m_answers;
    std::thread m_thread;
};

struct Scene {
    const char* what;
    DWORD classType;
    int count;
    size_t size;
};

class Probe {
public:
    Probe(const std::string& label, const std::string& exe) : m_label(label), m_exe(exe) {}

    // Drops the scene's files on class window 1 and waits until the last
    // one is placed: the time from the first file placed to the last, per
    // file, or the windows' answers meanwhile. Not both: a program that
    // answers is probed all the time, and the probe's own calls to the
    // Wine server slow its drop.
    void Run(const Scene& scene, const std::vector<std::string>& sources, bool probe)
    {
        bench::SetClassType(scene.classType);
        ScratchDir classes;
        Fenlow fenlow(m_start.Path(), m_exe);
        HWND classWindow = ReadyClassWindow(fenlow, classes.Path());
        if (classWindow == nullptr)
            return;
        std::string extension = scene.classType == 0 ? ".lnk" : "";
        auto target = [&](const std::string& source) {
            std::string name = source.substr(source.rfind('\\') + 1);
            if (scene.classType == 0)
                name = name.substr(0, name.rfind('.')) + ".lnk";
            return classes / "docs" + "\\" + name;
        };
        std::string first = target(sources.front()), last = target(sources.back());
        std::unique_ptr<Prober> prober(probe ? new Prober(fenlow.ProcessId()) : nullptr);
        std::thread drag([&] { DragFiles(sources, CentreOf(classWindow)); });
        double firstPlaced = 0, lastPlaced = 0;
        for (double start = Now(); Now() - start < 600000;) {
            if (firstPlaced == 0 && Exists(first))
                firstPlaced = Now();
            if (Exists(last) && (scene.size < (1u << 20) || SizeOf(last) == scene.size)) {
                lastPlaced = Now();
                break;
            }
            // Often enough for a per-file figure over hundreds of files,
            // seldom enough to leave the machine to the drop.
            ::Sleep(5);
        }
        drag.join();
        if (prober != nullptr) {
            double slowest = 0, p99 = 0;
            size_t answers = 0;
            prober->Stop(&slowest, &p99, &answers);
            std::printf("%-34s | %-28s | answers: slowest %7.1f ms, 99%% %7.1f ms (%zu)%s\n", m_label.c_str(),
                        scene.what, slowest, p99, answers, lastPlaced == 0 ? "; the drop did not end" : "");
        } else {
            double perFile =
                scene.count > 1 ? (lastPlaced - firstPlaced) / (scene.count - 1) : lastPlaced - firstPlaced;
            std::printf("%-34s | %-28s | %9.3f ms a file\n", m_label.c_str(), scene.what,
                        lastPlaced == 0 ? -1.0 : perFile);
        }
        std::fflush(stdout);
    }

    // Cancel half a second into the second of the large copies: how long
    // until the drop has ended, and whether each file is whole or absent.
    void CancelLargeCopy(const std::vector<std::string>& sources, size_t size)
    {
        bench::SetClassType(1);
        ScratchDir classes;
        Fenlow fenlow(m_start.Path(), m_exe);
        HWND classWindow = ReadyClassWindow(fenlow, classes.Path());
        if (classWindow == nullptr)
            return;
        Prober prober(fenlow.ProcessId());
        std::thread drag([&] { DragFiles(sources, CentreOf(classWindow)); });
        HWND progress = fenlow.WaitForWindow(L"docs", 20000);
        std::string firstPlaced = classes / "docs" + "\\" + sources.front().substr(sources.front().rfind('\\') + 1);
        WaitFor([&] { return SizeOf(firstPlaced) == size; }, 60000);
        ::Sleep(500);
        double cancelled = Now(), ended = 0;
        if (progress != nullptr) {
            ::PostMessageW(::GetDlgItem(progress, IDCANCEL), BM_CLICK, 0, 0);
            if (WaitFor([&] { return !::IsWindow(progress); }, 60000))
                ended = Now();
        }
        double slowest = 0, p99 = 0;
        size_t answers = 0;
        prober.Stop(&slowest, &p99, &answers);
        drag.join();
        int whole = 0, other = 0;
        for (const std::string& name : FolderEntries(classes / "docs")) {
            if (SizeOf(classes / "docs" + "\\" + name) == size)
                ++whole;
            else
                ++other;
        }
        std::printf("%-34s | Cancel in a copy of %zu x %zu MB | %s, %d whole, %d other entries | answers: slowest "
                    "%7.1f ms, 99%% %7.1f ms (%zu)\n",
                    m_label.c_str(), sources.size(), size >> 20,
                    ended == 0 ? "no progress window to cancel" : ("ended " + std::to_string(static_cast<int>(ended - cancelled)) + " ms after Cancel").c_str(),
                    whole, other, slowest, p99, answers);
        std::fflush(stdout);
    }

private:
    HWND ReadyClassWindow(Fenlow& fenlow, const std::string& classFolder)
    {
        if (fenlow.Main() == nullptr)
            return nullptr;
        HWND classWindow = fenlow.OpenClass(1);
        if (classWindow == nullptr)
            return nullptr;
        ::SendMessageA(::GetDlgItem(classWindow, 1003), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("docs"));
        ::SendMessageA(::GetDlgItem(classWindow, 1004), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(classFolder.c_str()));
        return classWindow;
    }

    std::string m_label;
    std::string m_exe;
    ScratchDir m_start;
};

std::vector<std::string> MakeSources(const ScratchDir& folder, const char* stem, int count, size_t size)
{
    std::vector<std::string> sources;
    for (int i = 0; i < count; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "\\%s%04d.dat", stem, i);
        sources.push_back(folder.Path() + name);
        bench::WriteFileOfSize(Wide(sources.back()), size);
    }
    return sources;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<Probe*> probes;
    for (int i = 1; i < argc; ++i) {
        std::string build = argv[i];
        size_t equals = build.find('=');
        probes.push_back(new Probe(build.substr(0, equals), build.substr(equals + 1)));
    }
    ScratchDir files;
    const Scene copies = {"Copy, 300 x 1 KB", 1, 300, 1024};
    const Scene links = {"Link, 600 x 1 KB", 0, 600, 1024};
    const Scene large = {"Copy, 3 x 1 GB", 1, 3, 1u << 30};
    std::vector<std::string> small = MakeSources(files, "small", 600, 1024);
    std::vector<std::string> smallCopies(small.begin(), small.begin() + 300);
    std::vector<std::string> big = MakeSources(files, "big", 3, 1u << 30);
    std::printf("Real drags under X, %s\n\n", "builds taking turns");
    for (int round = 1; round <= 4; ++round) {
        for (Probe* probe : probes)
            probe->Run(copies, smallCopies, false);
    }
    for (Probe* probe : probes)
        probe->Run(links, small, true);
    for (Probe* probe : probes)
        probe->Run(large, big, true);
    for (Probe* probe : probes)
        probe->CancelLargeCopy(big, 1u << 30);
    for (Probe* probe : probes)
        delete probe;
    return 0;
}
