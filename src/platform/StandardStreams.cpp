#include "platform/StandardStreams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace tintlace {

namespace {

// The system's own English text, whatever the locale: the message around it is English.
std::string englishReason(int error) {
    if (const char* description = ::strerrordesc_np(error))
        return description;
    return "error " + std::to_string(error);
}

} // namespace

StandardOutputError::StandardOutputError(int error)
    : std::runtime_error("cannot write standard output: " + englishReason(error)) {}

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
