#pragma once
// Files as byte sinks, and the one way to replace a file so that a failed write leaves the
// old file (or no file) behind instead of a half-written one.
#include "platform/ByteSink.h"

#include <functional>
#include <string>

namespace tintlace {

// A file opened for writing; closes it when destroyed.
class FileSink : public ByteSink {
public:
    // Creates `utf8Path` or truncates an existing file; throws cannotCreateFileError(path).
    explicit FileSink(const std::string& utf8Path);
    ~FileSink() override;
    FileSink(const FileSink&) = delete;
    FileSink& operator=(const FileSink&) = delete;

    // Throws cannotWriteError(path) when the bytes cannot all be written.
    void write(const void* data, std::size_t count) override;
    // Closes the file now; throws cannotWriteError(path) when the system reports a failure.
    void close();

private:
    friend void writeFileAtomically(const std::string&, const std::function<void(ByteSink&)>&);
    struct Adopt {};
    FileSink(Adopt, int fd, std::string path);

    int m_fd = -1;
    std::string m_path;
};

// Runs `writer` on a temporary file in the folder of `utf8Path` and, once the writer has
// returned and every byte is flushed to the disk, renames it over `utf8Path` and flushes the
// folder, so that a power cut leaves either the old file or the whole new one. Whatever
// fails, the temporary is removed and the error goes on to the caller; the target is then
// untouched. Only a regular file (or a link to one) is replaced: any other existing target (a
// folder, a device such as /dev/null, a pipe, a socket) raises cannotCreateFileError(utf8Path),
// as do a temporary that cannot be made and a failed rename. Write failures, including a
// file-size limit (with SIGXFSZ ignored), raise cannotWriteError(utf8Path); so does an I/O
// error while the folder is flushed, when the new file already stands in place.
void writeFileAtomically(const std::string& utf8Path, const std::function<void(ByteSink&)>& writer);

} // namespace tintlace
