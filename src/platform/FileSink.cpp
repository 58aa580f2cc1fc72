#include "platform/FileSink.h"

#include "platform/CommitJournal.h"
#include "platform/UserError.h"
#include "platform/UserText.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <thread>

namespace tintlace {

FileSink::FileSink(const std::string& utf8Path) : m_path(utf8Path) {
    do {
        m_fd = ::open(utf8Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    } while (m_fd < 0 && errno == EINTR);
    if (m_fd < 0)
        throw cannotCreateFileError(utf8Path, errno);
}

FileSink::FileSink(Adopt, int fd, std::string path) : m_fd(fd), m_path(std::move(path)) {}

FileSink::~FileSink() {
    if (m_fd >= 0)
        ::close(m_fd);
}

void FileSink::write(const void* data, std::size_t count) {
    if (m_fd < 0)
        throw cannotWriteError(m_path, EBADF);
    const auto* bytes = static_cast<const char*>(data);
    while (count > 0) {
        const ssize_t done = ::write(m_fd, bytes, count);
        if (done < 0) {
            if (errno == EINTR)
                continue;
            throw cannotWriteError(m_path, errno);
        }
        bytes += done;
        count -= static_cast<std::size_t>(done);
    }
}

void FileSink::close() {
    if (m_fd < 0)
        return;
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0)
        throw cannotWriteError(m_path, errno);
}

int FileSink::release() {
    const int fd = m_fd;
    m_fd = -1;
    return fd;
}

// One staged file, from its writing to its place.
struct StagedFiles::Staged {
    std::string target;    // as the caller named it, for messages
    std::string path;      // the file it becomes: the target with its links followed
    int fd = -1;           // the anonymous file, until it has a name; then -1
    std::string temporary; // its hidden name, when it has one and is not in place
    std::string backup;    // once in place: the hidden name of the file it replaced, if any
    bool placed = false;   // stands at `path`
    ino_t inode = 0;       // of the new file
    // The hidden names chosen at commit, in the journal: the one the new file takes when it
    // must have one before it takes its place, and the one the old file then moves to.
    std::string plannedTemporary, plannedBackup;
};

namespace {

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Tries `attempt` on new hidden names beside `path` until it does not fail with EEXIST; returns
// the name it succeeded with and 0, or the last errno. The name is hidden (folder listings
// never show a half-made file) and short, so that a target whose name is near the file
// system's length limit can still be replaced.
template <typename Attempt>
int withHiddenName(const std::string& path, std::string& name, Attempt attempt) {
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    // Seeded once per thread: opening the random device costs more than drawing a name.
    static thread_local std::mt19937 random(std::random_device{}());
    const std::string stem = folderOf(path) + "/.tintlace-";
    int error = EEXIST;
    for (int tries = 0; tries < 100 && error == EEXIST; ++tries) {
        name = stem;
        for (int i = 0; i < 8; ++i)
            name += digits[random() % (sizeof digits - 1)];
        name += ".tmp";
        error = attempt(name) ? 0 : errno;
    }
    if (error != 0)
        name.clear();
    return error;
}

int openRetrying(const char* path, int flags, mode_t mode) {
    int fd;
    do {
        fd = ::open(path, flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Where `path` leads when its last part is a symbolic link: the end of the chain of links,
// whether or not a file stands there. Throws cannotCreateFileError(path, ELOOP) for a loop.
std::string followLinks(const std::string& path) {
    std::string at = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat own {};
        if (::lstat(at.c_str(), &own) != 0 || !S_ISLNK(own.st_mode))
            return at;
        char target[PATH_MAX];
        const ssize_t length = ::readlink(at.c_str(), target, sizeof target);
        if (length <= 0 || static_cast<std::size_t>(length) >= sizeof target)
            throw cannotCreateFileError(path, length < 0 ? errno : ENAMETOOLONG);
        const std::string next(target, static_cast<std::size_t>(length));
        at = next.front() == '/' ? next : folderOf(at) + "/" + next;
    }
    throw cannotCreateFileError(path, ELOOP);
}

// What a target is written to, and the file there (nullopt: none), whose owner, group and
// permission bits the new file takes.
struct Destination {
    std::string path;
    std::optional<struct stat> existing;
};

// The destination of `path`, or cannotCreateFileError(path, reason) when it is none: anything
// but a regular file (or a link to one, or a link that leads nowhere yet) is never replaced,
// since a plain file would take its place.
Destination destinationOf(const std::string& path) {
    if (path.empty())
        throw cannotCreateFileError(path, ENOENT);
    if (path.back() == '/')
        throw cannotCreateFileError(path, EISDIR);
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno != ENOENT)
            throw cannotCreateFileError(path, errno);
        return {followLinks(path), std::nullopt};
    }
    if (!S_ISREG(info.st_mode))
        throw cannotCreateFileError(path, S_ISDIR(info.st_mode) ? EISDIR : NotARegularFile);
    Destination destination{followLinks(path), info};
    // A link whose text names no path of the file (/proc/self/fd/N of a deleted file) has no
    // destination to write to.
    struct stat there {};
    if (::stat(destination.path.c_str(), &there) != 0 || there.st_dev != info.st_dev ||
        there.st_ino != info.st_ino)
        throw cannotCreateFileError(path, ENOENT);
    return destination;
}

// Makes the renames in `folder` last: until the folder itself is flushed, a power cut can
// bring back the old entry or none at all. A folder that cannot be opened for reading, or a
// file system that cannot flush folders, is left as it is; an I/O error is returned.
int syncFolder(const std::string& folder) {
    const int fd = openRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0)
        return 0;
    const int error = ::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP ? errno : 0;
    ::close(fd);
    return error;
}

// Anonymous files held open across every set: each holds a descriptor until its commit. The
// budget leaves room for everything else the program opens (fonts, libraries); the soft limit
// is raised to the hard one first, so that a large batch can stay anonymous.
std::atomic<long> anonymousOpen{0};

long anonymousBudget() {
    static const long budget = [] {
        rlimit limit{};
        if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
            return 0L;
        if (limit.rlim_cur < limit.rlim_max) {
            rlimit raised = limit;
            raised.rlim_cur = std::min<rlim_t>(limit.rlim_max, 1 << 16);
            if (::setrlimit(RLIMIT_NOFILE, &raised) == 0)
                limit = raised;
        }
        constexpr long Reserve = 256;
        return std::max(0L, static_cast<long>(std::min<rlim_t>(limit.rlim_cur, 1 << 16)) - Reserve);
    }();
    return budget;
}

// A new anonymous file in `folder` (mode 0666 less the umask, as a created file), or -1 when
// the file system has none (errno EOPNOTSUPP, or EISDIR on a kernel without O_TMPFILE).
int openAnonymous(const std::string& folder) {
    if (anonymousOpen.load() >= anonymousBudget()) {
        errno = EMFILE;
        return -1;
    }
    const int fd = openRetrying(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd >= 0)
        ++anonymousOpen;
    return fd;
}

void closeAnonymous(int& fd) {
    if (fd < 0)
        return;
    ::close(fd);
    fd = -1;
    --anonymousOpen;
}

bool cannotExchange(int error) {
    return error == EINVAL || error == ENOSYS || error == ENOTSUP;
}

// Removes the files and returns the errno of each (0: removed); on a file system mounted with
// "discard", freeing a file's blocks waits for the disk, some milliseconds a file, so a few
// threads share the work and the waits overlap.
std::vector<int> removeAll(const std::vector<std::string>& paths) {
    constexpr std::size_t Threads = 4;
    const std::size_t share = (paths.size() + Threads - 1) / Threads;
    std::vector<int> errors(paths.size(), 0);
    const auto remove = [&paths, &errors](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i)
            if (::unlink(paths[i].c_str()) != 0)
                errors[i] = errno;
    };
    std::vector<std::thread> helpers;
    std::size_t from = 0;
    try {
        // The last share is this thread's.
        for (; from + share < paths.size(); from += share)
            helpers.emplace_back(remove, from, from + share);
    } catch (...) {
        // No more threads: this one removes the rest.
    }
    remove(from, paths.size());
    for (std::thread& helper : helpers)
        helper.join();
    return errors;
}

