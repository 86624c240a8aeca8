// A copy, and a move across volumes, cut short at each step: by the end of
// the process (the calls stop there), a read error, another program taking
// the real name, a source that cannot be deleted. Afterwards the real name
// holds nothing or a whole copy, the source is whole, and a second drop
// completes the placement and leaves nothing else behind.

#include "classify/Placement.h"
#include "tests/windows/Support.h"

#include <algorithm>

namespace {

// Thrown where the process would have ended: nothing after it runs.
struct ProcessEnded {};

enum class Cut { None, BeforeData, MidData, AfterData, RealNameAppears, ReadError, SourceUndeletable };

class CuttingCalls : public FileCalls {
public:
    explicit CuttingCalls(Cut cut) : m_cut(cut) {}

    bool CopyData(const CStringW& source, const CStringW& copy, PlacementProgress& progress) override
    {
        m_calls.push_back("copy");
        std::string bytes = ReadFileBytes(std::wstring(source.GetString()));
        switch (m_cut) {
        case Cut::BeforeData:
            WriteFileBytes(std::wstring(copy.GetString()), "");
            throw ProcessEnded();
        case Cut::MidData:
            WriteFileBytes(std::wstring(copy.GetString()), bytes.substr(0, bytes.size() / 2));
            throw ProcessEnded();
        case Cut::ReadError:
            // As Wine's CopyFileW reports a copy that stopped at a read error.
            WriteFileBytes(std::wstring(copy.GetString()), bytes.substr(0, bytes.size() / 2));
            return true;
        default:
            if (!FileCalls::CopyData(source, copy, progress))
                return false;
            if (m_cut == Cut::AfterData)
                throw ProcessEnded();
            return true;
        }
    }

    bool Flush(const CStringW& path) override
    {
        m_calls.push_back("flush");
        return FileCalls::Flush(path);
    }

    bool Rename(const CStringW& from, const CStringW& to) override
    {
        m_calls.push_back("rename");
        if (m_cut == Cut::RealNameAppears)
            WriteFileBytes(std::wstring(to.GetString()), "another program's");
        return FileCalls::Rename(from, to);
    }

    bool Delete(const CStringW& path) override
    {
        m_calls.push_back("delete");
        return !(m_cut == Cut::SourceUndeletable && m_undeletable == path.GetString()) && FileCalls::Delete(path);
    }

    std::vector<std::string> m_calls;
    std::wstring m_undeletable;

private:
    Cut m_cut;
};

struct CutCase {
    const char* what;
    Cut cut;
    bool crossVolumeMove;
    bool realNameTaken;  // another program's file stands there afterwards
};

void PrintTo(const CutCase& c, std::ostream* os) { *os << c.what; }

// On a tmpfs folder (Z:\dev\shm), another volume than the prefix's C:.
class CutShortCopyTest : public SortingTest, public testing::WithParamInterface<CutCase> {
protected:
    void SetUp() override
    {
        SortingTest::SetUp();
        if (GetParam().crossVolumeMove) {
            m_sourceFolder = MakeOtherVolumeFolder(L"fenlow");
            ASSERT_FALSE(m_sourceFolder.empty()) << "no folder on another volume (Z:\\dev\\shm)";
        } else {
            m_sourceFolder = Wide(m_sources);
        }
    }

    void TearDown() override
    {
        if (GetParam().crossVolumeMove && !m_sourceFolder.empty())
            RemoveTree(m_sourceFolder);
        SortingTest::TearDown();
    }

    int Place(const std::wstring& source)
    {
        return CClassDlg::Classify(source.c_str(), "docs", m_classFolder.c_str());
    }

    // The placement a drop makes, through calls that cut it short.
    bool PlaceThrough(FileCalls& calls, const std::wstring& source, const std::wstring& target)
    {
        CClassDlg::EnsureFolder(m_destination.c_str(), TRUE);
        PlacementProgress progress;
        PlacementRun run(calls, progress);
        FoundEntry entry;
        EXPECT_TRUE(FindEntry(source.c_str(), &entry));
        return GetParam().crossVolumeMove ? MoveEntry(run, source.c_str(), entry, target.c_str())
                                          : CopyNewFile(run, source.c_str(), entry, target.c_str());
    }

    std::wstring m_sourceFolder;
    std::wstring m_destination = Wide(m_classFolder) + L"\\docs";
};

std::string Bytes(size_t size)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>('a' + i % 26);
    return bytes;
}

