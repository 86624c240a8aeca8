#include "Driver.h"

#include "tests/shared/ShortcutTarget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

namespace {

const wchar_t kClassCaption[] = L"file classification";

class Journey : public testing::Test {
protected:
    void SetUp() override
    {
        ::SHDeleteKeyA(HKEY_CURRENT_USER, "Software\\Orvane");
        ::CreateDirectoryA((m_files / "sources").c_str(), nullptr);
        ::CreateDirectoryA((m_files / "sorted").c_str(), nullptr);
        for (const char* name : {"one.txt", "two.doc", "three.csv"})
            WriteText(m_files / "sources" + "\\" + name, std::string("content of ") + name);
    }
    void TearDown() override { ::SHDeleteKeyA(HKEY_CURRENT_USER, "Software\\Orvane"); }

    std::string Sources(const char* name) { return m_files / "sources" + "\\" + name; }
    std::string Sorted() { return m_files / "sorted"; }

    // The base folder from a drop of a file in the sorted folder, as a user sets it.
    void SetBaseFolder(Fenlow& fenlow)
    {
        WriteText(Sorted() + "\\marker.txt", "x");
        ASSERT_TRUE(DragFiles({Sorted() + "\\marker.txt"}, CentreOf(fenlow.Main())));
        ASSERT_TRUE(WaitFor([&] { return ItemTextOf(fenlow.Main(), 1015) != L""; })) << Describe(fenlow.Main());
        ::DeleteFileA((Sorted() + "\\marker.txt").c_str());
    }

    HWND OpenNamedClass(Fenlow& fenlow, int number, const char* name)
    {
        HWND window = fenlow.OpenClass(number);
        EXPECT_NE(nullptr, window) << "class window " << number << " did not open";
        if (window != nullptr)
            ::SendMessageA(::GetDlgItem(window, 1003), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name));
        return window;
    }

    void ChooseClassType(Fenlow& fenlow, int radioId, bool autoSave)
    {
        fenlow.Click(fenlow.Main(), 1022);
        HWND option = fenlow.WaitForWindow(L"Option");
        ASSERT_NE(nullptr, option) << "the option dialog did not open";
        EXPECT_FALSE(::IsWindowEnabled(fenlow.Main()));
        fenlow.Click(option, radioId);
        bool checked = ::SendDlgItemMessageA(option, 1024, BM_GETCHECK, 0, 0) == BST_CHECKED;
        if (checked != autoSave)
            fenlow.Click(option, 1024);
        WaitFor([&] { return ::SendDlgItemMessageA(option, radioId, BM_GETCHECK, 0, 0) == BST_CHECKED; });
        fenlow.Click(option, IDOK);
        ASSERT_TRUE(WaitFor([&] { return !::IsWindow(option); })) << Describe(option);
    }

    // Ready for drops: the base folder set, the class type of radioId
    // chosen with auto save off, and class window number open under name.
    HWND OpenClassOfType(Fenlow& fenlow, int radioId, int number, const char* name)
    {
        SetBaseFolder(fenlow);
        ChooseClassType(fenlow, radioId, false);
        return OpenNamedClass(fenlow, number, name);
    }