// Files and the reasons something could not be done with them.
using Failures = std::vector<std::pair<std::string, int>>;

std::string cannotRestoreText(const std::string& path, int reason) {
    return userText(TINTLACE_TEXT("UserError", "ファイル %1 を元に戻せません"), {path}) + ": " +
           systemReason(reason);
}

std::string cannotRemoveText(const std::string& path, int reason) {
    return userText(TINTLACE_TEXT("UserError", "一時ファイル %1 を削除できません"), {path}) + ": " +
           systemReason(reason);
}

// The message of a commit that failed: every file that could not be written, then every
// target that could not be put back as it was and every hidden file that could not be
// removed, each with its reason.
UserError commitError(const Failures& failures, const Failures& notRestored,
                      const Failures& notRemoved) {
    std::string message;
    const auto add = [&message](const std::string& part) {
        if (!message.empty())
            message += "; ";
        message += part;
    };
    for (const auto& [target, reason] : failures)
        add(cannotCreateFileError(target, reason).what());
    for (const auto& [target, reason] : notRestored)
        add(cannotRestoreText(target, reason));
    for (const auto& [hidden, reason] : notRemoved)
        add(cannotRemoveText(hidden, reason));
    return UserError(message, failures.front().second);
}

// The attribute flags of a file or folder (chattr: append-only, immutable); 0 when they cannot
// be read.
int attributeFlags(const std::string& path, bool folder) {
    const int fd = openRetrying(
        path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | (folder ? O_DIRECTORY : 0),
        0);
    if (fd < 0)
        return 0;
    int flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0)
        flags = 0;
    ::close(fd);
    return flags;
}

