#pragma once
// The command line's standard output, written so that a failure is seen: straight to
// descriptor 1, every byte or an error with the system's reason.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tintlace {

// "標準出力に書き込めません: <reason>" ("Cannot write standard output: <reason>"), in the
// language of the user interface, the reason as systemReason gives it.
class StandardOutputError : public std::runtime_error {
public:
    explicit StandardOutputError(int error);
};

// Writes every byte to standard output or throws StandardOutputError (a full device, a file
// size limit, a closed descriptor, a reader that has gone when SIGPIPE is ignored).
void writeStandardOutput(std::string_view bytes);

// The descriptor that `path` names when it is one of the process's own open files rather than a
// file of a folder: /dev/stdout (1), /dev/stderr (2), /dev/stdin (0), /dev/fd/N and
// /proc/self/fd/N (N), also as /proc/<this process>/fd/N or through any chain of links that
// leads there. nullopt for any other path. Such a path is written through, at the descriptor's
// own position (after what a shell wrote before, as "-" is), never replaced by a new file.
std::optional<int> namedDescriptor(const std::string& path);

// Writes every byte to descriptor `fd`, which `path` named (namedDescriptor): standard output
// as writeStandardOutput does, any other descriptor or throws cannotWriteError(path, reason).
// A descriptor the program opened itself (one that would close on exec, as all of its own do)
// is not one it was given, and is refused as not open for writing.
void writeNamedDescriptor(int fd, const std::string& path, std::string_view bytes);

// Fills descriptors 0, 1 and 2 that are closed with /dev/null opened the other way round
// (standard input for writing, the outputs for reading), so that no file the program opens
// later takes their numbers and every read or write there still fails, with EBADF. Call first
// thing in main().
void holdStandardDescriptors();

} // namespace tintlace
