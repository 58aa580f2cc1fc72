/*
 * Copies a batch file or standard input once, chunk by chunk, into an unnamed temporary file or,
 * failing that, a string, and checks the sizes as it goes. BatchSource::read then serves byte
 * ranges of that copy, and BatchSourceLines splits them into lines. The constructor reads the
 * source to its end before any line is handed out. So each BatchSourceLines made from one source
 * starts at offset 0 and sees the same bytes.
 */
#include "cli/BatchSource.h"

#include "cli/BatchLines.h"
#include "cli/BatchOptions.h"
#include "platform/UserError.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace tintlace {

namespace {

constexpr std::size_t ChunkBytes = 65536;

// Closes the descriptor of a batch file (not standard input) however the reading ends.
struct SourceDescriptor {
    // Starts as standard input, which the destructor leaves open; for any other path the
    // constructor puts the opened file here.
    int fd = STDIN_FILENO;
    ~SourceDescriptor() {
        if (fd >= 0 && fd != STDIN_FILENO)
            ::close(fd);
    }
};

std::string temporaryFolder() {
    const char* folder = std::getenv("TMPDIR");
    return folder && *folder ? folder : "/tmp";
}

// A file of the temporary folder that no other process can open: unnamed where the file system
// allows, else named for a moment; -1 when none can be made.
int anonymousFile(const std::string& folder) {
    // O_TMPFILE gives a file with no name at all; where that is refused, mkostemp makes a named
    // one that is unlinked at once, so its data lives only as long as the descriptor.
    int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0)
        return fd;
    std::string name = folder + "/tintlace-batch-XXXXXX";
    fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd >= 0)
        ::unlink(name.c_str());
    return fd;
}

void writeAll(int fd, std::string_view bytes, const std::string& folder) {
    while (!bytes.empty()) {
        const ssize_t done = ::write(fd, bytes.data(), bytes.size());
        if (done < 0 && errno == EINTR)
            continue;
        if (done < 0)
            throw cannotWriteError(folder, errno);
        // A short write leaves the rest of the bytes for the next round.
        bytes.remove_prefix(static_cast<std::size_t>(done));
    }
}

} // namespace

BatchSource::BatchSource(const std::string& path) : m_path(path) {
    SourceDescriptor source;
    if (path != StandardOutputName) {
        do {
            source.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        } while (source.fd < 0 && errno == EINTR);
        if (source.fd < 0)
            throw cannotOpenFileError(path, errno);
    }
    const std::string folder = temporaryFolder();
    // -1 here is not an error: the bytes then go to m_bytes instead.
    m_copy.fd = anonymousFile(folder);
    BatchSizeCheck sizeCheck;
    char buffer[ChunkBytes];
    for (;;) {
        const ssize_t got = ::read(source.fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) // a folder fails here with EISDIR
            throw cannotOpenFileError(path, errno);
        // End of input ends the constructor; SourceDescriptor closes an opened source however the
        // loop is left.
        if (got == 0)
            return;
        const std::string_view bytes(buffer, static_cast<std::size_t>(got));
        // Checked before the chunk is stored, so a source beyond a cap throws without that chunk
        // being kept.
        sizeCheck.add(bytes);
        if (m_copy.fd >= 0)
            writeAll(m_copy.fd, bytes, folder);
        else
            m_bytes.append(bytes);
    }
}

BatchSource::Descriptor::~Descriptor() {
    if (fd >= 0)
        ::close(fd);
}

std::size_t BatchSource::read(std::uint64_t offset, char* buffer, std::size_t size) const {
    if (m_copy.fd < 0) {
        // An offset at or past the end gives 0, which BatchSourceLines takes as the end.
        if (offset >= m_bytes.size())
            return 0;
        const std::size_t count =
            std::min<std::size_t>(size, m_bytes.size() - static_cast<std::size_t>(offset));
        std::memcpy(buffer, m_bytes.data() + offset, count);
        return count;
    }
    for (;;) {
        // pread leaves the file position alone, so readers at different offsets can share the one
        // descriptor.
        const ssize_t got = ::pread(m_copy.fd, buffer, size, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw cannotOpenFileError(m_path, errno);
        return static_cast<std::size_t>(got);
    }
}

bool BatchSourceLines::next(std::string& text) {
    // After each chunk the search resumes where the old bytes ended, so a long line spread over
    // many chunks is scanned once.
    std::size_t searched = m_at; // no line feed before here
    for (;;) {
        const std::size_t end = m_buffer.find('\n', searched);
        if (end != std::string::npos) {
            text.assign(m_buffer, m_at, end - m_at);
            m_at = end + 1;
            ++m_number;
            return true;
        }
        // At the end, leftover bytes without a line feed make a last line; for "a\n", m_at reaches
        // the size and no empty line follows.
        if (m_end) {
            if (m_at >= m_buffer.size())
                return false;
            text.assign(m_buffer, m_at);
            m_at = m_buffer.size();
            ++m_number;
            return true;
        }
        // Drops the lines already given out, so the buffer holds only the current line and the
        // chunk being added.
        m_buffer.erase(0, m_at);
        m_at = 0;
        searched = m_buffer.size();
        char chunk[ChunkBytes];
        const std::size_t got = m_source.read(m_offset, chunk, sizeof chunk);
        m_end = got == 0;
        m_offset += got;
        m_buffer.append(chunk, got);
    }
}

} // namespace tintlace