TEST_P(CutShortCopyTest, LeavesNoPartUnderTheRealNameAndASecondDropCompletes)
{
    const CutCase& c = GetParam();
    SetSetting("ClassType", c.crossVolumeMove ? 2 : 1);
    std::wstring source = m_sourceFolder + L"\\movie \u00e9.bin";
    std::string content = Bytes(64 * 1024);
    WriteFileBytes(source, content);
    std::wstring real = m_destination + L"\\movie \u00e9.bin";

    {
        CuttingCalls calls(c.cut);
        calls.m_undeletable = source;
        try {
            EXPECT_FALSE(PlaceThrough(calls, source, real));
        } catch (const ProcessEnded&) {
        }
    }

    EXPECT_EQ(content, ReadFileBytes(source));
    if (c.realNameTaken) {
        EXPECT_EQ("another program's", ReadFileBytes(real));
        EXPECT_EQ(std::vector<std::wstring>{L"movie \u00e9.bin"}, FolderEntries(m_destination));
        return;
    }
    EXPECT_FALSE(PathExists(real));

    EXPECT_EQ(1, Place(source));
    EXPECT_EQ(std::vector<std::wstring>{L"movie \u00e9.bin"}, FolderEntries(m_destination));
    EXPECT_EQ(content, ReadFileBytes(real));
    EXPECT_EQ(!c.crossVolumeMove, PathExists(source));
}

const CutCase kCuts[] = {
    {"CopyEndedBeforeTheData", Cut::BeforeData, false, false},
    {"CopyEndedInTheMiddle", Cut::MidData, false, false},
    {"CopyEndedBeforeTheRename", Cut::AfterData, false, false},
    {"CopyMeetsTheRealNameAtTheRename", Cut::RealNameAppears, false, true},
    {"CopyStoppedByAReadError", Cut::ReadError, false, false},
    {"MoveEndedBeforeTheData", Cut::BeforeData, true, false},
    {"MoveEndedInTheMiddle", Cut::MidData, true, false},
    {"MoveEndedBeforeTheRename", Cut::AfterData, true, false},
    {"MoveMeetsTheRealNameAtTheRename", Cut::RealNameAppears, true, true},
    {"MoveStoppedByAReadError", Cut::ReadError, true, false},
    {"MoveWithASourceThatCannotBeDeleted", Cut::SourceUndeletable, true, false},
};

INSTANTIATE_TEST_SUITE_P(Steps, CutShortCopyTest, testing::ValuesIn(kCuts),
                         [](const testing::TestParamInfo<CutCase>& info) { return info.param.what; });

// Where copies are written before they take their real names.
std::wstring StagingOf(const std::wstring& destination)
{
    return destination + L"\\.fenlow-incomplete";
}

bool Copy(FileCalls& calls, const std::wstring& source, const std::wstring& target)
{
    PlacementProgress progress;
    PlacementRun run(calls, progress);
    FoundEntry entry;
    EXPECT_TRUE(FindEntry(source.c_str(), &entry));
    return CopyNewFile(run, source.c_str(), entry, target.c_str());
}

// CopyFile gives the copy the source's read-only attribute; a leftover of
// it still goes on the next drop.
TEST_F(SortingTest, AReadOnlyLeftoverGoesOnTheNextCopy)
{
    SetSetting("ClassType", 1);
    std::wstring source = Wide(m_sources) + L"\\kept.txt";
    WriteFileBytes(source, "kept");
    ::SetFileAttributesW(source.c_str(), FILE_ATTRIBUTE_READONLY);
    std::wstring destination = Wide(m_classFolder) + L"\\docs";
    CClassDlg::EnsureFolder(destination.c_str(), TRUE);
    CuttingCalls calls(Cut::AfterData);
    EXPECT_THROW(Copy(calls, source, destination + L"\\kept.txt"), ProcessEnded);
    EXPECT_EQ(std::vector<std::wstring>{L".fenlow-incomplete"}, FolderEntries(destination));
    EXPECT_EQ(1u, FolderEntries(StagingOf(destination)).size());

    EXPECT_EQ(1, CClassDlg::Classify(source.c_str(), "docs", m_classFolder.c_str()));
    EXPECT_EQ(std::vector<std::wstring>{L"kept.txt"}, FolderEntries(destination));
    ::SetFileAttributesW(source.c_str(), FILE_ATTRIBUTE_NORMAL);
    ::SetFileAttributesW((destination + L"\\kept.txt").c_str(), FILE_ATTRIBUTE_NORMAL);
}

// The calls a copy makes, by size and by what stands at its real name: from
// 64 MB on a copy reaches the disk before it takes the real name, and a
// file already there is looked for first, so a file sorted before costs no
// copy; a smaller one goes without either, and the rename refuses the name
// that is taken. A file already there is never replaced.
TEST_F(SortingTest, ACopysCallsBySizeAndByWhatIsInPlace)
{
    std::wstring destination = Wide(m_classFolder) + L"\\docs";
    CClassDlg::EnsureFolder(destination.c_str(), TRUE);
    struct {
        const wchar_t* name;
        size_t size;
        bool sortedBefore;
        std::vector<std::string> calls;
    } cases[] = {
        {L"small.bin", 1024, false, {"copy", "rename"}},
        {L"20 MB.bin", 20 * 1024 * 1024, false, {"copy", "rename"}},
        {L"64 MB.bin", 64 * 1024 * 1024, false, {"copy", "flush", "rename"}},
        {L"small.bin", 1024, true, {"copy", "rename", "delete"}},
        {L"64 MB.bin", 64 * 1024 * 1024, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << (c.sortedBefore ? " sorted before" : ""));
        std::wstring source = Wide(m_sources) + L"\\" + c.name;
        WriteFileBytes(source, Bytes(c.size));
        std::wstring target = destination + L"\\" + c.name;
        if (c.sortedBefore)
            WriteFileBytes(target, "sorted before");
        CuttingCalls recording(Cut::None);
        EXPECT_EQ(!c.sortedBefore, Copy(recording, source, target));
        EXPECT_EQ(c.calls, recording.m_calls);
        EXPECT_EQ(c.sortedBefore ? "sorted before" : Bytes(c.size), ReadFileBytes(target));
        EXPECT_EQ(std::vector<std::wstring>{c.name}, FolderEntries(destination));
        ::DeleteFileW(source.c_str());
        ::DeleteFileW(target.c_str());
    }
}

