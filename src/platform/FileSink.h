#pragma once
// Files as byte sinks, and the one way to replace a file so that a failed write leaves the
// old file (or no file) behind instead of a half-written one.
#include "platform/ByteSink.h"
#include "platform/Interruptions.h"

#include <sys/types.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tintlace {

// A file opened for writing; closes it when destroyed.
class FileSink : public ByteSink {
public:
    // Creates `utf8Path` or truncates an existing file; throws cannotCreateFileError(path, reason).
    explicit FileSink(const std::string& utf8Path);
    ~FileSink() override;
    FileSink(const FileSink&) = delete;
    FileSink& operator=(const FileSink&) = delete;

    // Throws cannotWriteError(path, reason) when the bytes cannot all be written.
    void write(const void* data, std::size_t count) override;
    // Closes the file now; throws cannotWriteError(path, reason) when the system reports a
    // failure.
    void close();

private:
    friend class StagedFiles;
    struct Adopt {};
    FileSink(Adopt, int fd, std::string path);
    // Gives up the descriptor without closing it.
    int release();

    int m_fd = -1;
    std::string m_path;
};

// Runs `writer` on a new file in the folder of `utf8Path` and, once the writer has returned
// and every byte is flushed to the disk, puts it in place of `utf8Path` and flushes the folder,
// so that a power cut leaves either the old file or the whole new one. Whatever fails, the new
// file goes and the error goes on to the caller; the target is then untouched. It is one
// StagedFiles of one file: see there for links, what is refused and the errors.
void writeFileAtomically(const std::string& utf8Path, const std::function<void(ByteSink&)>& writer);

// The file that writing `utf8Path` replaces or creates, as a text that every name of it gives
// alike: links followed (a link that leads nowhere yet names the file it would create), "."
// and ".." and linked folders resolved, and an existing file known by its device and inode, so
// that its other hard links name it too.
std::string targetIdentity(const std::string& utf8Path);

// Gives the anonymous file `fd` (opened with O_TMPFILE, without O_EXCL) the name `utf8Path`.
// Linking never replaces: false with errno EEXIST when something stands there.
bool linkAnonymousFile(int fd, const std::string& utf8Path);

// Files replaced together, each written in full before any of them is put in place: a failure
// on the way, or a signal when the program ends cleanly on it (endCleanlyOnInterruption),
// leaves every target as it was; SIGKILL or a power cut while they are put in place leaves a
// journal that the next commit into the folder finishes (CommitJournal.h).
//
//   StagedFiles files;
//   files.stage("a.png", writeA);   // a new file beside a.png, anonymous where it can be
//   files.stage("b.png", writeB);
//   files.commit();                 // flushed to the disk, put in place of a.png and b.png
//
// A staged file has no name while the file system allows that (O_TMPFILE): even a program
// killed with SIGKILL leaves nothing of it. Elsewhere, and beyond the descriptors the process
// may hold, it is a hidden temporary ".tintlace-XXXXXXXX.tmp" beside its target. A set
// destroyed before commit() removes its files and touches no target.
//
// A target that is a symbolic link is written through: the link's target (followed to the end
// of a chain of links) is replaced or, for a link that leads nowhere yet, created; the link
// itself stays. Only a regular file is replaced: any other existing target (a folder, a
// device such as /dev/null, a pipe, a socket, or a link to one of them) is refused. A replaced
// file keeps its owner and group where the program may set them, and its permission bits but
// set-user-ID and set-group-ID.
class StagedFiles {
public:
    StagedFiles();
    ~StagedFiles();
    StagedFiles(const StagedFiles&) = delete;
    StagedFiles& operator=(const StagedFiles&) = delete;

    // Runs `writer` on a new file for `utf8Path`. A target that is refused, or a file that
    // cannot be made, raises cannotCreateFileError(utf8Path, reason); a failed write (also at a
    // file-size limit, with SIGXFSZ ignored) cannotWriteError(utf8Path, reason); an error of the
    // writer goes on as it is. A failed file leaves nothing; the ones staged before it stay.
    void stage(const std::string& utf8Path, const std::function<void(ByteSink&)>& writer);
    // Flushes the files to the disk: a single file with fsync, several with one syncfs of each
    // file system they are on (which also flushes whatever else waits to be written there; with
    // more than a few files still much cheaper than a flush per file); a failure raises
    // cannotWriteError and changes no target. Then locks the folders of the targets, waiting
    // for another run that holds one, and writes their journals. A target in a folder where
    // nothing can be removed (append-only or immutable), or that is append-only or immutable
    // itself, is refused with EPERM before anything changes. Then puts each file in place of
    // its target in the order they were staged (new files in such folders last, as they cannot
    // be taken back), keeping each replaced file under a hidden name until all are in place.
    // When a target cannot be replaced (it has meanwhile become something other than a regular
    // file, or the system refuses), the others are still tried, then every target is put back
    // as it was and one UserError names each file that could not be written, then each that
    // could not be put back and each hidden file that could not be removed, with the reasons.
    // Finally each folder is flushed once, the commit is marked done, and the replaced files are
    // removed; an I/O error of the flush raises cannotWriteError for a target in that folder,
    // when every file already stands in place.
    void commit();

private:
    struct Staged;
    // A file system that staged files are written to: a descriptor of the first of them, taken
    // before its bytes were written (so that syncfs reports a write-back error since), and its
    // target, for messages.
    struct FileSystem {
        dev_t device;
        int fd;
        std::string target;
    };
    void flushData() const;
    // Puts the staged file in place of the file at its path; returns 0 or the reason it could
    // not. A replaced file stays under a hidden name (its backup) until the commit is done.
    static int putInPlace(Staged& file);
    // Puts every file placed so far back as it was; returns the targets it could not put back
    // (their old files stay under their hidden names), with the reasons.
    std::vector<std::pair<std::string, int>> rollBack();
    // Closes and removes every staged file that is not in place; returns the hidden files it
    // could not remove, with the reasons.
    std::vector<std::pair<std::string, int>> removeStaged();
    // The targets that cannot be replaced because their folder keeps every file it gets
    // (append-only or immutable) or they are append-only or immutable themselves, with EPERM;
    // orders new files in such folders last.
    std::vector<std::pair<std::string, int>> refusedTargets();
    // What an interruption undoes: rollBack, and every named staged file removed.
    void abandon();

    std::vector<Staged> m_staged;
    std::vector<FileSystem> m_fileSystems;
    std::unique_ptr<UndoOnInterruption> m_undo; // last: goes first, while the rest still lives
};

} // namespace tintlace