// A folder where nothing can be removed or renamed away: a new file linked into it stays.
bool keepsEverything(const std::string& folder) {
    return (attributeFlags(folder, true) & (FS_APPEND_FL | FS_IMMUTABLE_FL)) != 0;
}

std::string nameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A hidden name beside `path` that no file has; "" when none was found.
std::string unusedHiddenName(const std::string& path) {
    std::string name;
    withHiddenName(path, name, [](const std::string& candidate) {
        struct stat info {};
        if (::lstat(candidate.c_str(), &info) == 0) {
            errno = EEXIST;
            return false;
        }
        return errno == ENOENT;
    });
    return name;
}

// Gives the new file `fd` the owner and group of the file it replaces, where this program may
// (root may give any; a user only a group of their own), and its permission bits without
// set-user-ID and set-group-ID, which never pass to a file written by someone else.
void takeOwnerAndMode(int fd, const struct stat& old) {
    struct stat own {};
    if (::fstat(fd, &own) == 0 && (own.st_uid != old.st_uid || own.st_gid != old.st_gid)) {
        if (::fchown(fd, old.st_uid, old.st_gid) != 0 && own.st_gid != old.st_gid)
            (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    }
    ::fchmod(fd, old.st_mode & 07777 & ~static_cast<mode_t>(S_ISUID | S_ISGID));
}

} // namespace

