#include "store/ClassFileCodec.h"
#include "tests/windows/Support.h"
#include "tests/windows/WindowWatcher.h"

#include <cstring>

namespace {

// Class names as a user types them, and the code pages that hold each
// exactly. Every character here has a code-page form that differs from its
// UTF-16 value, or none at all.
struct TypedName {
    const char* what;
    const wchar_t* name;
    std::vector<UINT> heldBy;
};

const TypedName kNames[] = {
    {"half-width kana and kanji", L"ｿｰﾄ済み", {932}},
    {"a kanji with trail byte 0x5C", L"Docs 表", {932, 936}},
    {"the euro sign", L"Costs €", {1252, 936}},
    {"an accented letter", L"Café", {1252, 936}},
    {"simplified Chinese", L"文件归类", {936}},
};

bool HeldHere(const TypedName& typed)
{
    for (UINT codePage : typed.heldBy) {
        if (codePage == ::GetACP())
            return true;
    }
    return false;
}

// The name in the code page's bytes, for a name it holds.
std::string Ansi(const std::wstring& wide)
{
    char bytes[256] = "";
    ::WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, bytes, sizeof bytes, nullptr, nullptr);
    return bytes;
}

std::wstring WideText(HWND window)
{
    wchar_t text[256] = L"";
    ::GetWindowTextW(window, text, 256);
    return text;
}

// How the characters reach the Name field: keys the system turns into
// characters, or the messages an input method posts.
enum class Typing { UnicodeKeys, PostedChar, PostedImeChar, PostedCodePageBytes };

const char* TypingName(Typing typing)
{
    switch (typing) {
    case Typing::UnicodeKeys:
        return "UnicodeKeys";
    case Typing::PostedChar:
        return "PostedChar";
    case Typing::PostedImeChar:
        return "PostedImeChar";
    default:
        return "PostedCodePageBytes";
    }
}

// Posts one WM_CHAR (or WM_IME_CHAR) per character; they go through the
// thread's queue and the program's loop when it next runs.
void PostCharacters(HWND target, const std::wstring& text, UINT message = WM_CHAR)
{
    for (wchar_t ch : text)
        ::PostMessageW(target, message, ch, 1);
}

class TypingTest : public ShownClassTest {
protected:
    void SetUp() override
    {
        ShownClassTest::SetUp();
        m_nameField = ::GetDlgItem(ClassWindow(1), IDC_CLASS_NAME);
    }

    // Types into the Name field of class window 1 and runs the program's
    // loop until the field has taken every character.
    void Type(const std::wstring& text, Typing typing)
    {
        ::SetForegroundWindow(ClassWindow(1));
        ::SetFocus(m_nameField);
        switch (typing) {
        case Typing::UnicodeKeys: {
            std::vector<INPUT> keys;
            for (wchar_t ch : text) {
                for (DWORD up : {DWORD(0), DWORD(KEYEVENTF_KEYUP)}) {
                    INPUT key = {};
                    key.type = INPUT_KEYBOARD;
                    key.ki.wScan = ch;
                    key.ki.dwFlags = KEYEVENTF_UNICODE | up;
                    keys.push_back(key);
                }
            }
            ASSERT_EQ(keys.size(), ::SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT)));
            break;
        }
        case Typing::PostedChar:
            PostCharacters(m_nameField, text);
            break;
        case Typing::PostedImeChar:
            PostCharacters(m_nameField, text, WM_IME_CHAR);
            break;
        case Typing::PostedCodePageBytes:
            // A double-byte character as two WM_CHAR messages, lead byte first.
            for (char byte : Ansi(text))
                ::PostMessageA(m_nameField, WM_CHAR, static_cast<unsigned char>(byte), 1);
            break;
        }
        std::wstring before = WideText(m_nameField);
        for (int round = 0; round < 100 && WideText(m_nameField).size() < before.size() + text.size(); ++round) {
            PumpPending();
            ::Sleep(5);
        }
        PumpPending();
    }

    HWND m_nameField = nullptr;
};

class TypedNameTest : public TypingTest, public testing::WithParamInterface<Typing> {};

