#include "store/FileIo.h"

#include "platform/FileSink.h"
#include "platform/UserError.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace tintlace {

namespace {

// Owns one POSIX file descriptor.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { close(); }

    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    // Closes now and reports whether the close succeeded (a late write error shows up here).
    bool close() {
        if (m_fd < 0)
            return true;
        int rc = ::close(m_fd);
        m_fd = -1;
        return rc == 0;
    }

private:
    int m_fd;
};

} // namespace

FileContents readWholeFile(const std::string& path) {
    FileContents result;
    // Without O_NONBLOCK, opening a pipe would wait for a writer that may never come.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd.valid()) {
        result.reason = errno;
        result.status = (errno == ENOENT || errno == ENOTDIR) ? FileContents::Status::Missing
                                                              : FileContents::Status::Failed;
        return result;
    }
    const auto failed = [&](int reason) {
        result.status = FileContents::Status::Failed;
        result.reason = reason;
        result.bytes.clear();
        return result;
    };
    // Only a regular file has an end: a device such as /dev/zero never stops giving bytes.
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        return failed(errno);
    if (!S_ISREG(info.st_mode) || info.st_size < 0)
        return failed(NotARegularFile);
    if (static_cast<std::uint64_t>(info.st_size) > MaxStoredFileBytes)
        return failed(LargerThanAllowed);
    result.bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return failed(errno);
        }
        if (n == 0)
            break;
        result.bytes.append(buffer, static_cast<std::size_t>(n));
        if (result.bytes.size() > MaxStoredFileBytes) // it grew while being read
            return failed(LargerThanAllowed);
    }
    result.status = FileContents::Status::Ok;
    return result;
}

ReplaceResult replaceFileAtomically(const std::string& path, std::string_view bytes) {
    try {
        writeFileAtomically(path,
                            [bytes](ByteSink& file) { file.write(bytes.data(), bytes.size()); });
        return {};
    } catch (const UserError& error) {
        return {false, error.reason()};
    } catch (const std::exception&) {
        return {false, 0};
    }
}

} // namespace tintlace