    // Types into the window's Name field, which has the focus, one X key per
    // character. A character the keyboard map lacks first gets a letter key
    // of its own that the text does not use: left to itself, xdotool puts
    // it on a spare key code for that one key press and takes it off again
    // at once, and in trials here Wine now and then missed such keys.
    void TypeOnTheKeyboard(HWND window, const std::wstring& text)
    {
        const char* letterKeys[] = {"AD01", "AD02", "AD03", "AD04", "AD06", "AD07", "AD08"};  // q w e r y u i
        std::string original = UnixPath(m_files / "original.xkb");
        std::string keyMap = UnixPath(m_files / "keys.xkb");
        std::string command = "xkbcomp -xkb $DISPLAY " + original + " && cp " + original + " " + keyMap;
        size_t used = 0;
        for (wchar_t ch : text) {
            if (ch < 0x80)
                continue;
            ASSERT_LT(used, sizeof letterKeys / sizeof letterKeys[0]);
            std::string key = letterKeys[used++];
            std::string keysym = "U" + ToHex(ch);
            command += " && sed -i '/key <" + key + "> {/,/};/ s/symbols.Group1.= .*/symbols[Group1]= [ " + keysym +
                       ", " + keysym + " ]/' " + keyMap;
        }
        command += " && xkbcomp " + keyMap + " $DISPLAY && sleep 1";
        ASSERT_TRUE(RunUnix(command));

        std::string textFile = m_files / "typed.txt";
        WriteText(textFile, Utf8(text));  // read by xdotool past any code page
        ASSERT_TRUE(RunUnix("xdotool type --delay 100 --file " + UnixPath(textFile)));
        EXPECT_TRUE(WaitFor([&] { return ItemTextOf(window, 1003) == text; })) << Describe(window);
        EXPECT_TRUE(RunUnix("xkbcomp " + original + " $DISPLAY"));  // the later journeys' keys as they were
    }

    // count small files, file0000.txt on, in a new folder: a long drop.
    static std::vector<std::string> ManyFiles(const std::string& folder, int count)
    {
        ::CreateDirectoryA(folder.c_str(), nullptr);
        std::vector<std::string> files;
        for (int i = 0; i < count; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "\\file%04d.txt", i);
            files.push_back(folder + name);
            WriteText(files.back(), "x");
        }
        return files;
    }

    static std::string ToHex(wchar_t ch)
    {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(ch));
        return hex;
    }

    ScratchDir m_start;
    ScratchDir m_files;
};

TEST_F(Journey, LinkThreeDroppedFilesThenClose)
{
    Fenlow fenlow(m_start.Path());
    ASSERT_NE(nullptr, fenlow.Main());
    SetBaseFolder(fenlow);
    HWND classWindow = OpenNamedClass(fenlow, 1, "docs");
    ASSERT_NE(nullptr, classWindow);
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(fenlow.Main(), 1007)));

    ASSERT_TRUE(DragFiles({Sources("one.txt"), Sources("two.doc"), Sources("three.csv")}, CentreOf(classWindow)));
    std::vector<std::string> expected = {"one.lnk", "three.lnk", "two.lnk"};
    EXPECT_TRUE(WaitFor([&] { return FolderEntries(Sorted() + "\\docs") == expected; })) << Describe(classWindow);

    fenlow.PressKey(::GetDlgItem(classWindow, 1003), VK_ESCAPE);
    EXPECT_TRUE(WaitFor([&] { return !::IsWindowVisible(classWindow); })) << Describe(classWindow);
    EXPECT_TRUE(WaitFor([&] { return ::IsWindowEnabled(::GetDlgItem(fenlow.Main(), 1007)) != FALSE; }));
}

TEST_F(Journey, CopyNeverOverwritesAndMoveTakesTheFile)
{
    Fenlow fenlow(m_start.Path());
    ASSERT_NE(nullptr, fenlow.Main());
    HWND classWindow = OpenClassOfType(fenlow, 1023, 2, "copies");  // Copy
    ASSERT_NE(nullptr, classWindow);

    std::string copy = Sorted() + "\\copies\\one.txt";
    ASSERT_TRUE(DragFiles({Sources("one.txt")}, CentreOf(classWindow)));
    ASSERT_TRUE(WaitFor([&] { return ReadText(copy) == "content of one.txt"; })) << Describe(classWindow);
    WriteText(copy, "changed in the class");
    ASSERT_TRUE(DragFiles({Sources("one.txt")}, CentreOf(classWindow)));
    ::Sleep(500);
    EXPECT_EQ("changed in the class", ReadText(copy));  // the second drop did not overwrite

    ChooseClassType(fenlow, 1027, false);  // Move
    ASSERT_TRUE(DragFiles({Sources("two.doc")}, CentreOf(classWindow)));
    EXPECT_TRUE(WaitFor([&] { return ReadText(Sorted() + "\\copies\\two.doc") == "content of two.doc"; }));
    EXPECT_FALSE(Exists(Sources("two.doc")));
    // Moving onto a name that is there already leaves the source in place.
    ASSERT_TRUE(DragFiles({Sources("one.txt")}, CentreOf(classWindow)));
    ::Sleep(500);
    EXPECT_TRUE(Exists(Sources("one.txt")));
    EXPECT_EQ("changed in the class", ReadText(copy));
}