// The field shows what was typed, whatever the code page. A drop then
// sorts into a folder of exactly that name where the code page holds it,
// and is refused as a missing name where it does not: no folder is named
// after a spelling nobody typed.
TEST_P(TypedNameTest, FieldShowsItAndTheDropNamesTheFolderOnlyWhenExact)
{
    int row = 0;
    for (const TypedName& typed : kNames) {
        SCOPED_TRACE(typed.what);
        bool held = HeldHere(typed);
        if (GetParam() == Typing::PostedCodePageBytes && !held)
            continue;  // no bytes to post
        std::string classFolder = m_classFolder + "\\" + std::to_string(++row);
        ::CreateDirectoryA(classFolder.c_str(), nullptr);
        Main().ClassWindow(1).SetFolderAndUpdate(classFolder.c_str());
        ::SetWindowTextW(m_nameField, L"");

        Type(typed.name, GetParam());
        EXPECT_EQ(std::wstring(typed.name), WideText(m_nameField)) << "code page " << ::GetACP();

        MessageBoxWatcher boxes;
        ::SendMessageW(ClassWindow(1), WM_DROPFILES,
                       reinterpret_cast<WPARAM>(MakeDrop({m_sources + "\\plain.txt"})), 0);
        std::wstring folder = Wide(classFolder);
        if (held) {
            EXPECT_TRUE(boxes.Boxes().empty());
            EXPECT_EQ(std::vector<std::wstring>{typed.name}, FolderEntries(folder));
            EXPECT_TRUE(PathExists(folder + L"\\" + typed.name + L"\\plain.lnk"));
        } else {
            ASSERT_EQ(1u, boxes.Boxes().size());
            EXPECT_EQ(L"error : enter class name", boxes.Boxes()[0].text);
            EXPECT_EQ(m_nameField, ::GetFocus());
            EXPECT_EQ(std::vector<std::wstring>{}, FolderEntries(folder));
            EXPECT_EQ(std::wstring(typed.name), WideText(m_nameField));  // still shown as typed
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, TypedNameTest,
                         testing::Values(Typing::UnicodeKeys, Typing::PostedChar, Typing::PostedImeChar,
                                         Typing::PostedCodePageBytes),
                         [](const testing::TestParamInfo<Typing>& info) { return TypingName(info.param); });

// A name this code page cannot hold.
const TypedName* NameNotHeldHere()
{
    for (const TypedName& typed : kNames) {
        if (!HeldHere(typed))
            return &typed;
    }
    return nullptr;
}

struct TakeInCase {
    const char* how;
};

class TakeInTest : public TypingTest, public testing::WithParamInterface<TakeInCase> {};

// Wherever the window takes its Name field in, a text the code page cannot
// hold is stored as no name, neither as its best-fit spelling nor as the
// name stored before; a save then writes an empty name.
TEST_P(TakeInTest, StoresNoNameForTextTheCodePageCannotHold)
{
    const TypedName* typed = NameNotHeldHere();
    ASSERT_NE(nullptr, typed);
    SCOPED_TRACE(typed->what);
    CClassDlg& window = Main().ClassWindow(1);
    window.SetName("stored");
    window.SetFolderAndUpdate(m_classFolder.c_str());
    ::SetWindowTextW(m_nameField, L"");
    Type(typed->name, Typing::PostedChar);
    ASSERT_EQ(std::wstring(typed->name), WideText(m_nameField));

    std::string how = GetParam().how;
    if (how == "drop") {
        MessageBoxWatcher boxes;
        ::SendMessageW(ClassWindow(1), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({m_sources + "\\plain.txt"})),
                       0);
        EXPECT_EQ(1u, boxes.Boxes().size());
    } else if (how == "Esc" || how == "Enter") {
        ::PostMessageW(m_nameField, WM_KEYDOWN, how == "Esc" ? VK_ESCAPE : VK_RETURN, 1);
        PumpPending();
        EXPECT_FALSE(::IsWindowVisible(ClassWindow(1)));
    } else if (how == "browse") {
        ActivationWatcher browser("#32770", [](HWND dialog) { ::PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0); });
        Command(ClassWindow(1), IDC_BROWSE);
        EXPECT_TRUE(browser.Fired());
        // The fields show the stored values again: the name was not taken.
        EXPECT_EQ(L"", WideText(m_nameField));
    }
    EXPECT_EQ("", std::string(window.GetName()));

    Command(MainWindow(), IDC_SAVE);
    std::string saved = ReadFileBytes(m_startDir / "tova.cls");
    ASSERT_EQ(static_cast<size_t>(kClassFileSize), saved.size());
    EXPECT_EQ(std::string(kClassNameField, '\0'),
              saved.substr(static_cast<size_t>(ClassRecordOffset(1) + kClassNameOffset), kClassNameField));
}

