#pragma once
// Files as byte sinks, and the one way to replace a file so that a failed write leaves the
// old file (or no file) behind instead of a half-written one.
#include "platform/ByteSink.h"

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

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
    friend class StagedFiles;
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

// Files replaced together, each as writeFileAtomically replaces one, but with every rename
// held back until all of them are written: a failure on the way leaves every target as it was.
//
//   StagedFiles files;
//   files.stage("a.png", writeA);   // a hidden temporary beside a.png
//   files.stage("b.png", writeB);
//   files.commit();                 // flushed to the disk, renamed over a.png and b.png
//
// A set destroyed before commit() (a writer failed, or the caller gave up) removes its
// temporaries and touches no target.
class StagedFiles {
public:
    StagedFiles() = default;
    ~StagedFiles();
    StagedFiles(const StagedFiles&) = delete;
    StagedFiles& operator=(const StagedFiles&) = delete;

    // Runs `writer` on a new temporary beside `utf8Path`. Refuses the same targets as
    // writeFileAtomically and raises the same errors; a failed file leaves no temporary, and
    // the ones staged before it stay staged.
    void stage(const std::string& utf8Path, const std::function<void(ByteSink&)>& writer);
    // Flushes the temporaries to the disk: a single file with fsync, several with one syncfs
    // of each file system they are on (which also flushes whatever else waits to be written
    // there; with more than a few files still much cheaper than a flush per file). Then renames
    // each temporary over its target in the order they were staged and flushes each folder once.
    // A failed flush raises cannotWriteError and renames nothing. A target that has meanwhile
    // become something other than a regular file, or a failed rename, raises
    // cannotCreateFileError(target): the files renamed before it stay replaced, the rest are
    // removed. An I/O error while a folder is flushed raises cannotWriteError for a target in
    // that folder, when every file already stands in place.
    void commit();

private:
    struct Staged {
        std::string target;
        std::string temporary;
    };
    // A file system that temporaries are written to: a descriptor of the first of them, taken
    // before its bytes were written (so that syncfs reports a write-back error since), and its
    // target, for messages.
    struct FileSystem {
        dev_t device;
        int fd;
        std::string target;
    };
    void flushData() const;

    std::vector<Staged> m_staged;
    std::vector<FileSystem> m_fileSystems;
};

} // namespace tintlace
