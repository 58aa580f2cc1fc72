#include "platform/StandardStreams.h"

#include "platform/UserError.h"
#include "platform/UserText.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <filesystem>

namespace tintlace {

StandardOutputError::StandardOutputError(int error)
    : std::runtime_error(userText(TINTLACE_TEXT("UserError", "標準出力に書き込めません")) + ": " +
                         systemReason(error)) {}

void writeStandardOutput(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t done = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (done < 0) {
            if (errno == EINTR)
                continue;
            throw StandardOutputError(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(done));
    }
}

namespace {

// The folder of the process's descriptors as the system resolves it ("/proc/1234/fd"); "" where
// there is no /proc.
std::string resolvedFolder(const char* folder) {
    char resolved[PATH_MAX];
    return ::realpath(folder, resolved) ? std::string(resolved) : std::string();
}

// N for a name that is a descriptor number.
std::optional<int> descriptorNumber(const std::string& name) {
    int number = -1;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (name.empty() || error != std::errc() || end != name.data() + name.size() || number < 0)
        return std::nullopt;
    return number;
}

} // namespace

std::optional<int> namedDescriptor(const std::string& path) {
    namespace fs = std::filesystem;
    const std::string ownFolders[] = {resolvedFolder("/proc/self/fd"),
                                      resolvedFolder("/proc/thread-self/fd")};
    std::string current = path;
    // Each step: the folder resolved; a name there that is a link leads on, as far as the system
    // itself would follow links.
    for (int step = 0; step < 40; ++step) {
        const fs::path at(current);
        const std::string name = at.filename().string();
        if (name.empty() || name == "." || name == "..")
            return std::nullopt;
        const fs::path parent = at.has_parent_path() ? at.parent_path() : fs::path(".");
        const std::string folder = resolvedFolder(parent.c_str());
        // Without /proc the names are taken as written.
        const std::string written = parent.lexically_normal().string();
        const bool descriptors =
            (!folder.empty() && (folder == ownFolders[0] || folder == ownFolders[1])) ||
            (ownFolders[0].empty() && (written == "/proc/self/fd" || written == "/dev/fd"));
        if (descriptors)
            return descriptorNumber(name);
        if (folder.empty())
            return std::nullopt;
        const std::string entry = folder + "/" + name;
        char target[PATH_MAX];
        const ssize_t length = ::readlink(entry.c_str(), target, sizeof target - 1);
        if (length <= 0) {
            if (ownFolders[0].empty() && folder == "/dev")
                return name == "stdin"    ? std::optional<int>(0)
                       : name == "stdout" ? std::optional<int>(1)
                       : name == "stderr" ? std::optional<int>(2)
                                          : std::nullopt;
            return std::nullopt; // no link: a file, a folder, or nothing yet
        }
        const std::string next(target, static_cast<std::size_t>(length));
        current = next.starts_with('/') ? next : folder + "/" + next;
    }
    return std::nullopt;
}

void writeNamedDescriptor(int fd, const std::string& path, std::string_view bytes) {
    if (fd == STDOUT_FILENO) {
        writeStandardOutput(bytes);
        return;
    }
    const int flags = ::fcntl(fd, F_GETFD);
    if (flags < 0 || (flags & FD_CLOEXEC) != 0)
        throw cannotWriteError(path, EBADF);
    while (!bytes.empty()) {
        const ssize_t done = ::write(fd, bytes.data(), bytes.size());
        if (done < 0) {
            if (errno == EINTR)
                continue;
            throw cannotWriteError(path, errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(done));
    }
}

void holdStandardDescriptors() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) >= 0 || errno != EBADF)
            continue;
        // open() takes the lowest free number: this one, since the lower ones are open now.
        const int held = ::open("/dev/null", (fd == STDIN_FILENO ? O_WRONLY : O_RDONLY));
        if (held >= 0 && held != fd) {
            ::dup2(held, fd);
            ::close(held);
        }
    }
}

} // namespace tintlace
