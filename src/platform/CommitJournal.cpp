/*
 * Lets several folders take a set of new files as one commit that a later run can finish or undo
 * after a crash. The constructor resolves and sorts the folders and locks each distinct path in
 * turn. Right after each lock, recoverFolder settles any journal an earlier run left there. begin
 * writes a NUL-separated journal into each locked folder and then an id-named mark into the first
 * one; markDone removes the mark, and end removes the journals. Recovery decides by the mark
 * alone: present means every folder of that id goes back, absent means only leftover hidden names
 * are removed.
 */
#include "platform/CommitJournal.h"

#include "platform/UserText.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>
#include <random>

namespace tintlace {

namespace {

constexpr const char* JournalName = ".tintlace-journal";
constexpr const char* JournalMagic = "tintlace-journal-1";

// Atomic so that setting and telling a notice may happen on different threads; while it is null,
// tellCommitNotice drops the message.
std::atomic<CommitNotice> installedNotice = nullptr;

std::string markName(const std::string& id) {
    return ".tintlace-commit-" + id;
}

// A journal as it is stored: NUL-terminated fields (a file name holds any byte but NUL and
// "/"): the magic, the commit's id, the folder of the mark, the number of folders and their
// paths, then five fields an entry.
struct Journal {
    std::string id;
    std::string primary;
    std::vector<std::string> folders;
    std::vector<JournalEntry> entries;
};

// Every field, the last included, ends in NUL. For one folder "/a" with two entries the bytes hold
// 4 + 1 + 10 = 15 fields, and parseJournal relies on the final NUL to tell a complete journal from
// one cut short.
std::string journalBytes(const Journal& journal) {
    std::string bytes;
    const auto field = [&bytes](const std::string& text) {
        bytes += text;
        bytes += '\0';
    };
    field(JournalMagic);
    field(journal.id);
    field(journal.primary);
    field(std::to_string(journal.folders.size()));
    for (const std::string& folder : journal.folders)
        field(folder);
    for (const JournalEntry& e : journal.entries) {
        field(std::to_string(e.staged));
        field(e.existed ? "1" : "0");
        field(e.target);
        field(e.temporary);
        field(e.backup);
    }
    return bytes;
}

std::optional<Journal> parseJournal(const std::string& bytes) {
    std::vector<std::string> fields;
    std::size_t at = 0;
    // Any bytes after the last NUL make the whole journal unreadable rather than a shorter one.
    while (at < bytes.size()) {
        const std::size_t end = bytes.find('\0', at);
        if (end == std::string::npos)
            return std::nullopt; // cut short
        fields.emplace_back(bytes, at, end - at);
        at = end + 1;
    }
    if (fields.size() < 4 || fields[0] != JournalMagic)
        return std::nullopt;
    Journal journal;
    journal.id = fields[1];
    journal.primary = fields[2];
    // strtoul gives 0 for a field without digits, so a garbled count reads as no folders and must
    // still pass the grouping check below.
    const std::size_t count = std::strtoul(fields[3].c_str(), nullptr, 10);
    // The fields after the folders must split into whole groups of five: 15 fields with count 1
    // leave 10, which makes two entries, while 14 would be rejected.
    if (fields.size() < 4 + count || (fields.size() - 4 - count) % 5 != 0)
        return std::nullopt;
    journal.folders.assign(fields.begin() + 4, fields.begin() + 4 + static_cast<long>(count));
    for (std::size_t i = 4 + count; i < fields.size(); i += 5) {
        JournalEntry e;
        e.staged = static_cast<ino_t>(std::strtoull(fields[i].c_str(), nullptr, 10));
        e.existed = fields[i + 1] == "1";
        e.target = fields[i + 2];
        e.temporary = fields[i + 3];
        e.backup = fields[i + 4];
        journal.entries.push_back(std::move(e));
    }
    return journal;
}

std::optional<std::string> readAt(int folder, const char* name) {
    // O_NOFOLLOW keeps a symbolic link at the name from being followed. A read error other than
    // EINTR ends the loop, and what was read so far is returned.
    const int fd = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

// Returns 0 or an errno value. After a failed write or fsync the file is unlinked so that no
// partial journal or mark remains. With O_EXCL an existing name fails at open and is left
// untouched.
int writeAt(int folder, const std::string& name, const std::string& bytes, int flags) {
    const int fd = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0600);
    if (fd < 0)
        return errno;
    std::size_t done = 0;
    int error = 0;
    while (done < bytes.size() && error == 0) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno != EINTR)
            error = errno;
        else if (wrote > 0)
            done += static_cast<std::size_t>(wrote);
    }
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    ::close(fd);
    if (error != 0)
        ::unlinkat(folder, name.c_str(), 0);
    return error;
}