// Names a code page may not hold: 932 holds "café" only as "cafe" (the
// file beside them), the wave dash U+301C not at all (932 has U+FF5E), nor
// an emoji. The shell's list arrives in UTF-16, and each is placed under its
// exact name whatever the code page.
class NamesJourney : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        m_sources = Wide(m_files / "sources");
        for (const wchar_t* name : {L"caf\u00e9.txt", L"1\u6708\u301c3\u6708.txt", L"\xD83D\xDE00 smile.txt", L"cafe.txt"}) {
            std::wstring path = m_sources + L"\\" + name;
            HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
            ASSERT_NE(INVALID_HANDLE_VALUE, file);
            DWORD written = 0;
            ::WriteFile(file, path.c_str(), static_cast<DWORD>(path.size() * sizeof(wchar_t)), &written, nullptr);
            ::CloseHandle(file);
        }
    }

    // Drags the three names and "one.txt" onto a class window named className
    // with the class type of radioId; gives the class's folder.
    std::wstring DragTheNames(int radioId, const char* className)
    {
        std::wstring placed = Wide(Sorted() + "\\" + className);
        Fenlow fenlow(m_start.Path());
        EXPECT_NE(nullptr, fenlow.Main());
        if (fenlow.Main() == nullptr)
            return placed;
        HWND classWindow = OpenClassOfType(fenlow, radioId, 3, className);
        if (classWindow == nullptr)
            return placed;
        std::vector<std::wstring> dropped;
        for (const wchar_t* name : {L"caf\u00e9.txt", L"1\u6708\u301c3\u6708.txt", L"\xD83D\xDE00 smile.txt"})
            dropped.push_back(m_sources + L"\\" + name);
        dropped.push_back(Wide(Sources("one.txt")));
        m_before = FolderEntries(m_sources);
        EXPECT_TRUE(DragFiles(dropped, CentreOf(classWindow)));
        EXPECT_TRUE(WaitFor([&] { return FolderEntries(placed).size() == 4; })) << Describe(classWindow);
        return placed;
    }

    std::wstring m_sources;
    std::vector<std::wstring> m_before;
};

TEST_F(NamesJourney, CopyPlacesEachUnderItsExactNameAndLeavesCafeTxt)
{
    std::wstring placed = DragTheNames(1023, "copied");  // Copy

    std::vector<std::wstring> expected = {L"1\u6708\u301c3\u6708.txt", L"caf\u00e9.txt", L"one.txt",
                                          L"\xD83D\xDE00 smile.txt"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, FolderEntries(placed));
    for (const std::wstring& name : expected) {
        if (name != L"one.txt")
            EXPECT_EQ(ReadFileBytes(m_sources + L"\\" + name), ReadFileBytes(placed + L"\\" + name));
    }
    EXPECT_EQ(m_before, FolderEntries(m_sources));
    std::wstring twin = m_sources + L"\\cafe.txt";
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(twin.c_str()), twin.size() * sizeof(wchar_t)), ReadFileBytes(twin));
}

TEST_F(NamesJourney, LinkPointsAtEachExactName)
{
    std::wstring placed = DragTheNames(1022, "linked");  // Link

    std::vector<std::wstring> titles = {L"1\u6708\u301c3\u6708", L"caf\u00e9", L"one", L"\xD83D\xDE00 smile"};
    std::sort(titles.begin(), titles.end());
    std::vector<std::wstring> expected;
    for (const std::wstring& title : titles)
        expected.push_back(title + L".lnk");
    EXPECT_EQ(expected, FolderEntries(placed));
    for (const std::wstring& title : titles)
        EXPECT_EQ(m_sources + L"\\" + title + L".txt", TargetThroughIdList(placed + L"\\" + title + L".lnk"));
    EXPECT_EQ(m_before, FolderEntries(m_sources));
}