INSTANTIATE_TEST_SUITE_P(Paths, TakeInTest,
                         testing::Values(TakeInCase{"drop"}, TakeInCase{"Esc"}, TakeInCase{"Enter"},
                                         TakeInCase{"browse"}),
                         [](const testing::TestParamInfo<TakeInCase>& info) { return std::string(info.param.how); });

// Characters whose code-page bytes differ from their UTF-16 values on every
// code page here, or that some code page lacks: the field holds them all.
const wchar_t kMixed[] = L"ｱ表€é归";

// The option dialog runs its own loop; the class windows stay usable.
TEST_F(TypingTest, TypingInAClassWindowWhileTheOptionDialogIsOpen)
{
    std::wstring active;
    RunSoon([&] {
        HWND option = ::GetActiveWindow();
        active = WideText(option);
        PostCharacters(m_nameField, kMixed);
        ::PostMessageW(option, WM_COMMAND, IDCANCEL, 0);
    });
    Command(MainWindow(), IDC_OPTION);
    EXPECT_EQ(L"Option", active);
    EXPECT_EQ(std::wstring(kMixed), WideText(m_nameField));
}

struct BoxKeyCase {
    const char* opener;  // what shows the box
    const char* key;     // what ends it
    WORD virtualKey;
};

bool g_boxGivenUp = false;

// Ends a box that its key left standing.
void CALLBACK GiveUpOnTheBox(HWND box, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(box, id);
    g_boxGivenUp = true;
    ::EndDialog(box, IDOK);
}

class TypingUnderABoxTest : public TypingTest, public testing::WithParamInterface<BoxKeyCase> {};

// A message box runs the system's loop: class window 1 takes typing
// meanwhile, and the box still ends with its own keys. The box comes from
// a drop refused by class window 2, or from inside the key handling itself:
// Esc in the main window, whose auto save fails.
TEST_P(TypingUnderABoxTest, ClassWindowTakesTypingAndTheBoxEndsWithItsKey)
{
    g_boxGivenUp = false;
    ActivationWatcher box("#32770", [&](HWND window) {
        PostCharacters(m_nameField, kMixed);
        HWND focus = ::GetFocus() != nullptr ? ::GetFocus() : window;
        ::PostMessageW(focus, WM_KEYDOWN, GetParam().virtualKey, 1);
        ::PostMessageW(focus, WM_KEYUP, GetParam().virtualKey, 0xC0000001);
        ::SetTimer(window, 0x61F, 3000, GiveUpOnTheBox);
    });
    if (std::string(GetParam().opener) == "refused drop") {
        Main().ShowClassWindow(2, SW_SHOW);
        SetItemText(ClassWindow(2), IDC_CLASS_NAME, "");
        ::SendMessageW(ClassWindow(2), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop({m_sources + "\\plain.txt"})),
                       0);
    } else {
        SetSetting("AutoSave", 1);
        ::CreateDirectoryA((m_startDir / "tova.cls").c_str(), nullptr);  // the save cannot write there
        ::PostMessageW(MainItem(IDC_CLASS_BUTTON1), WM_KEYDOWN, VK_ESCAPE, 1);
        PumpPending();
        EXPECT_TRUE(::IsWindow(MainWindow()));  // the failed save keeps the program open
    }
    EXPECT_TRUE(box.Fired());
    EXPECT_FALSE(g_boxGivenUp) << GetParam().key << " did not end the box";
    PumpPending();
    EXPECT_EQ(std::wstring(kMixed), WideText(m_nameField));
}

INSTANTIATE_TEST_SUITE_P(Keys, TypingUnderABoxTest,
                         testing::Values(BoxKeyCase{"refused drop", "Enter", VK_RETURN},
                                         BoxKeyCase{"refused drop", "Esc", VK_ESCAPE},
                                         BoxKeyCase{"failing auto save", "Enter", VK_RETURN},
                                         BoxKeyCase{"failing auto save", "Esc", VK_ESCAPE}),
                         [](const testing::TestParamInfo<BoxKeyCase>& info) {
                             std::string name = std::string(info.param.opener) + "_" + info.param.key;
                             for (char& ch : name)
                                 if (ch == ' ')
                                     ch = '_';
                             return name;
                         });

}  // namespace