// Empty names give nullopt, so an entry without a temporary or backup name treats that name as
// absent. Links are not followed, so the inode is that of the name itself.
std::optional<ino_t> inodeAt(int folder, const std::string& name) {
    struct stat info {};
    if (name.empty() || ::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return info.st_ino;
}

// Puts the file of `e` back as it was before the commit, whichever step the commit reached.
void rollBackEntry(int folder, const JournalEntry& e) {
    // The inodes under the three names tell how far the commit got; an absent name compares
    // unequal to `staged`. When the new file stands at the target, the old one returns from the
    // backup, or from the temporary name after a swap; with no old file, the target is removed.
    const auto target = inodeAt(folder, e.target);
    const auto temporary = inodeAt(folder, e.temporary);
    const auto backup = inodeAt(folder, e.backup);
    const char* name = e.target.c_str();
    if (target == e.staged) {
        if (backup)
            ::renameat(folder, e.backup.c_str(), folder, name);
        else if (temporary && *temporary != e.staged) // swapped: the old file has its name
            ::renameat(folder, e.temporary.c_str(), folder, name);
        else if (!e.existed)
            ::unlinkat(folder, name, 0);
    } else if (backup && !target) { // moved aside, the new file not yet in
        ::renameat(folder, e.backup.c_str(), folder, name);
    } else if (backup && target == backup) { // a second name of the old file
        ::unlinkat(folder, e.backup.c_str(), 0);
    }
    // Whatever happened above, the new file no longer stays under its temporary name.
    if (inodeAt(folder, e.temporary) == e.staged)
        ::unlinkat(folder, e.temporary.c_str(), 0);
}

// Removes what the commit of `e` kept of the old file once the new one stands in place.
void rollForwardEntry(int folder, const JournalEntry& e) {
    const auto target = inodeAt(folder, e.target);
    // A hidden name that is another name of the file now at the target is left as it is.
    for (const std::string& hidden : {e.temporary, e.backup})
        if (const auto inode = inodeAt(folder, hidden); inode && inode != target)
            ::unlinkat(folder, hidden.c_str(), 0);
}

int openFolder(const std::string& path) {
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Locks the open folder `fd` against other runs; false when the file system has no locks or,
// without `wait`, another run holds it.
bool lockFolder(int fd, bool wait) {
    int result;
    do {
        result = ::flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB));
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

// 16 lowercase hex digits from a per-thread generator seeded once. The id names the mark and tells
// this commit's journals apart from any other's.
std::string newId() {
    static const char digits[] = "0123456789abcdef";
    static thread_local std::mt19937 random(std::random_device{}());
    std::string id;
    for (int i = 0; i < 16; ++i)
        id += digits[random() % 16];
    return id;
}

} // namespace

void setCommitNotice(CommitNotice notice) {
    installedNotice = notice;
}

void tellCommitNotice(const std::string& message) {
    if (const CommitNotice notice = installedNotice)
        notice(message);
}

namespace {

// Finishes the commit whose journal `folder` (open and locked) holds, if any. `held` gives the
// descriptors of the folders this run holds already.
void recoverFolder(int folder, const std::string& path,
                   const std::vector<std::pair<std::string, int>>& held) {
    const std::optional<std::string> bytes = readAt(folder, JournalName);
    if (!bytes)
        return;
    const std::optional<Journal> journal = parseJournal(*bytes);
    // Text that is neither empty nor a prefix of a journal is left in place and reported nowhere.
    if (!journal) {
        // Cut short while it was written: no file had been put in place yet.
        if (bytes->empty() || bytes->starts_with(JournalMagic) ||
            std::string_view(JournalMagic).starts_with(*bytes)) {
            ::unlinkat(folder, JournalName, 0);
            tellCommitNotice(userText(
                TINTLACE_TEXT("CommitJournal", "%1 で中断された書き込みを元に戻しました"), {path}));
        }
        return;
    }
    // If the primary folder cannot be opened, the journal stays for a later run.
    const int primary = openFolder(journal->primary);
    if (primary < 0) // nowhere to learn whether the commit was done
        return;
    const bool done = !inodeAt(primary, markName(journal->id));

    // Only this folder goes forward here; each other folder is rolled forward by whichever run
    // next locks it. The fsync makes the removals last.
    if (done) {
        for (const JournalEntry& e : journal->entries)
            rollForwardEntry(folder, e);
        ::unlinkat(folder, JournalName, 0);
        ::fsync(folder);
        ::close(primary);
        tellCommitNotice(userText(
            TINTLACE_TEXT("CommitJournal", "%1 で中断された書き込みを最後まで済ませました"),
            {path}));
        return;
    }
    // Not done: every folder of it goes back, as far as this run can lock them now; the mark
    // stays for the others.
    bool left = false;
    // This folder and those already held are used as they are. Any other folder is locked without
    // waiting, since the constructor takes locks only in path order; a folder that cannot be had
    // sets `left`.
    for (const std::string& other : journal->folders) {
        int fd = other == path ? folder : -1;
        bool own = false;
        for (const auto& [heldPath, heldFd] : held)
            if (heldPath == other)
                fd = heldFd;
        if (fd < 0) {
            fd = openFolder(other);
            own = fd >= 0;
            if (own && !lockFolder(fd, false)) {
                ::close(fd);
                fd = -1;
            }
        }
        if (fd < 0) {
            left = true;
            continue;
        }
        const std::optional<std::string> there = readAt(fd, JournalName);
        const std::optional<Journal> theirs = there ? parseJournal(*there) : std::nullopt;
        // Only a journal with this commit's id is undone, its entries in reverse order of the
        // commit.
        if (theirs && theirs->id == journal->id) {
            for (auto e = theirs->entries.rbegin(); e != theirs->entries.rend(); ++e)
                rollBackEntry(fd, *e);
            ::unlinkat(fd, JournalName, 0);
            ::fsync(fd);
        }
        if (own)
            ::close(fd);
    }
    // The mark goes only when every folder was reached; otherwise it stays, so a later run still
    // rolls the remaining folders back.
    if (!left) {
        ::unlinkat(primary, markName(journal->id).c_str(), 0);
        ::fsync(primary);
    }
    ::close(primary);
    tellCommitNotice(userText(
        TINTLACE_TEXT("CommitJournal", "%1 で中断された書き込みを元に戻しました"), {path}));
}

} // namespace

CommitFolders::CommitFolders(const std::vector<std::string>& folders) {
    for (const std::string& given : folders) {
        Folder folder;
        folder.given = given;
        char resolved[PATH_MAX];
        // realpath makes two names of one folder compare equal; a folder it cannot resolve keeps
        // the given name.
        folder.path = ::realpath(given.c_str(), resolved) ? std::string(resolved) : given;
        m_folders.push_back(std::move(folder));
    }
    std::sort(m_folders.begin(), m_folders.end(),
              [](const Folder& a, const Folder& b) { return a.path < b.path; });
    std::vector<std::pair<std::string, int>> held;
    for (Folder& folder : m_folders) {
        // Two names of one folder share its lock: a second lock of it would wait for the first.
        const auto same = std::find_if(held.begin(), held.end(),
                                       [&](const auto& h) { return h.first == folder.path; });
        // A second name of a locked folder keeps fd -1, and begin gives its entries to the Folder
        // that holds the lock.
        if (same != held.end())
            continue;
        folder.fd = openFolder(folder.path);
        if (folder.fd < 0)
            continue;
        if (!lockFolder(folder.fd, true)) {
            ::close(folder.fd);
            folder.fd = -1;
            continue;
        }
        held.emplace_back(folder.path, folder.fd);
        // Recovery runs while this folder is locked, and `held` now includes it.
        recoverFolder(folder.fd, folder.path, held);
    }
}

CommitFolders::~CommitFolders() {
    for (const Folder& folder : m_folders)
        if (folder.fd >= 0)
            ::close(folder.fd);
}

// Entries are keyed by the given names. Each locked folder gathers the entries of every name with
// its path, so entries of folders left unlocked get no journal.
int CommitFolders::begin(const std::map<std::string, std::vector<JournalEntry>>& entries) {
    m_id = newId();
    Journal journal;
    journal.id = m_id;
    // The entries of each locked folder, under whichever name the targets give it.
    std::vector<std::pair<Folder*, std::vector<JournalEntry>>> kept;
    for (Folder& folder : m_folders) {
        if (folder.fd < 0)
            continue;
        std::vector<JournalEntry> its;
        for (const Folder& name : m_folders)
            if (const auto found = entries.find(name.given);
                name.path == folder.path && found != entries.end())
                its.insert(its.end(), found->second.begin(), found->second.end());
        if (its.empty())
            continue;
        kept.emplace_back(&folder, std::move(its));
        journal.folders.push_back(folder.path);
    }
    if (kept.empty())
        return 0;
    // The kept folder with the smallest path holds the mark.
    m_primary = kept.front().first->path;
    journal.primary = m_primary;
    for (auto& [folder, its] : kept) {
        journal.entries = std::move(its);
        // Each journal carries the whole folder list and the primary, but only that folder's
        // entries. All journals are written before the mark, and any failure undoes what was
        // written through end.
        if (const int error = writeAt(folder->fd, JournalName, journalBytes(journal), O_TRUNC)) {
            end();
            return error;
        }
        folder->journal = true;
    }
    if (const int error = writeAt(kept.front().first->fd, markName(m_id), m_id, O_EXCL)) {
        end();
        return error;
    }
    m_marked = true;
    for (const auto& [folder, its] : kept)
        if (::fsync(folder->fd) != 0 && errno != EINVAL) {
            const int error = errno;
            end();
            return error;
        }
    return 0;
}

int CommitFolders::markDone() {
    if (!m_marked)
        return 0;
    for (const Folder& folder : m_folders) {
        if (folder.path != m_primary || folder.fd < 0)
            continue;
        // Cleared before the unlink, so end does not try to remove the mark again even when this
        // call fails.
        m_marked = false;
        if (::unlinkat(folder.fd, markName(m_id).c_str(), 0) != 0)
            return errno;
        if (::fsync(folder.fd) != 0 && errno != EINVAL)
            return errno;
    }
    return 0;
}

// After a failed begin, this removes whatever it wrote; after markDone, only the journals remain.
// Unlink errors are ignored.
void CommitFolders::end() {
    for (Folder& folder : m_folders) {
        if (folder.journal)
            ::unlinkat(folder.fd, JournalName, 0);
        folder.journal = false;
    }
    if (m_marked)
        for (const Folder& folder : m_folders)
            if (folder.path == m_primary && folder.fd >= 0)
                ::unlinkat(folder.fd, markName(m_id).c_str(), 0);
    m_marked = false;
}

} // namespace tintlace