// The program ended while it copies a large file, as Windows ends one that
// stopped answering: no damaged file stands under the real name, and the
// same drop again leaves the whole copy and nothing else.
TEST_F(Journey, ACopyEndedMidwayLeavesNoPartAndTheNextDropCompletesIt)
{
    const size_t size = 80u << 20;
    std::string content(size, '\0');
    for (size_t i = 0; i < size; i += 4096)
        content[i] = static_cast<char>(i >> 12);
    WriteText(Sources("big.bin"), content);
    std::string real = Sorted() + "\\copied\\big.bin";
    std::string staging = Sorted() + "\\copied\\.fenlow-incomplete";
    std::atomic<bool> endedMidway(false);
    {
        Fenlow fenlow(m_start.Path());
        ASSERT_NE(nullptr, fenlow.Main());
        HWND classWindow = OpenClassOfType(fenlow, 1023, 3, "copied");  // Copy
        ASSERT_NE(nullptr, classWindow);
        std::thread ender([&] {
            // Ended as soon as the copy shows, or after ten seconds whatever it did.
            for (int waited = 0; waited < 10000 && !endedMidway; ++waited) {
                endedMidway = !FolderEntries(staging).empty();
                if (!endedMidway)
                    ::Sleep(1);
            }
            fenlow.Terminate();
        });
        DragFiles({Sources("big.bin")}, CentreOf(classWindow));
        ender.join();
    }
    EXPECT_TRUE(endedMidway) << "the program was not seen copying";
    if (Exists(real))
        EXPECT_TRUE(ReadText(real) == content) << "a damaged file under the real name";

    Fenlow fenlow(m_start.Path());
    ASSERT_NE(nullptr, fenlow.Main());
    SetBaseFolder(fenlow);
    HWND classWindow = OpenNamedClass(fenlow, 3, "copied");
    ASSERT_NE(nullptr, classWindow);
    ASSERT_TRUE(DragFiles({Sources("big.bin")}, CentreOf(classWindow)));
    EXPECT_TRUE(WaitFor([&] { return FolderEntries(Sorted() + "\\copied") == std::vector<std::string>{"big.bin"}; }))
        << FolderEntries(Sorted() + "\\copied").size() << " entries";
    EXPECT_TRUE(ReadText(real) == content) << "the copy is not whole";
    ::DeleteFileA(real.c_str());
    ::DeleteFileA(Sources("big.bin").c_str());
}

// A drop of a thousand files, as a folder's contents: the windows go on
// answering, the progress window comes and tells how far the drop is, and
// Cancel keeps the shortcuts made so far, each whole, and leaves the rest.
TEST_F(Journey, ALongDropShowsItsProgressAndCancelKeepsWhatIsDone)
{
    const int count = 1000;
    std::string many = m_files / "many";
    std::vector<std::string> files = ManyFiles(many, count);
    Fenlow fenlow(m_start.Path());
    ASSERT_NE(nullptr, fenlow.Main());
    HWND classWindow = OpenClassOfType(fenlow, 1022, 4, "linked");  // Link
    ASSERT_NE(nullptr, classWindow);

    ASSERT_TRUE(DragFiles(files, CentreOf(classWindow)));
    HWND progress = fenlow.WaitForWindow(L"linked", 20000);
    ASSERT_NE(nullptr, progress) << "no progress window";
    EXPECT_EQ(classWindow, ::GetWindow(progress, GW_OWNER));
    std::wstring place = ItemTextOf(progress, 1031);
    EXPECT_NE(std::wstring::npos, place.find(L" of 1000")) << Utf8(place);
    for (HWND window : {fenlow.Main(), classWindow, progress}) {
        DWORD_PTR result = 0;
        EXPECT_NE(0, ::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result)) << Describe(window);
    }
    EXPECT_FALSE(::IsWindowEnabled(fenlow.Main()));
    EXPECT_FALSE(::IsWindowEnabled(classWindow));
    fenlow.Click(progress, IDCANCEL);
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(progress); }, 20000)) << "the drop did not end";
    EXPECT_TRUE(WaitFor([&] { return ::IsWindowEnabled(classWindow) != FALSE; })) << Describe(classWindow);
    EXPECT_TRUE(::IsWindowEnabled(fenlow.Main()));

    std::vector<std::string> placed = FolderEntries(Sorted() + "\\linked");
    EXPECT_FALSE(placed.empty());
    EXPECT_LT(placed.size(), static_cast<size_t>(count)) << "Cancel came after the drop's end";
    for (const std::string& name : placed) {
        SCOPED_TRACE(name);
        ASSERT_EQ(".lnk", name.substr(name.size() - 4));
        EXPECT_EQ(Wide(many + "\\" + name.substr(0, name.size() - 4) + ".txt"),
                  TargetThroughIdList(Wide(Sorted() + "\\linked\\" + name)));
    }
    for (const std::string& file : files)
        ASSERT_TRUE(Exists(file));
}

