#pragma once
// What the fuzz programs share: a failed property stops the run with a message (libFuzzer then
// saves the input that caused it), and a scratch folder for the code that works on files.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tintlace::fuzz {

// Prints what went wrong, with the bytes concerned escaped, and aborts.
[[noreturn]] inline void fail(std::string_view what, std::string_view detail = {}) {
    std::string shown;
    for (unsigned char c : detail) {
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            shown += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            shown += hex;
        }
    }
    std::fprintf(stderr, "\nPROPERTY FAILED: %.*s\n  %s\n", static_cast<int>(what.size()),
                 what.data(), shown.c_str());
    std::abort();
}

inline void require(bool holds, std::string_view what, std::string_view detail = {}) {
    if (!holds)
        fail(what, detail);
}

// One folder for the whole run, on tmpfs when the machine has one: the file code flushes every
// file it writes to the disk, which would make each run wait on the disk. Removed at exit.
class ScratchFolder {
public:
    static const ScratchFolder& get() {
        static const ScratchFolder folder;
        return folder;
    }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

private:
    ScratchFolder() {
        std::error_code error;
        std::filesystem::path base = "/dev/shm";
        if (!std::filesystem::is_directory(base, error) || ::access("/dev/shm", W_OK) != 0)
            base = std::filesystem::temp_directory_path();
        std::string pattern = (base / "tintlace-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a scratch folder");
        m_path = pattern;
    }

    std::string m_path;
};

inline void writeBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace tintlace::fuzz
