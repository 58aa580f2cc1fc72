#pragma once
// What a commit of staged files (FileSink.h) keeps beside its targets while it puts them in
// place, so that a run that could not clean up (SIGKILL, a power cut) is finished by the next
// run that writes into the same folder.
//
// Every folder of a commit is locked (flock on the folder itself) from before its first file is
// put in place until the commit is done: a second run over the same folder waits, so two runs
// never mix their files. While the files are put in place, each folder holds a hidden journal,
// ".tintlace-journal", naming each target and the hidden names the commit may give the new
// file and the old one, and the first folder holds a mark of the commit as not yet done. The
// mark goes once every file stands in place and the folders are flushed: that is the moment
// the commit is done. A run that finds a journal later, the folder locked by nobody, rolls that
// commit back while the mark stands (in every folder of it that it can lock) and forward
// (removes the old files) once it is gone.
#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

namespace tintlace {

// One file of a commit, by its names inside its folder.
struct JournalEntry {
    ino_t staged = 0;      // the new file
    bool existed = false;  // a file stood at the target when the commit began
    std::string target;    // the name the new file takes
    std::string temporary; // a hidden name the new file may have before it takes its place
    std::string backup;    // a hidden name the old file may have until the commit is done
};

// Receives the one-line notices of the commits: an interrupted one finished, a hidden file
// that could not be removed. None is installed at first (nothing is said).
using CommitNotice = void (*)(const std::string& message);
void setCommitNotice(CommitNotice notice);
void tellCommitNotice(const std::string& message);

// The folders of one commit, locked in the order of their paths (so that two runs over several
// folders cannot wait for each other) and each cleared of an interrupted commit on the way.
// A folder that cannot be opened, or a file system without locks, goes unlocked and without
// journal.
class CommitFolders {
public:
    // `folders` as the targets name them; waits for other runs that hold one of them.
    explicit CommitFolders(const std::vector<std::string>& folders);
    ~CommitFolders();
    CommitFolders(const CommitFolders&) = delete;
    CommitFolders& operator=(const CommitFolders&) = delete;

    // Writes the journals of the folders (keyed as given to the constructor) and the mark, and
    // flushes them; returns 0, or the reason it could not, with nothing left behind.
    int begin(const std::map<std::string, std::vector<JournalEntry>>& entries);
    // The commit is done: removes the mark and flushes its folder. Returns 0 or the reason.
    int markDone();
    // Removes the journals (and the mark, if still there).
    void end();

private:
    struct Folder {
        std::string given; // as the targets name it
        std::string path;  // absolute, links resolved
        int fd = -1;       // open and locked; -1: neither
        bool journal = false;
    };
    std::vector<Folder> m_folders;
    std::string m_id;
    std::string m_primary; // the folder that holds the mark
    bool m_marked = false;
};

} // namespace tintlace
