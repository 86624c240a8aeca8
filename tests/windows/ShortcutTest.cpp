/*
 * Checks CClassDlg::CreateShortcut and CClassDlg::ResolveShortcut by reading the shortcut files
 * back through the shell's own link object. The creation tests cover the properties written for
 * each kind of target, refusal to replace an existing file or folder, the link path's length limit
 * and a failed save. A class factory registered for CLSID_ShellLink in the test's apartment makes
 * object creation fail, and a worker thread shows how both calls leave COM initialization behind
 * them. LinkBytes edits saved shortcut bytes to make links without an item ID list, with a damaged
 * link-info block, or marked as advertised.
 */
#include "tests/windows/Shortcuts.h"
#include "tests/windows/Support.h"

#include <objbase.h>
#include <shlobj.h>

#include <thread>

namespace {

// "%T" in a case stands for the scratch folder.
std::string InTemp(const TempDir& temp, const std::string& text)
{
    // Only the first "%T" is replaced; each case holds at most one, and text without it comes back
    // unchanged.
    std::string result = text;
    size_t at = result.find("%T");
    if (at != std::string::npos)
        result.replace(at, 2, temp.Path());
    return result;
}

// One kind of target. The what text names the case in test output and also picks the one case that
// needs its folder created. makeTarget is false for drive-root, bare and UNC targets, which are
// never written.
struct PropertyCase {
    const char* what;
    const char* target;
    const char* workingDirectory;
    bool makeTarget;
    bool doubleByte;  // holds "表"
};

// Lets the test runner name each parameter by its description instead of printing the struct's raw
// bytes.
void PrintTo(const PropertyCase& c, std::ostream* os) { *os << c.what; }

// "表" is 0x95 0x5C in code page 932, its trail byte a backslash; code page
// 936 reads the same bytes as another ideograph with the same trail byte.
const PropertyCase kPropertyCases[] = {
    {"file in a folder", "%T\\report.doc", "%T", true, false},
    {"file in a drive's root", "C:\\report.doc", "C:", false, false},
    {"no backslash", "report.doc", "", false, false},
    {"UNC path", "\\\\server\\share\\report.doc", "\\\\server\\share", false, false},
    {"file in a double-byte folder", "%T\\\x95\x5C\\a.txt", "%T\\\x95\x5C", true, true},
    {"double-byte file name", "%T\\\x95\x5C", "%T", true, true},
};

class CreateShortcutTest : public testing::TestWithParam<PropertyCase> {};

TEST_P(CreateShortcutTest, WritesThePropertiesOfTheTarget)
{
    const PropertyCase& c = GetParam();
    if (c.doubleByte) {
        REQUIRE_CODE_PAGE(932, 936);
    }
    TempDir temp;
    std::string target = InTemp(temp, c.target);
    if (c.makeTarget) {
        // Only this case puts the target inside a double-byte subfolder, which must exist before
        // the file can be written into it.
        if (std::string(c.what) == "file in a double-byte folder")
            ::CreateDirectoryA((temp / "\x95\x5C").c_str(), nullptr);
        WriteFileBytes(target, "target");
    }
    std::string link = temp / "made.lnk";

    EXPECT_EQ(1, CClassDlg::CreateShortcut(Wide(link).c_str(), Wide(target).c_str()));

    ShortcutData data = ReadShortcut(link);
    ASSERT_TRUE(data.loaded);
    // A bare file name skips the path check; its working directory, icon and empty strings are
    // still compared.
    if (target.find('\\') != std::string::npos) {
        EXPECT_EQ(target, data.path);
    }
    // The expected working directory is the text before the target's last backslash, or empty when
    // there is none. "C:\report.doc" gives "C:", and "%T\表" gives "%T", not a cut at the
    // character's trail byte.
    EXPECT_EQ(InTemp(temp, c.workingDirectory), data.workingDirectory);
    EXPECT_EQ("", data.arguments);
    EXPECT_EQ("", data.description);
    EXPECT_EQ(target, data.iconPath);
    EXPECT_EQ(0, data.iconIndex);
}

INSTANTIATE_TEST_SUITE_P(Targets, CreateShortcutTest, testing::ValuesIn(kPropertyCases));

// taken.lnk is an ordinary file and folder.lnk an empty folder. Both calls must return 0 and leave
// the file's text and the empty folder untouched.
TEST(CreateShortcut, NeverReplacesWhatIsAtTheLinkPath)
{
    TempDir temp;
    WriteFileBytes(temp / "target.txt", "target");
    WriteFileBytes(temp / "taken.lnk", "someone else's file");
    ::CreateDirectoryA((temp / "folder.lnk").c_str(), nullptr);

    EXPECT_EQ(0, CClassDlg::CreateShortcut(Wide(temp / "taken.lnk").c_str(), Wide(temp / "target.txt").c_str()));
    EXPECT_EQ(0, CClassDlg::CreateShortcut(Wide(temp / "folder.lnk").c_str(), Wide(temp / "target.txt").c_str()));

    EXPECT_EQ("someone else's file", ReadFileBytes(temp / "taken.lnk"));
    EXPECT_TRUE(IsFolder(temp / "folder.lnk"));
    EXPECT_TRUE(FolderEntries(temp / "folder.lnk").empty());
}

TEST(CreateShortcut, LinkPathMustFitTheWideBuffer)
{
    TempDir temp;
    WriteFileBytes(temp / "target.txt", "target");
    std::string prefix = temp.Path() + "\\";
    struct {
        size_t length;
        int result;
    } cases[] = {{259, 1}, {260, 0}, {300, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        // Pads with 'L' so that prefix, padding and ".lnk" total exactly c.length. With a
        // 30-character prefix, 259 takes 225 padding characters.
        std::string link = prefix + std::string(c.length - prefix.size() - 4, 'L') + ".lnk";
        ASSERT_EQ(c.length, link.size());
        EXPECT_EQ(c.result, CClassDlg::CreateShortcut(Wide(link).c_str(), Wide(temp / "target.txt").c_str()));
        // A refused length must leave no file at that path.
        EXPECT_EQ(c.result == 1, PathExists(link));
    }
    // Nothing cut short was written in their place either.
    EXPECT_EQ(2u, FolderEntries(temp.Path()).size());
}

TEST(CreateShortcut, AFailedSaveReportsFailure)
{
    TempDir temp;
    WriteFileBytes(temp / "target.txt", "target");
    // The parent folder "missing" does not exist, so the save cannot succeed. The listing then
    // shows neither a stray link nor a created folder.
    EXPECT_EQ(0, CClassDlg::CreateShortcut(Wide(temp / "missing\\made.lnk").c_str(), Wide(temp / "target.txt").c_str()));
    EXPECT_EQ(std::vector<std::string>{"target.txt"}, FolderEntries(temp.Path()));
}

// A stand-in for the shell link class, registered in this apartment, that
// either gives no object or one without the persist-file interface.
class RefusingLink : public IShellLinkW {
public:
    // Hands out itself for IUnknown and IShellLinkW only. A request for IPersistFile is recorded,
    // then refused like any other interface.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override
    {
        if (iid == IID_IUnknown || iid == IID_IShellLinkW) {
            *out = this;
            return S_OK;
        }
        *out = nullptr;
        if (iid == IID_IPersistFile)
            m_bPersistAsked = true;
        return E_NOINTERFACE;
    }
    // Fixed counts: the object lives on the test's stack, so reference counting never frees it.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE GetPath(LPWSTR, int, WIN32_FIND_DATAW*, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDList(LPITEMIDLIST*) override { return E_NOTIMPL; }
    // Setters report success, so a caller can go on to ask for the persist-file interface; getters
    // report E_NOTIMPL.
    HRESULT STDMETHODCALLTYPE SetIDList(LPCITEMIDLIST) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetDescription(LPWSTR, int) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetDescription(LPCWSTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetWorkingDirectory(LPWSTR, int) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetWorkingDirectory(LPCWSTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetArguments(LPWSTR, int) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetArguments(LPCWSTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetHotkey(WORD*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetHotkey(WORD) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetShowCmd(int*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetShowCmd(int) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetIconLocation(LPWSTR, int, int*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetIconLocation(LPCWSTR, int) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetRelativePath(LPCWSTR, DWORD) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Resolve(HWND, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetPath(LPCWSTR) override { return S_OK; }

    // Set by any request for IPersistFile and never cleared, so it stays set across the test's
    // loop.
    bool m_bPersistAsked = false;
};

class RefusingFactory : public IClassFactory {
public:
    explicit RefusingFactory(RefusingLink* link) : m_pLink(link) {}
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override
    {
        if (iid == IID_IUnknown || iid == IID_IClassFactory) {
            *out = this;
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    // Counts every request. With no link object it fails as if out of memory; otherwise the link's
    // QueryInterface answers for the requested interface.
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown*, REFIID iid, void** out) override
    {
        m_nCreated++;
        if (m_pLink == nullptr) {
            *out = nullptr;
            return E_OUTOFMEMORY;
        }
        return m_pLink->QueryInterface(iid, out);
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }

    // The test expects two per registration, from its one CreateShortcut and one ResolveShortcut
    // call.
    int m_nCreated = 0;

private:
    // Not owned; null makes every creation fail.
    RefusingLink* m_pLink;
};

TEST(CreateShortcut, WithoutTheShellLinkObjectsWritesNothing)
{
    TempDir temp;
    WriteFileBytes(temp / "target.txt", "target");
    // CoRegisterClassObject needs COM entered on this thread, and the factory is registered in the
    // apartment entered here.
    ASSERT_TRUE(SUCCEEDED(::CoInitialize(nullptr)));
    RefusingLink link;
    // The first pass offers no object at all; the second offers an object without IPersistFile.
    RefusingLink* offered[] = {nullptr, &link};
    for (RefusingLink* object : offered) {
        SCOPED_TRACE(object == nullptr ? "no shell link" : "no persist-file interface");
        RefusingFactory factory(object);
        DWORD cookie = 0;
        // While registered, requests from this apartment to create CLSID_ShellLink in process
        // reach this factory.
        ASSERT_EQ(S_OK, ::CoRegisterClassObject(CLSID_ShellLink, &factory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE,
                                                &cookie));
        EXPECT_EQ(0, CClassDlg::CreateShortcut(Wide(temp / "made.lnk").c_str(), Wide(temp / "target.txt").c_str()));
        // Given the target rather than a link; with no usable link object the result must be an
        // empty string.
        EXPECT_STREQ(L"", CClassDlg::ResolveShortcut(Wide(temp / "target.txt").c_str()));
        ::CoRevokeClassObject(cookie);
        // The factory is a loop local, so it is revoked above before it leaves scope. Two requests
        // show that both calls tried to create the object.
        EXPECT_EQ(2, factory.m_nCreated);
        EXPECT_FALSE(PathExists(temp / "made.lnk"));
    }
    // Only the second pass can ask for IPersistFile, so this shows a call got that far before
    // failing.
    EXPECT_TRUE(link.m_bPersistAsked);
    ::CoUninitialize();
}

// What CoInitializeEx says afterwards tells whether the call left this
// thread's COM as it found it.
HRESULT MultithreadedStateAfter(bool enterFirst, const std::string& link, const std::string& target)
{
    // Stays E_FAIL only if the worker never reaches the final CoInitializeEx.
    HRESULT after = E_FAIL;
    // A fresh thread, so COM starts uninitialized there and the test thread's apartment is
    // untouched.
    std::thread worker([&] {
        if (enterFirst)
            ::CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        CClassDlg::CreateShortcut(Wide(link).c_str(), Wide(target).c_str());
        CClassDlg::ResolveShortcut(Wide(link).c_str());
        // S_OK means the thread had no COM left; S_FALSE means the multithreaded apartment is
        // still entered; RPC_E_CHANGED_MODE would mean a single-threaded apartment was left
        // behind.
        after = ::CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        // Both S_OK and S_FALSE add a count that needs its own CoUninitialize.
        if (SUCCEEDED(after))
            ::CoUninitialize();
        if (enterFirst)
            ::CoUninitialize();
    });
    // Joined before returning, since the lambda captures after, link and target by reference.
    worker.join();
    return after;
}

TEST(CreateShortcut, BalancesOnlyTheComStartItMade)
{
    TempDir temp;
    WriteFileBytes(temp / "target.txt", "target");
    // On a fresh thread each operation starts and stops COM itself.
    EXPECT_EQ(S_OK, MultithreadedStateAfter(false, temp / "one.lnk", temp / "target.txt"));
    // Strips the folder and its backslash from the stored path. "C:\tmp\target.txt" with the
    // 6-character folder "C:\tmp" gives "target.txt".
    EXPECT_EQ("target.txt", ReadShortcut(temp / "one.lnk").path.substr(temp.Path().size() + 1));
    // In a multithreaded apartment CoInitialize is refused; the apartment
    // must survive the call.
    EXPECT_EQ(S_FALSE, MultithreadedStateAfter(true, temp / "two.lnk", temp / "target.txt"));
}

TEST(ResolveShortcut, GivesTheStoredPathOrNothing)
{
    TempDir temp;
    WriteFileBytes(temp / "target.txt", "target");
    WriteFileBytes(temp / "gone.txt", "target");
    ASSERT_EQ(1, CClassDlg::CreateShortcut(Wide(temp / "target.lnk").c_str(), Wide(temp / "target.txt").c_str()));
    ASSERT_EQ(1, CClassDlg::CreateShortcut(Wide(temp / "gone.lnk").c_str(), Wide(temp / "gone.txt").c_str()));
    ::DeleteFileA((temp / "gone.txt").c_str());
    // A .lnk name holding plain text, which cannot load as a shortcut.
    WriteFileBytes(temp / "text.lnk", "this is no shortcut");

    // Points at Computer, which has no file-system path.
    ASSERT_TRUE(WriteShortcutToComputer(Wide(temp / "computer.lnk")));

    struct {
        const char* name;
        std::string expected;
    } cases[] = {
        {"target.lnk", temp / "target.txt"},
        {"gone.lnk", temp / "gone.txt"},  // no search for a moved target
        {"text.lnk", ""},
        {"missing.lnk", ""},
        {"computer.lnk", ""},
    };
    // EXPECT_STREQ tells null from "", so an empty expected string requires an empty result, not a
    // null pointer.
    for (const auto& c : cases)
        EXPECT_STREQ(Wide(c.expected).c_str(), CClassDlg::ResolveShortcut(Wide(temp / c.name).c_str())) << c.name;
}

}  // namespace

// Shortcut files changed byte by byte (the layout is the documented shell
// link format): the header's flags at 20, the item ID list after the
// 76-byte header, then the link-info block, the strings and the extra
// blocks up to a terminal block of four zero bytes.
class LinkBytes {
public:
    // Holds a whole shortcut file. Each With… or Advertised call edits a copy and leaves this one
    // unchanged.
    explicit LinkBytes(std::string bytes) : m_bytes(std::move(bytes)) {}

    bool HasIdList() const { return (Flags() & kHasIdList) != 0; }

    LinkBytes WithoutIdList() const
    {
        LinkBytes link = *this;
        if (HasIdList()) {
            // The list starts at offset 76 with a 2-byte size that counts the bytes after it. A
            // size of 0x14A therefore removes 2 + 330 = 332 bytes.
            link.m_bytes.erase(kHeaderSize, 2 + Word(kHeaderSize));
            // Clearing the flag stops a reader from expecting a list at offset 76.
            link.SetFlags(Flags() & ~kHasIdList);
        }
        return link;
    }

    // The link-info block's offsets point past its end.
    LinkBytes WithDamagedLinkInfo() const
    {
        LinkBytes link = *this;
        // The link-info block follows the header and the list, if any. With a 0x14A-byte list it
        // starts at 76 + 2 + 330 = 408.
        size_t info = kHeaderSize + (HasIdList() ? 2 + Word(kHeaderSize) : 0);
        // Writes 0x7FFF into the four fields at offsets 12, 16, 20 and 24 of the block.
        for (size_t field = 12; field <= 24; field += 4)
            link.SetDword(info + field, 0x7FFF);
        return link;
    }

    // As an installer writes an advertised shortcut: the installer's data
    // block, which names a product and component instead of a file.
    LinkBytes Advertised() const
    {
        LinkBytes link = *this;
        std::string block(0x314, '\0');
        block[0] = 0x14;
        block[1] = 0x03;
        block[4] = 0x06;
        block[7] = static_cast<char>(0xA0);
        const char darwin[] = "w_6K1bF[aR9A!bR]E-Z?FxZ0~fIbJ2@]s*@U$d>MyProduct";
        // Copies the text without its terminating null, starting 8 bytes into the block.
        std::copy(darwin, darwin + sizeof darwin - 1, block.begin() + 8);
        // Inserted before the last four bytes so that the terminal block stays last.
        link.m_bytes.insert(link.m_bytes.size() - 4, block);
        link.SetFlags(Flags() | kHasDarwinId);
        return link;
    }

    const std::string& Bytes() const { return m_bytes; }

private:
    static const size_t kHeaderSize = 76;
    static const unsigned kHasIdList = 0x1;
    static const unsigned kHasDarwinId = 0x1000;

    unsigned Word(size_t at) const
    {
        // Little-endian 16-bit read; the unsigned char casts stop bytes of 0x80 and above from
        // sign-extending.
        return static_cast<unsigned char>(m_bytes[at]) | static_cast<unsigned char>(m_bytes[at + 1]) << 8;
    }
    // The 32-bit flags at offset 20, read as two words, low word first.
    unsigned Flags() const { return Word(20) | Word(22) << 16; }
    void SetDword(size_t at, unsigned value)
    {
        // Little-endian, lowest byte first, so 0x7FFF is written as FF 7F 00 00.
        for (int i = 0; i < 4; ++i)
            m_bytes[at + static_cast<size_t>(i)] = static_cast<char>(value >> (8 * i));
    }
    void SetFlags(unsigned flags) { SetDword(20, flags); }

    std::string m_bytes;
};

// The target comes from the item ID list where there is one, whatever the
// stored path text says; only without a list is the path text asked.
TEST(ResolveShortcut, ReadsTheItemIdListFirst)
{
    TempDir temp;
    std::wstring folder = Wide(temp.Path());
    // Names no code page holds whole: é, the wave dash and an emoji.
    std::wstring exact = folder + L"\\caf\u00e9 \u301c \xD83D\xDE00.txt";
    WriteFileBytes(exact, "target");
    ASSERT_TRUE(WriteShortcut(folder + L"\\exact.lnk", exact));
    std::wstring plain = folder + L"\\plain.txt";
    WriteFileBytes(plain, "target");
    ASSERT_TRUE(WriteShortcut(folder + L"\\plain.lnk", plain));
    ASSERT_TRUE(WriteShortcutToComputer(folder + L"\\computer.lnk"));
    LinkBytes plainLink(ReadFileBytes(folder + L"\\plain.lnk"));
    // The variants below differ from plain.lnk only if it really has a list to remove.
    ASSERT_TRUE(plainLink.HasIdList());
    LinkBytes computerLink(ReadFileBytes(folder + L"\\computer.lnk"));
    WriteFileBytes(folder + L"\\no list.lnk", plainLink.WithoutIdList().Bytes());
    WriteFileBytes(folder + L"\\damaged info.lnk", plainLink.WithDamagedLinkInfo().Bytes());
    // The list is removed first, so WithDamagedLinkInfo finds the block at offset 76.
    WriteFileBytes(folder + L"\\no list, damaged info.lnk", plainLink.WithoutIdList().WithDamagedLinkInfo().Bytes());
    // Built from the Computer link rather than plain.lnk, whose list would name a file.
    WriteFileBytes(folder + L"\\advertised.lnk", computerLink.Advertised().Bytes());

    struct {
        const wchar_t* link;
        std::wstring expected;
    } cases[] = {
        {L"exact.lnk", exact},       // the path text may hold a best-fit spelling
        {L"plain.lnk", plain},
        {L"computer.lnk", L""},      // a virtual item: no file to sort
        {L"advertised.lnk", L""},
        {L"no list.lnk", plain},     // the path text it is then
        {L"damaged info.lnk", plain},
        {L"no list, damaged info.lnk", L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.link);
        EXPECT_STREQ(c.expected.c_str(), CClassDlg::ResolveShortcut((folder + L"\\" + c.link).c_str()));
    }
}