// Closed from outside during a long drop, as the taskbar closes it: the
// drop stops, and Fenlow leaves as always, the layout saved.
TEST_F(Journey, ClosingDuringALongDropSavesAndLeaves)
{
    std::vector<std::string> files = ManyFiles(m_files / "many", 1000);
    Fenlow fenlow(m_start.Path());
    ASSERT_NE(nullptr, fenlow.Main());
    SetBaseFolder(fenlow);
    ChooseClassType(fenlow, 1022, true);  // Link, auto save on
    HWND classWindow = OpenNamedClass(fenlow, 2, "linked");
    ASSERT_NE(nullptr, classWindow);

    ASSERT_TRUE(DragFiles(files, CentreOf(classWindow)));
    ASSERT_NE(nullptr, fenlow.WaitForWindow(L"linked", 20000)) << "no progress window";
    ::PostMessageW(fenlow.Main(), WM_SYSCOMMAND, SC_CLOSE, 0);
    DWORD exitCode = 99;
    ASSERT_TRUE(fenlow.WaitForExit(&exitCode, 30000)) << "Fenlow did not leave";
    EXPECT_EQ(0u, exitCode);
    std::string classFile = ReadText(m_start / "tova.cls");
    ASSERT_EQ(2628u, classFile.size());
    EXPECT_EQ(Sorted() + '\0', classFile.substr(0, Sorted().size() + 1));
    std::vector<std::string> placed = FolderEntries(Sorted() + "\\linked");
    EXPECT_LT(placed.size(), files.size());
    for (const std::string& name : placed)
        EXPECT_EQ(".lnk", name.substr(name.size() - 4)) << name;
}

// A class name typed for real on the X keyboard, one key per character,
// through Wine's keyboard driver: Japanese under code page 932, the euro
// sign under 1252, Chinese under 936, and a plain name under any other code
// page. The class folder gets exactly that name.
struct KeyboardName {
    UINT codePage;  // 0: any other
    const wchar_t* name;
};

const KeyboardName kKeyboardNames[] = {
    {932, L"ｿｰﾄ済み"}, {1252, L"Costs €"}, {936, L"文件归类"}, {0, L"Sorted"}};

