#pragma once
// Drops on class window 1, shown as its button shows it, with sources under
// <temp>\src and the class folder <temp>\classes.

#include "res/resource.h"
#include "tests/windows/Support.h"

#include <map>
#include <string>
#include <vector>

// A drop's expected outcome: what lands in <class folder>\<className>.
struct PathRow {
    const char* what;
    DWORD classType;
    std::string className;
    std::string dropped;
    std::vector<std::string> placed;  // in the destination afterwards
};

class DropTest : public ShownClassTest {
protected:
    // The name as typed; the folder as the browser sets it.
    void Enter(const std::string& name, const std::string& folder)
    {
        Main().ClassWindow(1).SetFolderAndUpdate(folder.c_str());
        SetItemText(ClassWindow(1), IDC_CLASS_NAME, name);
    }
    void Enter(const std::string& name) { Enter(name, m_classFolder); }

    void Drop(const std::vector<std::string>& paths)
    {
        ::SendMessageA(ClassWindow(1), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(paths)), 0);
    }

    // Drops the row's path onto a fresh destination: what lands there is
    // the row's, nothing outside it changes, and nothing is reported.
    void ExpectDropped(const PathRow& row)
    {
        SCOPED_TRACE(row.what);
        std::string destination = m_classFolder + "\\" + row.className;
        RemoveTree(destination);
        SetSetting("ClassType", row.classType);
        Enter(row.className);
        auto before = Outside(Snapshot(m_temp.Path()), destination);
        MessageBoxWatcher watcher;

        Drop({row.dropped});

        EXPECT_TRUE(watcher.Boxes().empty());
        EXPECT_EQ(before, Outside(Snapshot(m_temp.Path()), destination));
        if (row.placed.empty())
            EXPECT_TRUE(FolderEntries(destination).empty());
        else
            EXPECT_EQ(row.placed, FolderEntries(destination));
        // Nothing else appears in the class folder.
        std::vector<std::string> classes = FolderEntries(m_classFolder);
        EXPECT_TRUE(classes.empty() || classes == std::vector<std::string>{row.className}) << classes.size();
        RemoveTree(destination);
    }

    // Folders under the sources until a file named name.txt there makes a
    // path of exactly length bytes.
    std::string PathOfLength(size_t length, const std::string& name)
    {
        std::string folder = m_sources;
        while (folder.size() + 1 + name.size() + 4 < length) {
            size_t room = length - (folder.size() + 1 + name.size() + 4) - 1;
            size_t part = room > 100 ? 100 : room;
            if (part == 0)
                break;
            folder += "\\" + std::string(part, 'd');
            ::CreateDirectoryA(folder.c_str(), nullptr);
        }
        std::string path = folder + "\\" + name + ".txt";
        path.insert(folder.size() + 1, length - path.size(), 'n');
        return path;
    }

    // Every file and folder under root, with each file's bytes.
    static std::map<std::string, std::string> Snapshot(const std::string& root)
    {
        std::map<std::string, std::string> tree;
        for (const std::string& name : FolderEntries(root)) {
            std::string path = root + "\\" + name;
            if (IsFolder(path)) {
                tree[path] = "<folder>";
                for (const auto& entry : Snapshot(path))
                    tree.insert(entry);
            } else {
                tree[path] = ReadFileBytes(path);
            }
        }
        return tree;
    }

    // The tree without the destination and everything in it.
    static std::map<std::string, std::string> Outside(std::map<std::string, std::string> tree,
                                                      const std::string& destination)
    {
        for (auto it = tree.begin(); it != tree.end();) {
            bool inside =
                it->first == destination || it->first.compare(0, destination.size() + 1, destination + "\\") == 0;
            it = inside ? tree.erase(it) : std::next(it);
        }
        return tree;
    }

    std::string m_destination = m_classFolder + "\\docs";
};
