#pragma once
// A batch file read once and kept for its two readings (every line checked, then every line
// made), in memory that does not grow with it: a copy in an anonymous temporary file.
#include <cstdint>
#include <string>

namespace tintlace {

// The batch file ("-": standard input), copied as it is read, so that a pipe or a process
// substitution (/dev/fd/N) can be read twice, and the second reading sees the very lines the
// first one checked whatever happens to the file meanwhile. The copy is an unnamed file in the
// temporary folder ($TMPDIR, else /tmp); where none can be made there, the copy is kept in
// memory. A line or a number of lines beyond the caps of BatchSizeCheck stops the reading
// with its BatchUsageError; a file that cannot be read throws cannotOpenFileError(path,
// reason), a copy that cannot be written cannotWriteError(folder, reason).
class BatchSource {
public:
    explicit BatchSource(const std::string& path);

    // Up to `size` bytes of the copy from `offset` into `buffer`; 0 at its end.
    std::size_t read(std::uint64_t offset, char* buffer, std::size_t size) const;

private:
    // Closes the temporary file however the object ends, a throwing constructor included.
    struct Descriptor {
        int fd = -1;
        Descriptor() = default;
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
        ~Descriptor();
    };

    std::string m_path;
    Descriptor m_copy;   // the temporary file
    std::string m_bytes; // the copy, when there is no temporary file
};

// The lines of a batch source in turn from its start, numbered from 1, each without its line
// feed; a last line without a line feed counts too.
class BatchSourceLines {
public:
    explicit BatchSourceLines(const BatchSource& source) : m_source(source) {}

    // The next line, or false after the last.
    bool next(std::string& text);
    int number() const { return m_number; }

private:
    const BatchSource& m_source;
    std::string m_buffer;       // bytes read and not yet given out, from m_at
    std::size_t m_at = 0;       // where the next line starts in m_buffer
    std::uint64_t m_offset = 0; // of the end of m_buffer in the source
    bool m_end = false;
    int m_number = 0;
};

} // namespace tintlace