TEST_F(Journey, AClassNameTypedOnTheKeyboardNamesTheClassFolder)
{
    const KeyboardName* typed = kKeyboardNames;
    while (typed->codePage != ::GetACP() && typed->codePage != 0)
        ++typed;

    Fenlow fenlow(m_start.Path());
    ASSERT_NE(nullptr, fenlow.Main());
    SetBaseFolder(fenlow);
    HWND classWindow = fenlow.OpenClass(1);
    ASSERT_NE(nullptr, classWindow);

    // A click into the Name field, until the field has the keyboard focus.
    HWND nameField = ::GetDlgItem(classWindow, 1003);
    POINT field = CentreOf(nameField);
    GUITHREADINFO focus = {sizeof focus};
    DWORD thread = ::GetWindowThreadProcessId(classWindow, nullptr);
    for (int attempt = 0; attempt < 3 && !(::GetGUIThreadInfo(thread, &focus) && focus.hwndFocus == nameField);
         ++attempt) {
        ASSERT_TRUE(RunUnix("xdotool mousemove " + std::to_string(field.x) + " " + std::to_string(field.y) +
                            " click 1 sleep 0.5"));
    }
    ASSERT_EQ(nameField, focus.hwndFocus) << Describe(classWindow);
    TypeOnTheKeyboard(classWindow, typed->name);
    if (HasFatalFailure())
        return;

    // A drag begun at once after the last key was lost now and then in
    // trials here.
    ::Sleep(1000);
    ASSERT_TRUE(DragFiles({Sources("one.txt")}, CentreOf(classWindow)));
    std::wstring classFolder = Wide(Sorted()) + L"\\" + typed->name;
    EXPECT_TRUE(WaitFor([&] { return FolderEntries(classFolder) == std::vector<std::wstring>{L"one.lnk"}; }))
        << Describe(classWindow);
    // No folder of another spelling beside it.
    EXPECT_EQ(std::vector<std::wstring>{typed->name}, FolderEntries(Wide(Sorted())));
}

