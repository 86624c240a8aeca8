/*
 * Tests the link label by hosting it in a modeless dialog built on the version template and
 * driving it with sent mouse messages. A hook run before the attach can reshape the bare control.
 * This lets the tests cover what the attach does with text, style, font, placement and tooltip,
 * then later URL and underline changes, hover colours and capture, the cursor, and what the label
 * owns. Click tests point the current user's .htm class at a recorder program, which writes its
 * command line to a file named by an environment variable. They also watch the message boxes a
 * failed open shows.
 */
#include "about/LinkLabel.h"
#include "about/OpenErrorText.h"
#include "res/resource.h"
#include "tests/windows/LinkSupport.h"
#include "tests/windows/Support.h"

#include <shellapi.h>
#include <shlwapi.h>

#include <functional>

namespace {

// Expected text colours of an unvisited and a visited link, compared with what the label gives the
// painter.
const COLORREF kLinkColour = RGB(0, 0, 238);
const COLORREF kVisitedColour = RGB(85, 26, 139);
// A URL the shell cannot open by itself, so a click falls back to the .htm command; the first
// click test confirms this with ShellExecute before relying on it.
const char kUnopenableUrl[] = "fenlow-nothing:page";

// A dialog on the version template whose maker control becomes the label
// under test; what runs before the attach can reshape the bare control.
class CLabelHost : public CDialog {
public:
    CLabelHost() : CDialog(IDD_VERSION) {}
    // Closing in the destructor lets hosts made inside a test end with their scope, which the
    // ownership test depends on.
    ~CLabelHost() override { Close(); }

    void Open()
    {
        ASSERT_TRUE(Create(IDD_VERSION));
        ShowWindow(SW_SHOWNA);
    }
    // After DestroyWindow, MFC detaches the wrapper, so a later call finds m_hWnd null and does
    // nothing; TearDown relies on this after tests that closed early.
    void Close()
    {
        if (m_hWnd != nullptr)
            ::DestroyWindow(m_hWnd);
    }
    // Null until data exchange has subclassed the template's control into m_link.
    HWND Label() const { return m_link.m_hWnd; }

    std::function<void(HWND control)> m_beforeAttach;
    CLinkLabel m_link;

protected:
    // The hook runs before CDialog::OnInitDialog, whose data exchange attaches m_link, so the hook
    // sees the control exactly as the template made it.
    BOOL OnInitDialog() override
    {
        if (m_beforeAttach)
            m_beforeAttach(GetDlgItem(IDC_MAKER_LINK));
        return CDialog::OnInitDialog();
    }
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_MAKER_LINK, m_link); }
};

// The folder holding the running test executable; GetModuleFileNameA with no module gives the
// executable's path, and the file name is then cut off.
std::string TestProgramFolder()
{
    char path[MAX_PATH];
    ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    ::PathRemoveFileSpecA(path);
    return path;
}

std::string RecorderPath()
{
    return TestProgramFolder() + "\\fenlow_record_command_line.exe";
}

// Sets one key's default value, creating the key; in UTF-16, as the
// registry keeps it.
void SetDefault(HKEY root, const std::string& subKey, const std::wstring& value)
{
    HKEY key;
    // RegCreateKeyExA also creates missing parent keys. The size passed counts the terminating
    // null in bytes: a 5-character value is written as 12 bytes.
    ASSERT_EQ(ERROR_SUCCESS, ::RegCreateKeyExA(root, subKey.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr))
        << subKey;
    ::RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                     static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    ::RegCloseKey(key);
}

// Passes the text through Wide, so every default written here is stored as UTF-16.
void SetDefault(HKEY root, const std::string& subKey, const std::string& value)
{
    SetDefault(root, subKey, Wide(value));
}

// Reads a key's default value through a 1024-byte buffer; on failure it returns false and leaves
// *value untouched.
bool ReadDefault(HKEY root, const std::string& subKey, std::string* value)
{
    char data[1024] = "";
    LONG size = sizeof data;
    if (::RegQueryValueA(root, subKey.c_str(), data, &size) != ERROR_SUCCESS)
        return false;
    *value = data;
    return true;
}