bool linkAnonymousFile(int fd, const std::string& utf8Path) {
    // Without the right to look up any file (root's), only the /proc name of the descriptor
    // can be linked.
    if (::linkat(fd, "", AT_FDCWD, utf8Path.c_str(), AT_EMPTY_PATH) == 0)
        return true;
    char self[32];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
    return ::linkat(AT_FDCWD, self, AT_FDCWD, utf8Path.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

std::string targetIdentity(const std::string& utf8Path) {
    try {
        const Destination destination = destinationOf(utf8Path);
        if (destination.existing)
            return "file " + std::to_string(destination.existing->st_dev) + ":" +
                   std::to_string(destination.existing->st_ino);
        char folder[PATH_MAX];
        if (::realpath(folderOf(destination.path).c_str(), folder))
            return "name " + std::string(folder) + "/" + nameOf(destination.path);
    } catch (const UserError&) {
        // Refused when it is written; named as it is written here.
    }
    char here[PATH_MAX];
    if (utf8Path.starts_with('/') || !::getcwd(here, sizeof here))
        return "path " + utf8Path;
    return "path " + std::string(here) + "/" + utf8Path;
}

void writeFileAtomically(const std::string& utf8Path,
                         const std::function<void(ByteSink&)>& writer) {
    StagedFiles files;
    files.stage(utf8Path, writer);
    files.commit();
}

StagedFiles::StagedFiles() : m_undo(std::make_unique<UndoOnInterruption>([this] { abandon(); })) {}

void StagedFiles::abandon() {
    // Descriptors stay open: this thread must not free a number that the writing one may
    // still use. The program ends right after.
    rollBack();
    for (const Staged& file : m_staged)
        if (!file.temporary.empty())
            ::unlink(file.temporary.c_str());
}

StagedFiles::~StagedFiles() {
    {
        const auto lock = lockAgainstInterruption();
        removeStaged();
    }
    for (const FileSystem& fileSystem : m_fileSystems)
        ::close(fileSystem.fd);
}

std::vector<std::pair<std::string, int>> StagedFiles::removeStaged() {
    std::vector<std::pair<std::string, int>> kept;
    for (Staged& file : m_staged) {
        closeAnonymous(file.fd);
        if (!file.temporary.empty() && ::unlink(file.temporary.c_str()) != 0 && errno != ENOENT)
            kept.emplace_back(file.temporary, errno);
        file.temporary.clear();
    }
    m_staged.erase(std::remove_if(m_staged.begin(), m_staged.end(),
                                  [](const Staged& file) { return !file.placed; }),
                   m_staged.end());
    return kept;
}

void StagedFiles::stage(const std::string& utf8Path, const std::function<void(ByteSink&)>& writer) {
    const Destination destination = destinationOf(utf8Path);
    const std::string folder = folderOf(destination.path);
    int fd = -1;
    {
        // Made and listed in one step, so that an interruption finds every named file.
        const auto lock = lockAgainstInterruption();
        Staged file;
        file.target = utf8Path;
        file.path = destination.path;
        file.fd = openAnonymous(folder);
        if (file.fd >= 0) {
            fd = file.fd;
        } else {
            if (errno != EOPNOTSUPP && errno != EISDIR && errno != EMFILE)
                throw cannotCreateFileError(utf8Path, errno);
            // A named file there could never be removed again.
            if (keepsEverything(folder))
                throw cannotCreateFileError(utf8Path, errno == EMFILE ? EMFILE : EPERM);
            if (const int error = withHiddenName(
                    destination.path, file.temporary, [&fd](const std::string& name) {
                        fd = openRetrying(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                                          0666);
                        return fd >= 0;
                    }))
                throw cannotCreateFileError(utf8Path, error);
        }
        m_staged.push_back(std::move(file));
    }
    const bool anonymous = m_staged.back().fd >= 0;
    // The first file on a file system keeps a descriptor of its own, taken before any byte is
    // written, to flush that file system through in commit().
    std::optional<FileSystem> newFileSystem;
    try {
        FileSink sink(FileSink::Adopt{}, fd, utf8Path);
        if (destination.existing)
            takeOwnerAndMode(fd, *destination.existing);
        struct stat info {};
        if (::fstat(fd, &info) != 0)
            throw cannotCreateFileError(utf8Path, errno);
        m_staged.back().inode = info.st_ino;
        const auto known = [&](const FileSystem& f) { return f.device == info.st_dev; };
        if (std::none_of(m_fileSystems.begin(), m_fileSystems.end(), known)) {
            newFileSystem = FileSystem{info.st_dev, ::dup(fd), utf8Path};
            if (newFileSystem->fd < 0)
                throw cannotCreateFileError(utf8Path, errno);
        }
        writer(sink);
        if (anonymous)
            sink.release(); // the staged entry owns it until commit
        else
            sink.close();
    } catch (...) {
        if (newFileSystem && newFileSystem->fd >= 0)
            ::close(newFileSystem->fd);
        const auto lock = lockAgainstInterruption();
        Staged& failed = m_staged.back();
        if (anonymous)
            failed.fd = -1; // closed by the sink
        if (!failed.temporary.empty())
            ::unlink(failed.temporary.c_str());
        m_staged.pop_back();
        if (anonymous)
            --anonymousOpen;
        throw;
    }
    if (newFileSystem)
        m_fileSystems.push_back(*newFileSystem);
}

void StagedFiles::flushData() const {
    if (m_staged.size() == 1) {
        // One file: its own descriptor is the one kept, and fsync flushes just that file.
        if (::fsync(m_fileSystems.front().fd) != 0)
            throw cannotWriteError(m_staged.front().target, errno);
        return;
    }
    // Several files: one flush of each file system instead of one of each file. It reports a
    // write-back error of any file there since the descriptor was taken (Linux 5.8 and later).
    for (const FileSystem& fileSystem : m_fileSystems) {
        if (::syncfs(fileSystem.fd) != 0)
            throw cannotWriteError(fileSystem.target, errno);
    }
}

int StagedFiles::putInPlace(Staged& file) {
    // The writers may have run for a while: look at the target again right before it goes.
    struct stat info {};
    bool exists = ::lstat(file.path.c_str(), &info) == 0;
    if (exists && !S_ISREG(info.st_mode))
        return S_ISDIR(info.st_mode) ? EISDIR : NotARegularFile;
    if (!exists && errno != ENOENT)
        return errno;

    if (file.fd >= 0) {
        // A new file is linked straight into place; linking never replaces anything.
        if (!exists) {
            if (linkAnonymousFile(file.fd, file.path)) {
                closeAnonymous(file.fd);
                file.placed = true;
                return 0;
            }
            if (errno != EEXIST)
                return errno;
            exists = true; // made meanwhile: replaced as any other
        }
        if (!linkAnonymousFile(file.fd, file.plannedTemporary))
            return errno;
        file.temporary = file.plannedTemporary;
        closeAnonymous(file.fd);
    }

    const char* from = file.temporary.c_str();
    const char* to = file.path.c_str();
    if (!exists) {
        if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0 ||
            (cannotExchange(errno) && std::rename(from, to) == 0)) {
            file.temporary.clear();
            file.placed = true;
            return 0;
        }
        if (errno != EEXIST)
            return errno;
    }
    // One step swaps the two names: the staged file takes the target's, the old file the
    // hidden one.
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_EXCHANGE) == 0) {
        file.backup = std::move(file.temporary);
        file.temporary.clear();
        file.placed = true;
        return 0;
    }
    if (!cannotExchange(errno))
        return errno;
    // Without that swap: a second name for the old file first (or, where the file system has no
    // hard links, its own moved aside), then the rename over it.
    const std::string& backup = file.plannedBackup;
    bool moved = false;
    if (::link(to, backup.c_str()) != 0) {
        if (::renameat2(AT_FDCWD, to, AT_FDCWD, backup.c_str(), RENAME_NOREPLACE) != 0)
            return errno;
        moved = true;
    }
    if (std::rename(from, to) != 0) {
        const int error = errno;
        if (moved)
            std::rename(backup.c_str(), to);
        else
            ::unlink(backup.c_str());
        return error;
    }
    file.temporary.clear();
    file.backup = backup;
    file.placed = true;
    return 0;
}

