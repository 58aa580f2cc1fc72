#include "platform/FileSink.h"

#include "platform/UserError.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <random>
#include <thread>

namespace tintlace {

FileSink::FileSink(const std::string& utf8Path) : m_path(utf8Path) {
    do {
        m_fd = ::open(utf8Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    } while (m_fd < 0 && errno == EINTR);
    if (m_fd < 0)
        throw cannotCreateFileError(utf8Path);
}

FileSink::FileSink(Adopt, int fd, std::string path) : m_fd(fd), m_path(std::move(path)) {}

FileSink::~FileSink() {
    if (m_fd >= 0)
        ::close(m_fd);
}

void FileSink::write(const void* data, std::size_t count) {
    if (m_fd < 0)
        throw cannotWriteError(m_path);
    const auto* bytes = static_cast<const char*>(data);
    while (count > 0) {
        const ssize_t done = ::write(m_fd, bytes, count);
        if (done < 0) {
            if (errno == EINTR)
                continue;
            throw cannotWriteError(m_path);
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
        throw cannotWriteError(m_path);
}

namespace {

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Creates a new file beside `path` that did not exist before; returns its descriptor and name.
// The name is hidden (folder listings never show a half-made file) and short, so that a target
// whose name is near the file system's length limit can still be replaced.
int createTemporaryBeside(const std::string& path, std::string& tempPath) {
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    // Seeded once per thread: opening the random device costs more than drawing a name.
    static thread_local std::mt19937 random(std::random_device{}());
    const std::string stem = folderOf(path) + "/.tintlace-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = stem;
        for (int i = 0; i < 8; ++i)
            name += digits[random() % (sizeof digits - 1)];
        name += ".tmp";
        int fd;
        do {
            fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        } while (fd < 0 && errno == EINTR);
        if (fd >= 0) {
            tempPath = std::move(name);
            return fd;
        }
        if (errno != EEXIST)
            break;
    }
    throw cannotCreateFileError(path);
}

// The permission bits of the file at `path`, or nullopt when there is none (a link that leads
// nowhere counts as none: the rename replaces the link). Whatever else stands there (a folder,
// a device such as /dev/null, a pipe, a socket, or a link to one of them) is never replaced:
// the rename would put a plain file in its place, so cannotCreateFileError(path).
std::optional<mode_t> replaceableTarget(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    if (!S_ISREG(info.st_mode))
        throw cannotCreateFileError(path);
    return info.st_mode & 07777;
}

// Makes the rename in `folder` last: until the folder itself is flushed, a power cut can
// bring back the old entry or none at all. A folder that cannot be opened for reading, or a
// file system that cannot flush folders, is left as it is; an I/O error is reported.
void syncFolder(const std::string& folder, const std::string& path) {
    int fd;
    do {
        fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return;
    const bool failed = ::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP;
    ::close(fd);
    if (failed)
        throw cannotWriteError(path);
}

// Files about to be replaced, held open (O_PATH: without reading them or needing the right
// to) so that a rename over one takes just its name and the file itself goes when it is let go.
// Letting go of a file frees its blocks, and a file system that discards freed blocks at once
// (mounted with "discard") waits for the disk there, some milliseconds a file: the destructor
// lets go of the files from a few threads, so that those waits overlap.
class HeldFiles {
public:
    // Descriptors held at once, well below the usual limit of open files.
    static constexpr std::size_t Most = 256;

    HeldFiles() = default;
    HeldFiles(const HeldFiles&) = delete;
    HeldFiles& operator=(const HeldFiles&) = delete;
    ~HeldFiles() {
        constexpr std::size_t Threads = 4;
        const std::size_t share = (m_fds.size() + Threads - 1) / Threads;
        const auto letGo = [this](std::size_t from, std::size_t to) {
            for (std::size_t i = from; i < to; ++i)
                ::close(m_fds[i]);
        };
        std::vector<std::thread> helpers;
        std::size_t from = 0;
        try {
            // The last share is this thread's.
            for (; from + share < m_fds.size(); from += share)
                helpers.emplace_back(letGo, from, from + share);
        } catch (...) {
            // No more threads: this one lets go of the rest.
        }
        letGo(from, m_fds.size());
        for (std::thread& helper : helpers)
            helper.join();
    }

    // Holds the file at `path`, if there is one (a link is held itself, not its target).
    void hold(const std::string& path) {
        const int fd = ::open(path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0)
            m_fds.push_back(fd);
    }

private:
    std::vector<int> m_fds;
};

} // namespace

void writeFileAtomically(const std::string& utf8Path,
                         const std::function<void(ByteSink&)>& writer) {
    StagedFiles files;
    files.stage(utf8Path, writer);
    files.commit();
}

StagedFiles::~StagedFiles() {
    for (const Staged& file : m_staged)
        ::unlink(file.temporary.c_str());
    for (const FileSystem& fileSystem : m_fileSystems)
        ::close(fileSystem.fd);
}

void StagedFiles::stage(const std::string& utf8Path, const std::function<void(ByteSink&)>& writer) {
    if (utf8Path.empty() || utf8Path.back() == '/')
        throw cannotCreateFileError(utf8Path);
    const std::optional<mode_t> oldMode = replaceableTarget(utf8Path);
    std::string tempPath;
    const int fd = createTemporaryBeside(utf8Path, tempPath);
    // The first file on a file system keeps a descriptor of its own, taken before any byte is
    // written, to flush that file system through in commit().
    std::optional<FileSystem> newFileSystem;
    try {
        FileSink file(FileSink::Adopt{}, fd, utf8Path);
        // A replaced file keeps its permission bits.
        if (oldMode)
            ::fchmod(fd, *oldMode);
        struct stat info {};
        if (::fstat(fd, &info) != 0)
            throw cannotCreateFileError(utf8Path);
        const auto known = [&](const FileSystem& f) { return f.device == info.st_dev; };
        if (std::none_of(m_fileSystems.begin(), m_fileSystems.end(), known)) {
            newFileSystem = FileSystem{info.st_dev, ::dup(fd), utf8Path};
            if (newFileSystem->fd < 0)
                throw cannotCreateFileError(utf8Path);
        }
        writer(file);
        file.close();
        m_staged.push_back({utf8Path, tempPath});
    } catch (...) {
        if (newFileSystem && newFileSystem->fd >= 0)
            ::close(newFileSystem->fd);
        ::unlink(tempPath.c_str());
        throw;
    }
    if (newFileSystem)
        m_fileSystems.push_back(*newFileSystem);
}

void StagedFiles::flushData() const {
    if (m_staged.size() == 1) {
        // One file: its own descriptor is the one kept, and fsync flushes just that file.
        if (::fsync(m_fileSystems.front().fd) != 0)
            throw cannotWriteError(m_staged.front().target);
        return;
    }
    // Several files: one flush of each file system instead of one of each file. It reports a
    // write-back error of any file there since the descriptor was taken (Linux 5.8 and later).
    for (const FileSystem& fileSystem : m_fileSystems) {
        if (::syncfs(fileSystem.fd) != 0)
            throw cannotWriteError(fileSystem.target);
    }
}

void StagedFiles::commit() {
    // Each folder with the first target renamed into it, for the message of a failed flush.
    std::vector<std::pair<std::string, std::string>> folders;
    std::size_t renamed = 0;
    try {
        flushData();
        while (renamed < m_staged.size()) {
            const std::size_t end = std::min(renamed + HeldFiles::Most, m_staged.size());
            HeldFiles replaced;
            for (std::size_t i = renamed; i < end; ++i)
                replaced.hold(m_staged[i].target);
            for (; renamed < end; ++renamed) {
                const Staged& file = m_staged[renamed];
                // A writer may have run for a while: look at the target again right before it
                // goes.
                replaceableTarget(file.target);
                if (std::rename(file.temporary.c_str(), file.target.c_str()) != 0)
                    throw cannotCreateFileError(file.target);
                const std::string folder = folderOf(file.target);
                const auto known = [&](const auto& entry) { return entry.first == folder; };
                if (std::none_of(folders.begin(), folders.end(), known))
                    folders.emplace_back(folder, file.target);
            }
        }
    } catch (...) {
        for (std::size_t i = renamed; i < m_staged.size(); ++i)
            ::unlink(m_staged[i].temporary.c_str());
        m_staged.clear();
        throw;
    }
    m_staged.clear();
    for (const FileSystem& fileSystem : m_fileSystems)
        ::close(fileSystem.fd);
    m_fileSystems.clear();
    for (const auto& [folder, target] : folders)
        syncFolder(folder, target);
}

} // namespace tintlace