// Opens the key for query only; a key that exists but refuses that access counts as missing.
bool KeyExists(HKEY root, const std::string& subKey)
{
    HKEY key;
    if (::RegOpenKeyExA(root, subKey.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return false;
    ::RegCloseKey(key);
    return true;
}

// The current user's .htm association, pointed at a test class. Windows
// shows it through HKEY_CLASSES_ROOT; Wine does not merge the user's classes
// into that view, so there it is written through the root as well and the
// previous .htm class is put back afterwards.
class HtmAssociation {
public:
    // An empty command registers the class without any open command.
    explicit HtmAssociation(const std::string& command) : HtmAssociation(Wide(command)) {}
    // Always writes under the current user, then checks whether the root view shows the result:
    // the open command when there is one, otherwise the class key. Only when it does not is the
    // root written too, after noting whether .htm existed and its earlier class for the
    // destructor.
    explicit HtmAssociation(const std::wstring& command)
    {
        Register(HKEY_CURRENT_USER, "Software\\Classes\\", command);
        if (!command.empty() ? !KeyExists(HKEY_CLASSES_ROOT, kClass + std::string("\\shell\\open\\command"))
                             : !KeyExists(HKEY_CLASSES_ROOT, kClass)) {
            m_htmExisted = KeyExists(HKEY_CLASSES_ROOT, ".htm");
            m_hadClass = m_htmExisted && ReadDefault(HKEY_CLASSES_ROOT, ".htm", &m_previousClass);
            Register(HKEY_CLASSES_ROOT, "", command);
            m_throughRoot = true;
        }
    }
    // Removes the user's class and .htm keys. The root is touched only if the constructor wrote
    // it: the class is deleted, then .htm is removed if it was new, or its earlier default is put
    // back.
    ~HtmAssociation()
    {
        ::SHDeleteKeyA(HKEY_CURRENT_USER, (std::string("Software\\Classes\\") + kClass).c_str());
        ::SHDeleteKeyA(HKEY_CURRENT_USER, "Software\\Classes\\.htm");
        if (!m_throughRoot)
            return;
        ::SHDeleteKeyA(HKEY_CLASSES_ROOT, kClass);
        if (!m_htmExisted)
            ::SHDeleteKeyA(HKEY_CLASSES_ROOT, ".htm");
        else if (m_hadClass)
            SetDefault(HKEY_CLASSES_ROOT, ".htm", m_previousClass);
    }

private:
    static constexpr const char* kClass = "FenlowTest.htmlfile";

    // Points .htm at the test class, then gives the class either a display name or the open
    // command, never both.
    void Register(HKEY root, const std::string& prefix, const std::wstring& command)
    {
        SetDefault(root, prefix + ".htm", kClass);
        if (command.empty())
            SetDefault(root, prefix + kClass, "Fenlow test page");
        else
            SetDefault(root, prefix + kClass + "\\shell\\open\\command", command);
    }

    // Set when the root was written as well; the destructor undoes the root only then.
    bool m_throughRoot = false;
    bool m_htmExisted = false;
    // Whether .htm had a readable default to restore; m_previousClass holds that default.
    bool m_hadClass = false;
    std::string m_previousClass;
};

class LinkLabelTest : public ProgramTest {
protected:
    // The record file lives in the test's start folder and is named through an environment
    // variable, which programs started from this process inherit.
    void SetUp() override
    {
        ProgramTest::SetUp();
        m_recordFile = m_startDir / "command-line.txt";
        ::SetEnvironmentVariableA("FENLOW_RECORD_FILE", m_recordFile.c_str());
    }
    // Closes the host before the base teardown and clears the variable, so it does not carry into
    // later tests.
    void TearDown() override
    {
        m_host.Close();
        ::SetEnvironmentVariableA("FENLOW_RECORD_FILE", nullptr);
        ProgramTest::TearDown();
    }

    PaintColours Colours() { return ColoursOf(m_host.m_hWnd, m_host.Label()); }
    // Sent, so the label handles it at once and the real cursor does not move. Coordinates are in
    // the label's client space, and -1,-1 lies outside it.
    void MoveMouse(int x, int y) { ::SendMessageA(m_host.Label(), WM_MOUSEMOVE, 0, MAKELPARAM(x, y)); }
    // A real click: the static control reports it only with SS_NOTIFY.
    void Click()
    {
        ::SendMessageA(m_host.Label(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
        ::SendMessageA(m_host.Label(), WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    }
    // What the started program recorded, once it has written it.
    std::string RecordedCommandLine()
    {
        // Up to 400 rounds of 50 ms, about 20 seconds, pumping each round so this side keeps
        // answering; after the last round the file is read whether or not it appeared.
        for (int attempt = 0; attempt < 400 && !PathExists(m_recordFile); ++attempt) {
            ::Sleep(50);
            PumpPending();
        }
        return ReadFileBytes(m_recordFile);
    }
    // The path in quotes, as the .htm commands below spell it, so expected command lines can be
    // built from it.
    std::string QuotedRecorder() { return "\"" + RecorderPath() + "\""; }

    CLabelHost m_host;
    std::string m_recordFile;
};

TEST_F(LinkLabelTest, AttachTakesTheTemplateTextAsUrlAndFitsTheWindowToIt)
{
    LONG templateStyle = 0;
    // Records the style before the attach, to show that the attach adds SS_NOTIFY.
    m_host.m_beforeAttach = [&](HWND control) { templateStyle = ::GetWindowLongA(control, GWL_STYLE); };
    m_host.Open();
    HWND label = m_host.Label();
    ASSERT_NE(nullptr, label);

    EXPECT_EQ(0, templateStyle & SS_NOTIFY);
    EXPECT_EQ(SS_NOTIFY, ::GetWindowLongA(label, GWL_STYLE) & SS_NOTIFY);
    // With no URL set beforehand, the template's text serves as the URL, so it is both the window
    // text here and the tip text below.
    EXPECT_EQ("Orvane", WindowTextOf(label));

    // An underlined copy of the dialog's font.
    LOGFONTW dialogFont = FontOf(m_host.m_hWnd);
    LOGFONTW labelFont = FontOf(label);
    EXPECT_STREQ(dialogFont.lfFaceName, labelFont.lfFaceName);
    EXPECT_EQ(dialogFont.lfHeight, labelFont.lfHeight);
    EXPECT_EQ(1, labelFont.lfUnderline);
    // Different handles: the label gets a font of its own instead of sharing the dialog's.
    EXPECT_NE(::SendMessageA(m_host.m_hWnd, WM_GETFONT, 0, 0), ::SendMessageA(label, WM_GETFONT, 0, 0));

    // Top-left corner from the template, size from the text.
    RECT placed = RectInParent(label);
    // The control's template rectangle in dialog units, converted to pixels so it can be compared
    // with the placed window.
    RECT fromTemplate = DialogUnits(m_host.m_hWnd, 73, 35, 43, 8);
    SIZE extent = TextExtentOf(label);
    EXPECT_EQ(fromTemplate.left, placed.left);
    EXPECT_EQ(fromTemplate.top, placed.top);
    EXPECT_EQ(extent.cx, placed.right - placed.left);
    EXPECT_EQ(extent.cy, placed.bottom - placed.top);
    EXPECT_LT(extent.cx, fromTemplate.right - fromTemplate.left);  // the fit really shrank it

    // One tool of its own id over the fitted client area, text the URL.
    HWND tooltip = ToolTipOf(label);
    ASSERT_NE(nullptr, tooltip);
    std::vector<ToolEntry> tools = ToolsOf(tooltip);
    ASSERT_EQ(1u, tools.size());
    RECT client;
    ::GetClientRect(label, &client);
    // Flags 0 means the tool is named by an id over a rectangle, not by a window handle; id 1 is
    // the label's own.
    EXPECT_EQ(0u, tools[0].flags);
    EXPECT_EQ(label, tools[0].window);
    EXPECT_EQ(1u, tools[0].id);
    EXPECT_EQ(client, tools[0].rect);
    EXPECT_EQ("Orvane", tools[0].text);
    // One tooltip on the whole thread shows the attach created no extra ones.
    EXPECT_EQ(1u, ThreadToolTips().size());
}

TEST_F(LinkLabelTest, AnEmptyTemplateTextShowsTheUrlSetBeforeAttach)
{
    // Emptying the template text makes the attach use the URL set beforehand for the window text,
    // the tip and the fitted width.
    m_host.m_beforeAttach = [](HWND control) { ::SetWindowTextA(control, ""); };
    m_host.m_link.SetLinkURL("http://www.orvane.example/");
    m_host.Open();
    HWND label = m_host.Label();

    EXPECT_EQ("http://www.orvane.example/", WindowTextOf(label));
    EXPECT_EQ("http://www.orvane.example/", ToolsOf(ToolTipOf(label)).at(0).text);
    RECT placed = RectInParent(label);
    EXPECT_EQ(TextExtentOf(label).cx, placed.right - placed.left);
}

TEST_F(LinkLabelTest, UnderlineFollowsTheFlagSetBeforeAttach)
{
    // Each pass builds a fresh host, so the flag is set before that label's attach; TRUE and FALSE
    // compare directly with lfUnderline's 1 and 0.
    for (BOOL underline : {TRUE, FALSE}) {
        CLabelHost host;
        host.m_link.EnableUnderline(underline);
        host.Open();
        EXPECT_EQ(underline, FontOf(host.Label()).lfUnderline) << "flag " << underline;
    }
}

TEST_F(LinkLabelTest, EnableUnderlineReplacesTheFontWithoutRefitting)
{
    m_host.Open();
    HWND label = m_host.Label();
    HGDIOBJ underlined = reinterpret_cast<HGDIOBJ>(::SendMessageA(label, WM_GETFONT, 0, 0));
    ::SetWindowPos(label, nullptr, 0, 0, 200, 30, SWP_NOMOVE | SWP_NOZORDER);

    // Turning the underline off after the attach swaps the font, but the hand-set 200 by 30 size
    // must survive because nothing refits.
    m_host.m_link.EnableUnderline(FALSE);

    LOGFONTW font = FontOf(label);
    EXPECT_EQ(0, font.lfUnderline);
    EXPECT_STREQ(FontOf(m_host.m_hWnd).lfFaceName, font.lfFaceName);
    EXPECT_EQ(0u, ::GetObjectType(underlined)) << "the old font is deleted";
    RECT placed = RectInParent(label);
    EXPECT_EQ(200, placed.right - placed.left);
    EXPECT_EQ(30, placed.bottom - placed.top);
}

TEST_F(LinkLabelTest, AControlWithoutAFontStartsFromTheDefaultGuiFont)
{
    // A null font handle leaves the control without a font, so the label has to build its
    // underlined copy from the stock GUI font.
    m_host.m_beforeAttach = [](HWND control) { ::SendMessageA(control, WM_SETFONT, 0, FALSE); };
    m_host.Open();

    LOGFONTW expected = {};
    ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof expected, &expected);
    LOGFONTW font = FontOf(m_host.Label());
    EXPECT_STREQ(expected.lfFaceName, font.lfFaceName);
    EXPECT_EQ(expected.lfHeight, font.lfHeight);
    EXPECT_EQ(1, font.lfUnderline);

    // The underline toggle also starts from that stock font, not from the dialog's.
    m_host.m_link.EnableUnderline(FALSE);
    EXPECT_EQ(0, FontOf(m_host.Label()).lfUnderline);
}

TEST_F(LinkLabelTest, SetLinkUrlChangesTheTipAndRefitsToTheText)
{
    m_host.Open();
    HWND label = m_host.Label();
    ::SetWindowPos(label, nullptr, 0, 0, 200, 30, SWP_NOMOVE | SWP_NOZORDER);

    // Changing the URL keeps the window text and changes only the tip, yet it still refits the
    // label from 200 by 30 to the text's extent.
    m_host.m_link.SetLinkURL("http://www.orvane.example/");

    EXPECT_EQ("http://www.orvane.example/", ToolsOf(ToolTipOf(label)).at(0).text);
    EXPECT_EQ("Orvane", WindowTextOf(label));
    RECT placed = RectInParent(label);
    SIZE extent = TextExtentOf(label);
    EXPECT_EQ(extent.cx, placed.right - placed.left);
    EXPECT_EQ(extent.cy, placed.bottom - placed.top);
}

TEST_F(LinkLabelTest, ColourIsHoverOverVisitedOverLink)
{
    m_host.Open();
    // The hover colour is the system highlight colour, read at run time.
    const COLORREF hover = ::GetSysColor(COLOR_HIGHLIGHT);
    struct Case {
        BOOL visited;
        bool over;
        COLORREF expected;
    };
    const Case cases[] = {
        {FALSE, false, kLinkColour},
        {TRUE, false, kVisitedColour},
        {FALSE, true, hover},
        {TRUE, true, hover},
    };
    // Cases run in table order on one label; each hover is undone by a move to -1,-1, so the next
    // case starts with the pointer outside.
    for (const Case& c : cases) {
        m_host.m_link.MarkVisited(c.visited);
        if (c.over)
            MoveMouse(2, 2);
        PaintColours colours = Colours();
        EXPECT_EQ(c.expected, colours.text) << "visited " << c.visited << ", over " << c.over;
        // Every state paints transparently over a null brush, so only the text colour tells them
        // apart.
        EXPECT_EQ(TRANSPARENT, colours.backgroundMode);
        EXPECT_EQ(::GetStockObject(NULL_BRUSH), colours.brush);
        if (c.over)
            MoveMouse(-1, -1);
    }
}

TEST_F(LinkLabelTest, HoverHoldsTheMouseCaptureUntilThePointerLeaves)
{
    m_host.Open();
    HWND label = m_host.Label();
    m_host.m_link.MarkVisited(TRUE);
    RECT client;
    ::GetClientRect(label, &client);

    // The first move inside takes the mouse capture, so later moves reach the label even from
    // outside its client area.
    MoveMouse(1, 1);
    EXPECT_EQ(label, ::GetCapture());
    EXPECT_EQ(::GetSysColor(COLOR_HIGHLIGHT), Colours().text);

    MoveMouse(client.right - 1, client.bottom - 1);  // still inside
    EXPECT_EQ(label, ::GetCapture());

    // A point 3 pixels past the right edge reaches the label only through the capture; there it
    // releases the capture and returns to the visited colour.
    MoveMouse(client.right + 3, 1);  // a captured move from beyond the right edge
    EXPECT_EQ(nullptr, ::GetCapture());
    EXPECT_EQ(kVisitedColour, Colours().text);

    MoveMouse(2, 2);  // and back in
    EXPECT_EQ(label, ::GetCapture());
    MoveMouse(-1, -1);
    EXPECT_EQ(nullptr, ::GetCapture());
}

TEST_F(LinkLabelTest, ShowsAHandCursorOfItsOwn)
{
    m_host.Open();
    HCURSOR shown = CursorShownBy(m_host.Label());
    ASSERT_NE(nullptr, shown);
    EXPECT_NE(::LoadCursorA(nullptr, IDC_ARROW), shown);
    EXPECT_NE(::LoadCursorA(nullptr, IDC_HAND), shown) << "a copy, destroyed with the label";

    // Where the help viewer has no hand of its own (Wine's and today's
    // Windows' have none), the label shows the system's.
    char path[MAX_PATH];
    ::GetWindowsDirectoryA(path, MAX_PATH);
    ::lstrcatA(path, "\\winhlp32.exe");
    // The help viewer is loaded as data only, to see whether it holds the cursor the label could
    // take; where it does, the shown cursor is not compared with the system hand.
    HMODULE viewer = ::LoadLibraryExA(path, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    bool viewerHasHand = viewer != nullptr && ::LoadCursorA(viewer, MAKEINTRESOURCEA(106)) != nullptr;
    if (viewer != nullptr)
        ::FreeLibrary(viewer);
    if (!viewerHasHand) {
        EXPECT_TRUE(LooksLikeSystemHand(shown));
    }
}

TEST_F(LinkLabelTest, CursorFontAndTooltipGoWithTheLabel)
{
    HCURSOR cursor = nullptr;
    HGDIOBJ font = nullptr;
    HWND tooltip = nullptr;
    {
        // The host lives only in this block, so leaving it destroys the dialog and the label; the
        // cursor, font and tooltip captured inside must all be gone afterwards.
        CLabelHost host;
        host.Open();
        cursor = CursorShownBy(host.Label());
        font = reinterpret_cast<HGDIOBJ>(::SendMessageA(host.Label(), WM_GETFONT, 0, 0));
        tooltip = ToolTipOf(host.Label());
        ASSERT_TRUE(IsLiveCursor(cursor));
        ASSERT_EQ(static_cast<DWORD>(OBJ_FONT), ::GetObjectType(font));
        ASSERT_TRUE(::IsWindow(tooltip));
    }
    EXPECT_FALSE(IsLiveCursor(cursor));
    EXPECT_EQ(0u, ::GetObjectType(font));
    EXPECT_FALSE(::IsWindow(tooltip));
    EXPECT_TRUE(ThreadToolTips().empty());
}

TEST_F(LinkLabelTest, MouseMessagesFromTheLoopReachTheTooltip)
{
    m_host.Open();
    HWND label = m_host.Label();
    HWND tooltip = ToolTipOf(label);
    ASSERT_NE(nullptr, tooltip);
    ::SendMessageA(tooltip, TTM_SETDELAYTIME, TTDT_INITIAL, 1);
    // The real cursor is placed at the same point as the posted move, so both agree on where the
    // pointer is.
    POINT centre = {2, 2};
    ::ClientToScreen(label, &centre);
    ::SetCursorPos(centre.x, centre.y);

    // Posted, so it comes through the message loop's PreTranslateMessage
    // walk, which the label uses to relay it.
    ::PostMessageA(label, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    TTTOOLINFOA current = {};
    // TTM_GETCURRENTTOOLA needs cbSize set; the V2 size is used here.
    current.cbSize = TTTOOLINFOA_V2_SIZE;
    bool shown = false;
    // Up to 200 rounds of 10 ms, pumping each round so the relayed move and the tip's timer are
    // handled; a nonzero answer means a tool is showing.
    for (int attempt = 0; attempt < 200 && !shown; ++attempt) {
        PumpPending();
        shown = ::SendMessageA(tooltip, TTM_GETCURRENTTOOLA, 0, reinterpret_cast<LPARAM>(&current)) != 0;
        if (!shown)
            ::Sleep(10);
    }
    ASSERT_TRUE(shown);
    EXPECT_EQ(label, current.hwnd);
    EXPECT_EQ(1u, current.uId);
}

TEST_F(LinkLabelTest, ClickTheShellCannotOpenRunsTheHtmCommandWithTheUrl)
{
    // ShellExecute returns more than 32 on success, so 32 or less proves the shell cannot open the
    // URL itself and the label must use the .htm command.
    ASSERT_LE(reinterpret_cast<INT_PTR>(::ShellExecuteA(nullptr, "open", kUnopenableUrl, nullptr, nullptr, SW_SHOW)),
              32)
        << "something here opens " << kUnopenableUrl;
    HtmAssociation association(QuotedRecorder() + " \"%1\" -extra");
    m_host.Open();
    m_host.m_link.SetLinkURL(kUnopenableUrl);
    MessageBoxWatcher boxes;

    Click();

    // The quoted placeholder and all after it are dropped; the space before
    // it stays, so the URL follows two spaces.
    EXPECT_EQ(QuotedRecorder() + "  " + kUnopenableUrl, RecordedCommandLine());
    // No box, and the link turns visited: the label treats a fallback run as a successful open.
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(kVisitedColour, Colours().text);
}

TEST_F(LinkLabelTest, LongUrlReachesTheHtmCommandWhole)
{
    HtmAssociation association(QuotedRecorder() + " %1");
    // Over 700 characters, built on the unopenable URL so it goes to the .htm command too; the
    // unquoted %1 is dropped like the quoted one, leaving two spaces before the URL.
    std::string url = std::string(kUnopenableUrl) + "/" + std::string(700, 'q');
    m_host.Open();
    m_host.m_link.SetLinkURL(url.c_str());
    MessageBoxWatcher boxes;

    Click();

    EXPECT_EQ(QuotedRecorder() + "  " + url, RecordedCommandLine());
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(LinkLabelTest, SuccessfulShellOpenMarksVisitedAndLeavesTheRegistryAlone)
{
    HtmAssociation association(QuotedRecorder() + " fallback \"%1\"");
    m_host.Open();
    // The URL is the recorder's own path, so the shell runs it directly; the word fallback in the
    // .htm command would show up only if the fallback ran instead.
    m_host.m_link.SetLinkURL(RecorderPath().c_str());  // the shell runs it
    MessageBoxWatcher boxes;

    Click();

    std::string recorded = RecordedCommandLine();
    EXPECT_FALSE(recorded.empty());
    EXPECT_EQ(std::string::npos, recorded.find("fallback")) << recorded;
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(kVisitedColour, Colours().text);
}

TEST_F(LinkLabelTest, FailedClickExplainsTheErrorAndClearsVisited)
{
    // The .htm command names a program that does not exist in the start folder, so the fallback
    // fails as well.
    HtmAssociation association("\"" + (m_startDir / "no-browser.exe") + "\" \"%1\"");
    m_host.Open();
    // Visited is set first, so the failure can be seen resetting it to the link colour.
    m_host.m_link.MarkVisited(TRUE);
    m_host.m_link.SetLinkURL(kUnopenableUrl);
    MessageBoxWatcher boxes;

    Click();

    ASSERT_EQ(1u, boxes.Boxes().size());
    const ShownBox& box = boxes.Boxes()[0];
    EXPECT_EQ(L"Fenlow", box.caption);
    EXPECT_EQ(L"Unable to open hyperlink:\n\nThe specified file was not found.", box.text);
    EXPECT_EQ(BoxIcon::Exclamation, box.icon);
    EXPECT_EQ(kLinkColour, Colours().text);
}

TEST_F(LinkLabelTest, HoverEndsWhenTheErrorBoxTakesTheMouseAway)
{
    HtmAssociation association("\"" + (m_startDir / "no-browser.exe") + "\" \"%1\"");
    m_host.Open();
    m_host.m_link.SetLinkURL(kUnopenableUrl);
    MoveMouse(2, 2);  // the pointer comes over the label before it clicks
    // Capture is taken before the click, so the test can show that the error box ends the hover
    // instead of leaving the capture with the label.
    ASSERT_EQ(m_host.Label(), ::GetCapture());
    MessageBoxWatcher boxes;

    Click();

    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ(nullptr, ::GetCapture());
    EXPECT_EQ(kLinkColour, Colours().text) << "no hover colour left behind";
    MoveMouse(2, 2);
    EXPECT_EQ(m_host.Label(), ::GetCapture()) << "the next visit tracks the pointer again";
    EXPECT_EQ(::GetSysColor(COLOR_HIGHLIGHT), Colours().text);
}

// A command the code page cannot hold would, in its best-fit spelling, run
// another program: here the recorder, lying beside it under those names.
TEST_F(LinkLabelTest, AnHtmCommandTheCodePageCannotHoldIsNotRun)
{
    std::wstring browser;
    // Keeps the last candidate name that the ANSI code page cannot convert exactly; if the code
    // page holds all three names, the case cannot happen and the test is skipped.
    for (const wchar_t* candidate : {L"brows\u00e9r", L"\uff42rowser", L"brows\u00aar"}) {
        CString exact;
        if (!AnsiFromWideExact(candidate, &exact))
            browser = candidate;
    }
    if (browser.empty())
        GTEST_SKIP() << "code page " << ::GetACP() << " holds every tabled name";
    // Both recorder copies sit where the existing comment says a best-fit spelling would lead, so
    // running either one would leave a record.
    ASSERT_TRUE(::CopyFileA(RecorderPath().c_str(), (m_startDir / "browser.exe").c_str(), FALSE));
    ASSERT_TRUE(::CopyFileA(RecorderPath().c_str(), (m_startDir / "browsar.exe").c_str(), FALSE));
    HtmAssociation association(L"\"" + Wide(m_startDir.Path()) + L"\\" + browser + L".exe\" \"%1\"");
    m_host.Open();
    m_host.m_link.SetLinkURL(kUnopenableUrl);
    MessageBoxWatcher boxes;

    Click();

    // One box reports the failure; the half-second wait gives a wrongly started program time to
    // write before the check that nothing was recorded.
    ASSERT_EQ(1u, boxes.Boxes().size());
    ::Sleep(500);
    EXPECT_FALSE(PathExists(m_recordFile)) << ReadFileBytes(m_recordFile);
    EXPECT_EQ(kLinkColour, Colours().text);
}

TEST_F(LinkLabelTest, WithoutAnOpenCommandTheShellsOwnErrorIsShown)
{
    HtmAssociation association("");  // a class with no open command
    // The shell's own result for the URL under a class with no open command; the label's box must
    // show the text OpenErrorMessage gives for that same result.
    int shellResult = static_cast<int>(
        reinterpret_cast<INT_PTR>(::ShellExecuteA(nullptr, "open", kUnopenableUrl, nullptr, nullptr, SW_SHOW)));
    ASSERT_LE(shellResult, 32);
    m_host.Open();
    m_host.m_link.SetLinkURL(kUnopenableUrl);
    MessageBoxWatcher boxes;

    Click();

    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ(Wide(OpenErrorMessage(shellResult).GetString()), boxes.Boxes()[0].text);
    EXPECT_EQ(kLinkColour, Colours().text);
}

}  // namespace