std::vector<std::pair<std::string, int>> StagedFiles::rollBack() {
    std::vector<std::pair<std::string, int>> kept;
    for (auto file = m_staged.rbegin(); file != m_staged.rend(); ++file) {
        if (!file->placed)
            continue;
        if (file->backup.empty()) {
            if (::unlink(file->path.c_str()) != 0 && errno != ENOENT)
                kept.emplace_back(file->target, errno);
        } else if (std::rename(file->backup.c_str(), file->path.c_str()) != 0) {
            kept.emplace_back(file->target, errno);
        }
        file->backup.clear();
        file->placed = false;
    }
    return kept;
}

Failures StagedFiles::refusedTargets() {
    Failures refused;
    std::map<std::string, bool> keeping; // folder -> keepsEverything
    const auto keeps = [&keeping](const std::string& folder) {
        const auto known = keeping.find(folder);
        return known != keeping.end()
                   ? known->second
                   : keeping.emplace(folder, keepsEverything(folder)).first->second;
    };
    for (const Staged& file : m_staged) {
        struct stat info {};
        if (::lstat(file.path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
            continue; // a new file, or one that putInPlace refuses itself
        if (keeps(folderOf(file.path)) ||
            (attributeFlags(file.path, false) & (FS_APPEND_FL | FS_IMMUTABLE_FL)) != 0)
            refused.emplace_back(file.target, EPERM);
    }
    // New files in folders that keep everything go last: once there they cannot be taken back,
    // so every other file must stand in place first.
    std::stable_partition(m_staged.begin(), m_staged.end(),
                          [&](const Staged& file) { return !keeps(folderOf(file.path)); });
    return refused;
}

void StagedFiles::commit() {
    if (m_staged.empty())
        return;
    flushData();

    // Here, without the interruption lock, the commit waits for other runs over its folders.
    std::vector<std::string> folderNames;
    for (const Staged& file : m_staged)
        if (const std::string folder = folderOf(file.path);
            std::find(folderNames.begin(), folderNames.end(), folder) == folderNames.end())
            folderNames.push_back(folder);
    CommitFolders locked(folderNames);

    // A target that cannot be replaced because nothing in its folder can be removed (or the
    // file itself cannot be) is refused before anything changes.
    Failures failures = refusedTargets();
    Failures notRestored, notRemoved;
    std::vector<std::string> backups;
    int syncError = 0;
    std::string syncTarget;
    bool interrupted = false;
    {
        const auto lock = lockAgainstInterruption();
        if (failures.empty()) {
            std::map<std::string, std::vector<JournalEntry>> journal;
            std::map<std::string, bool> keeping;
            for (Staged& file : m_staged) {
                file.plannedTemporary =
                    file.temporary.empty() ? unusedHiddenName(file.path) : file.temporary;
                file.plannedBackup = unusedHiddenName(file.path);
                // A folder that keeps every file would keep its journal too; what is put
                // there cannot be taken back anyway.
                const std::string folder = folderOf(file.path);
                auto keeps = keeping.find(folder);
                if (keeps == keeping.end())
                    keeps = keeping.emplace(folder, keepsEverything(folder)).first;
                if (keeps->second)
                    continue;
                struct stat info {};
                journal[folder].push_back(JournalEntry{
                    file.inode, ::lstat(file.path.c_str(), &info) == 0, nameOf(file.path),
                    nameOf(file.plannedTemporary), nameOf(file.plannedBackup)});
            }
            // Without a journal (a folder that takes no new file, a full disk) the commit goes
            // on as well: putting the files in place then says what fails, file by file.
            locked.begin(journal);
        }
        if (failures.empty()) {
            for (Staged& file : m_staged) {
                if ((interrupted = interruptionRequested()))
                    break;
                if (const int reason = putInPlace(file))
                    failures.emplace_back(file.target, reason);
            }
        }
        if (!interrupted && failures.empty()) {
            // Every file in place: flushed, the commit is done, and then the old files go.
            for (const std::string& folder : folderNames)
                if (const int error = syncFolder(folder); error != 0 && syncError == 0) {
                    syncError = error;
                    for (const Staged& file : m_staged)
                        if (folderOf(file.path) == folder && syncTarget.empty())
                            syncTarget = file.target;
                }
            if (const int error = locked.markDone())
                failures.emplace_back(m_staged.front().target, error);
        }
        if (interrupted || !failures.empty()) {
            notRestored = rollBack();
        } else {
            for (const Staged& file : m_staged)
                if (!file.backup.empty())
                    backups.push_back(file.backup);
            // The old files go while the lock is held: an interruption now finds the commit
            // done, and no hidden file left behind.
            const std::vector<int> errors = removeAll(backups);
            for (std::size_t i = 0; i < backups.size(); ++i)
                if (errors[i] != 0 && errors[i] != ENOENT)
                    tellCommitNotice(cannotRemoveText(backups[i], errors[i]));
        }
        notRemoved = removeStaged();
        locked.end();
        m_staged.clear();
    }
    if (interrupted)
        waitForTheEnd();
    for (const FileSystem& fileSystem : m_fileSystems)
        ::close(fileSystem.fd);
    m_fileSystems.clear();
    if (!failures.empty())
        throw commitError(failures, notRestored, notRemoved);
    if (syncError != 0)
        throw cannotWriteError(syncTarget, syncError);
}

} // namespace tintlace