// What copies cut short left in the staging folder goes with the next copy
// into that destination folder where no running Fenlow can still be writing
// it; a copy that may still run, and any name not in Fenlow's pattern, stay.
TEST_F(SortingTest, OnlyLeftoversOfCopiesThatCannotBeRunningGo)
{
    SetSetting("ClassType", 1);
    std::wstring destination = Wide(m_classFolder) + L"\\docs";
    CClassDlg::EnsureFolder(destination.c_str(), TRUE);
    std::wstring staging = StagingOf(destination);
    ASSERT_TRUE(::CreateDirectoryW(staging.c_str(), nullptr));
    FILETIME created, exited, kernel, user;
    ASSERT_TRUE(::GetProcessTimes(::GetCurrentProcess(), &created, &exited, &kernel, &user));
    CopyOwner self = {::GetCurrentProcessId(),
                      static_cast<unsigned long long>(created.dwHighDateTime) << 32 | created.dwLowDateTime,
                      ::GetCurrentThreadId()};
    struct {
        const char* what;
        CopyOwner owner;
        bool stays;
    } leftovers[] = {
        {"this thread's own, cut short", self, false},
        {"another thread's of this process", {self.nProcessId, self.nProcessStart, self.nThreadId + 4}, true},
        {"a process whose id is free", {0xFFFFFFF0, self.nProcessStart, 1}, false},
        {"the process that had this id before", {self.nProcessId, self.nProcessStart - 1, 1}, false},
    };
    std::vector<std::wstring> staying = {L"notes.txt"};
    WriteFileBytes(staging + L"\\notes.txt", "not Fenlow's");
    for (const auto& leftover : leftovers) {
        std::wstring name = StagedNameOf(leftover.owner).GetString();
        WriteFileBytes(staging + L"\\" + name, leftover.what);
        ::SetFileAttributesW((staging + L"\\" + name).c_str(), FILE_ATTRIBUTE_READONLY);
        if (leftover.stays)
            staying.push_back(name);
    }
    std::sort(staying.begin(), staying.end());
    WriteFileBytes(Wide(m_sources) + L"\\a.txt", "a");

    EXPECT_EQ(1, CClassDlg::Classify((Wide(m_sources) + L"\\a.txt").c_str(), "docs", m_classFolder.c_str()));
    EXPECT_EQ(staying, FolderEntries(staging));
    EXPECT_EQ((std::vector<std::wstring>{L".fenlow-incomplete", L"a.txt"}), FolderEntries(destination));
    for (const std::wstring& name : staying)
        ::SetFileAttributesW((staging + L"\\" + name).c_str(), FILE_ATTRIBUTE_NORMAL);
}

// Another Fenlow done with the staging folder removes it when it is empty,
// which it is between two copies of this one: the next copy makes it again.
class FolderTakenAway : public FileCalls {
public:
    bool CopyData(const CStringW& source, const CStringW& copy, PlacementProgress& progress) override
    {
        if (++m_nCopies == 2) {
            CStringW folder = copy.Left(copy.ReverseFind(L'\\'));
            EXPECT_TRUE(::RemoveDirectoryW(folder));
        }
        return FileCalls::CopyData(source, copy, progress);
    }
    int m_nCopies = 0;
};

TEST_F(SortingTest, AStagingFolderRemovedBetweenTwoCopiesIsMadeAgain)
{
    SetSetting("ClassType", 1);
    WriteFileBytes(m_sources + "\\a.txt", "a");
    WriteFileBytes(m_sources + "\\b.txt", "b");
    FolderTakenAway calls;
    PlacementProgress progress;
    {
        PlacementRun run(calls, progress);
        for (const char* name : {"a.txt", "b.txt"})
            EXPECT_EQ(1, CClassDlg::Classify(Wide(m_sources + "\\" + name).c_str(), "docs", m_classFolder.c_str(),
                                             run));
    }
    EXPECT_EQ(3, calls.m_nCopies);
    EXPECT_EQ((std::vector<std::string>{"a.txt", "b.txt"}), FolderEntries(m_classFolder + "\\docs"));
}

}  // namespace