TEST_F(Journey, SaveLeaveStartAgainAndLoad)
{
    std::wstring sorted;
    {
        Fenlow fenlow(m_start.Path());
        ASSERT_NE(nullptr, fenlow.Main());
        SetBaseFolder(fenlow);
        sorted = ItemTextOf(fenlow.Main(), 1015);
        HWND second = OpenNamedClass(fenlow, 2, "letters");
        HWND fifth = OpenNamedClass(fenlow, 5, "bills");
        ASSERT_TRUE(second && fifth);
        // Closing takes the typed names in.
        fenlow.PressKey(::GetDlgItem(second, 1003), VK_ESCAPE);
        fenlow.PressKey(::GetDlgItem(fifth, 1003), VK_ESCAPE);
        WaitFor([&] { return !::IsWindowVisible(second) && !::IsWindowVisible(fifth); });
        fenlow.Click(fenlow.Main(), 1021);  // save
        ASSERT_TRUE(WaitFor([&] { return ReadText(m_start / "tova.cls").size() == 2628; }));
        fenlow.PressKey(::GetDlgItem(fenlow.Main(), 1007), VK_ESCAPE);
        DWORD exitCode = 1;
        ASSERT_TRUE(fenlow.WaitForExit(&exitCode));
        EXPECT_EQ(0u, exitCode);
    }
    Fenlow fenlow(m_start.Path());
    ASSERT_NE(nullptr, fenlow.Main());
    EXPECT_TRUE(fenlow.Windows(kClassCaption).empty());
    fenlow.Click(fenlow.Main(), 1020);  // load
    ASSERT_TRUE(WaitFor([&] { return fenlow.Windows(kClassCaption).size() == 2; }));
    std::vector<std::wstring> names;
    for (HWND window : fenlow.Windows(kClassCaption)) {
        names.push_back(ItemTextOf(window, 1003));
        EXPECT_EQ(sorted, ItemTextOf(window, 1004)) << Describe(window);
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ((std::vector<std::wstring>{L"bills", L"letters"}), names);
    EXPECT_EQ(sorted, ItemTextOf(fenlow.Main(), 1015));
}

TEST_F(Journey, AFailingAutoSaveKeepsTheProgramOpenUntilTheCauseIsGone)
{
    Fenlow fenlow(m_start.Path());
    ASSERT_NE(nullptr, fenlow.Main());
    ChooseClassType(fenlow, 1022, true);  // Link, auto save on
    std::string classFile = m_start / "tova.cls";
    ASSERT_TRUE(::CreateDirectoryA(classFile.c_str(), nullptr));  // a folder where the file must go

    fenlow.PressKey(::GetDlgItem(fenlow.Main(), 1007), VK_ESCAPE);
    Box box = fenlow.WaitForBox();
    ASSERT_NE(nullptr, box.window) << "no report appeared; main window: " << Describe(fenlow.Main());
    EXPECT_EQ(L"Fenlow", box.caption);
    EXPECT_NE(std::wstring::npos, box.text.find(L"tova.cls")) << Describe(box.window);
    ::PostMessageA(box.window, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitFor([&] { return !::IsWindow(box.window); }));
    ::Sleep(300);
    EXPECT_TRUE(fenlow.Running());
    EXPECT_TRUE(::IsWindowVisible(fenlow.Main()));

    ::RemoveDirectoryA(classFile.c_str());
    fenlow.PressKey(::GetDlgItem(fenlow.Main(), 1007), VK_ESCAPE);
    DWORD exitCode = 1;
    ASSERT_TRUE(fenlow.WaitForExit(&exitCode)) << Describe(fenlow.Main());
    EXPECT_EQ(0u, exitCode);
    EXPECT_EQ(2628u, ReadText(classFile).size());
}

TEST_F(Journey, LeavingWhileAClassWindowBrowsesEndsTheProgram)
{
    Fenlow fenlow(m_start.Path());
    ASSERT_NE(nullptr, fenlow.Main());
    ChooseClassType(fenlow, 1022, true);  // Link, auto save on
    HWND classWindow = OpenNamedClass(fenlow, 1, "docs");
    ASSERT_NE(nullptr, classWindow);

    fenlow.Click(classWindow, 1005);
    HWND browser = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        for (HWND window : fenlow.Windows(L""))
            if (::GetWindow(window, GW_OWNER) == classWindow)
                browser = window;
        return browser != nullptr;
    })) << "the folder browser did not open";
    EXPECT_TRUE(::IsWindowEnabled(fenlow.Main()));

    // What the main window's close box sends.
    ::PostMessageA(fenlow.Main(), WM_SYSCOMMAND, SC_CLOSE, 0);
    DWORD exitCode = 1;
    ASSERT_TRUE(fenlow.WaitForExit(&exitCode)) << "still running; main window: " << Describe(fenlow.Main());
    EXPECT_EQ(0u, exitCode);
    std::string saved = ReadText(m_start / "tova.cls");
    ASSERT_EQ(2628u, saved.size());
    EXPECT_EQ(std::string("docs") + '\0', saved.substr(260 + 4, 5));  // class 1's name, taken in before browsing
}

void SetAutoSave(DWORD value)
{
    HKEY key = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, ::RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Orvane\\Fenlow\\Option", 0, nullptr, 0,
                                               KEY_WRITE, nullptr, &key, nullptr));
    ::RegSetValueExA(key, "AutoSave", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    ::RegCloseKey(key);
}

// A class file with a base folder and class window 2 named, numbered 1 to 8
// and zero after every string.
std::string Layout(const std::string& baseFolder, const std::string& name, const std::string& folder)
{
    std::string bytes(2628, '\0');
    bytes.replace(0, baseFolder.size(), baseFolder);
    for (int number = 1; number <= 8; ++number)
        bytes[260 + 296 * (number - 1)] = static_cast<char>(number);
    bytes.replace(556 + 4, name.size(), name);
    bytes.replace(556 + 36, folder.size(), folder);
    return bytes;
}

struct SessionEndCase {
    const char* what;
    UINT flags;
    DWORD autoSave;
};

