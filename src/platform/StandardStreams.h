#pragma once
// The command line's standard output, written so that a failure is seen: straight to
// descriptor 1, every byte or an error with the system's reason.
#include <stdexcept>
#include <string_view>

namespace tintlace {

// "cannot write standard output: <reason>", the reason as the system says it in English.
class StandardOutputError : public std::runtime_error {
public:
    explicit StandardOutputError(int error);
};

// Writes every byte to standard output or throws StandardOutputError (a full device, a file
// size limit, a closed descriptor, a reader that has gone when SIGPIPE is ignored).
void writeStandardOutput(std::string_view bytes);

// Fills descriptors 0, 1 and 2 that are closed with /dev/null opened the other way round
// (standard input for writing, the outputs for reading), so that no file the program opens
// later takes their numbers and every read or write there still fails, with EBADF. Call first
// thing in main().
void holdStandardDescriptors();

} // namespace tintlace
