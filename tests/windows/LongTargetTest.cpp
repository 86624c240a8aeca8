// A copy, and a move across volumes, reach every target the direct copy
// reached: up to 259 units and any name the file system takes, wherever
// their staging folder lands. Wine takes plain paths past the limits
// Windows sets, so the calls check every path they are handed: within the
// limits, or in the extended-length form.

#include "classify/Placement.h"
#include "tests/windows/Support.h"

#include "framework/ExactText.h"

namespace {

const int kPathLimit = 259;         // MAX_PATH and its zero
const int kFolderPathLimit = 247;   // CreateDirectoryW leaves room for an 8.3 name
const int kNameLimit = 255;         // units on NTFS; bytes of UTF-8 on Linux under Wine

bool Extended(const CStringW& path)
{
    return path.GetLength() >= 4 && path.Left(4) == L"\\\\?\\";
}

// Every name of the path within both file systems' limits.
bool NamesFit(const CStringW& path)
{
    const wchar_t* start = path.GetString();
    for (const wchar_t* end = start;; ++end) {
        if (*end != L'\\' && *end != L'\0')
            continue;
        CStringW name(start, static_cast<int>(end - start));
        int bytes = ::WideCharToMultiByte(CP_UTF8, 0, name, name.GetLength(), nullptr, 0, nullptr, nullptr);
        if (name.GetLength() > kNameLimit || bytes > kNameLimit)
            return false;
        if (*end == L'\0')
            return true;
        start = end + 1;
    }
}

class LimitCheckingCalls : public FileCalls {
public:
    bool FindEntry(const CStringW& path, FoundEntry* entry) override
    {
        return Check(path) && FileCalls::FindEntry(path, entry);
    }
    bool Exists(const CStringW& path) override { return Check(path) && FileCalls::Exists(path); }
    bool MakeFolder(const CStringW& path) override
    {
        return Check(path, kFolderPathLimit) && FileCalls::MakeFolder(path);
    }
    bool RemoveFolder(const CStringW& path) override { return Check(path) && FileCalls::RemoveFolder(path); }
    bool SetAttributes(const CStringW& path, DWORD attributes) override
    {
        return Check(path) && FileCalls::SetAttributes(path, attributes);
    }
    bool SizeOf(const CStringW& path, ULONGLONG* size) override { return Check(path) && FileCalls::SizeOf(path, size); }
    void ListFolder(const CStringW& folder, NameVisitor& visitor) override
    {
        if (Check(folder + L"\\*"))
            FileCalls::ListFolder(folder, visitor);
    }
    bool CopyData(const CStringW& source, const CStringW& copy, PlacementProgress& progress) override
    {
        return Check(source) && Check(copy) && FileCalls::CopyData(source, copy, progress);
    }
    bool Flush(const CStringW& path) override { return Check(path) && FileCalls::Flush(path); }
    bool Rename(const CStringW& from, const CStringW& to) override
    {
        return Check(from) && Check(to) && FileCalls::Rename(from, to);
    }
    bool Move(const CStringW& from, const CStringW& to) override
    {
        return Check(from) && Check(to) && FileCalls::Move(from, to);
    }
    bool Delete(const CStringW& path) override { return Check(path) && FileCalls::Delete(path); }

    std::vector<std::wstring> m_overLimits;

private:
    bool Check(const CStringW& path, int limit = kPathLimit)
    {
        if ((path.GetLength() > limit && !Extended(path)) || !NamesFit(path))
            m_overLimits.push_back(path.GetString());
        return true;
    }
};

class LongTargetTest : public SortingTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        SortingTest::SetUp();
        m_bCrossVolumeMove = GetParam();
        SetSetting("ClassType", m_bCrossVolumeMove ? 2 : 1);
        m_sourceFolder = m_bCrossVolumeMove ? MakeOtherVolumeFolder(L"fenlow-long") : Wide(m_sources);
        ASSERT_FALSE(m_sourceFolder.empty()) << "no folder on another volume (Z:\\dev\\shm)";
    }

    void TearDown() override
    {
        if (m_bCrossVolumeMove && !m_sourceFolder.empty())
            RemoveTree(m_sourceFolder);
        SortingTest::TearDown();
    }

    // A class folder deep enough that it, a backslash and "docs" make a
    // destination folder of length units.
    std::string ClassFolderFor(size_t length)
    {
        std::string folder = m_classFolder;
        while (folder.size() + 5 < length) {
            size_t part = std::min<size_t>(100, length - 5 - folder.size() - 1);
            folder += "\\" + std::string(part, 'd');
            EXPECT_TRUE(::CreateDirectoryA(folder.c_str(), nullptr)) << folder.size();
        }
        EXPECT_EQ(length, folder.size() + 5);
        return folder;
    }

    // Places the file through calls that check every path; true when it
    // landed whole and nothing over the limits was handed to the system.
    void ExpectPlaced(const std::wstring& name, const std::string& classFolder)
    {
        std::wstring source = m_sourceFolder + L"\\" + name;
        std::string content = "content of " + std::to_string(name.size());
        WriteFileBytes(source, content);
        std::wstring destination = Wide(classFolder) + L"\\docs";
        LimitCheckingCalls calls;
        {
            PlacementProgress progress;
            PlacementRun run(calls, progress);
            EXPECT_EQ(1, CClassDlg::Classify(source.c_str(), "docs", classFolder.c_str(), run));
        }
        EXPECT_EQ(content, ReadFileBytes(destination + L"\\" + name));
        EXPECT_EQ(std::vector<std::wstring>{name}, FolderEntries(destination));
        EXPECT_EQ(m_bCrossVolumeMove, !PathExists(source));
        for (const std::wstring& path : calls.m_overLimits)
            ADD_FAILURE() << "handed to the system past the limits: " << path.size() << " units";
        RemoveTree(destination);
        ::DeleteFileW(source.c_str());
    }

    bool m_bCrossVolumeMove = false;
    std::wstring m_sourceFolder;
};

TEST_P(LongTargetTest, TargetsUpTo259UnitsArePlaced)
{
    std::string classFolder = ClassFolderFor(240);
    for (size_t target = 250; target <= 259; ++target) {
        SCOPED_TRACE(target);
        ExpectPlaced(std::wstring(target - 240 - 1 - 4, L'a') + L".txt", classFolder);
    }
}

// 244 bytes of UTF-8, which Linux counts, in 84 units.
TEST_P(LongTargetTest, ANameOf80JapaneseCharactersIsPlaced)
{
    ExpectPlaced(std::wstring(80, L'\u3042') + L".txt", m_classFolder);
}

INSTANTIATE_TEST_SUITE_P(Ways, LongTargetTest, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return info.param ? "MoveAcrossVolumes" : "Copy";
});

}  // namespace