// At log-off, shutdown or a restart for updates Windows sends the two
// messages and may then end the process at once: no close comes. With auto
// save on the loaded layout is in the class file by then; with it off
// nothing is written. The Restart Manager's end makes Fenlow leave by itself.
TEST_F(Journey, TheSessionsEndLeavesTheAutoSavedLayoutBeforeTheProcessIsEnded)
{
    const SessionEndCase rows[] = {
        {"log-off, auto save on", ENDSESSION_LOGOFF, 1},
        {"log-off, auto save off", ENDSESSION_LOGOFF, 0},
        {"shutdown, auto save on", 0, 1},
        {"Restart Manager, auto save on", ENDSESSION_CLOSEAPP, 1},
    };
    std::string classFile = m_start / "tova.cls";
    std::string layout = Layout(Sorted(), "letters", Sorted() + "\\letters");
    for (const SessionEndCase& row : rows) {
        SCOPED_TRACE(row.what);
        SetAutoSave(row.autoSave);
        WriteText(classFile, layout);
        Fenlow fenlow(m_start.Path());
        ASSERT_NE(nullptr, fenlow.Main());
        fenlow.Click(fenlow.Main(), 1020);  // load
        ASSERT_TRUE(WaitFor([&] { return fenlow.Windows(kClassCaption).size() == 1; }));
        EXPECT_EQ(L"letters", ItemTextOf(fenlow.Windows(kClassCaption).front(), 1003));
        ASSERT_TRUE(::DeleteFileA(classFile.c_str()));

        EXPECT_TRUE(fenlow.EndSession(row.flags)) << "a window refused to let the session end";
        if (row.flags & ENDSESSION_CLOSEAPP) {
            DWORD exitCode = 1;
            EXPECT_TRUE(fenlow.WaitForExit(&exitCode)) << Describe(fenlow.Main());
            EXPECT_EQ(0u, exitCode);
        } else {
            EXPECT_TRUE(fenlow.Running());
            ::Sleep(300);
            EXPECT_TRUE(fenlow.Windows(L"Fenlow").empty()) << "nobody is there to answer a box";
            fenlow.Terminate();
        }
        if (row.autoSave != 0)
            EXPECT_EQ(layout, ReadText(classFile));
        else
            EXPECT_FALSE(Exists(classFile));
        EXPECT_FALSE(Exists(classFile + ".tmp"));
    }
}

TEST_F(Journey, VersionBoxAndTheContextMenu)
{
    Fenlow fenlow(m_start.Path());
    ASSERT_NE(nullptr, fenlow.Main());
    ::PostMessageA(fenlow.Main(), WM_SYSCOMMAND, 16, 0);
    HWND version = fenlow.WaitForWindow(L"Fenlowのﾊﾞｰｼﾞｮﾝ情報");
    ASSERT_NE(nullptr, version) << "the version box did not open";
    EXPECT_EQ(L"Morik", ItemTextOf(version, 1018));
    EXPECT_EQ(L"Orvane", ItemTextOf(version, 1019));
    EXPECT_FALSE(::IsWindowEnabled(fenlow.Main()));
    fenlow.Click(version, IDOK);
    ASSERT_TRUE(WaitFor([&] { return !::IsWindow(version); }));

    // A right click on the main window, then the menu chosen with its keys.
    // The class windows open centred on the screen, over the main window's
    // middle: click near its left edge, on the picture.
    RECT mainRect;
    ::GetWindowRect(fenlow.Main(), &mainRect);
    POINT centre = {mainRect.left + 12, (mainRect.top + mainRect.bottom) / 2};
    ASSERT_TRUE(RunUnix("xdotool mousemove " + std::to_string(centre.x) + " " + std::to_string(centre.y) +
                        " click 3 sleep 0.5 key c sleep 0.3 key o"));
    EXPECT_TRUE(WaitFor([&] { return fenlow.Windows(kClassCaption).size() == 8; }))
        << fenlow.Windows(kClassCaption).size() << " class windows shown";
    for (int number = 1; number <= 8; ++number)
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(fenlow.Main(), 1006 + number))) << number;

    ASSERT_TRUE(RunUnix("xdotool mousemove " + std::to_string(centre.x) + " " + std::to_string(centre.y) +
                        " click 3 sleep 0.5 key c sleep 0.3 key c"));
    EXPECT_TRUE(WaitFor([&] { return fenlow.Windows(kClassCaption).empty(); }));
}

}  // namespace
