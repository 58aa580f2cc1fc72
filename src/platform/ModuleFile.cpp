/*
 * Reads one note's text from a shared-library file without loading it. The file is opened
 * read-only and only a regular file is accepted. The ELF header must match this program's own
 * class, byte order and machine, and the file must be a shared object. The program and section
 * header tables are checked with overflow-safe sums to lie within the file. Each PT_NOTE segment
 * of at most 64 KiB is then read and scanned until the note is found. Every failure becomes a
 * UserError built by cannotLoadModuleError.
 */
#include "platform/ModuleFile.h"

#include "platform/UserError.h"
#include "platform/UserText.h"

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

// This program's own ELF header, where the linker puts it.
extern "C" const ElfW(Ehdr) __ehdr_start __attribute__((visibility("hidden")));

namespace tintlace {

UserError cannotLoadModuleError(const std::string& path, const std::string& reason) {
    return UserError(userText(TINTLACE_TEXT("ModuleFile", "モジュール %1 を読み込めません: %2"),
                              {path, reason}));
}

namespace {

UserError cannotLoad(const std::string& path, const std::string& reason) {
    return cannotLoadModuleError(path, reason);
}

// This is used both for a file too small for its headers (size is the file size) and for a read
// that hit the end early (size is the offset where the data ran out).
UserError cutShort(const std::string& path, std::uint64_t size, std::uint64_t needed) {
    return cannotLoad(
        path, userText(TINTLACE_TEXT("ModuleFile", "ファイルが途中で切れています（%1 バイト、"
                                                   "ヘッダーによれば %2 バイト以上）"),
                       {std::to_string(size), std::to_string(needed)}));
}

UserError notAModule(const std::string& path) {
    return cannotLoad(
        path, userText(TINTLACE_TEXT("ModuleFile",
                                     "このコンピューター用の共有ライブラリではありません")));
}

// The file, closed when it goes.
class ReadOnlyFile {
public:
    // The constructor closes the descriptor itself before each throw, because the destructor does
    // not run for an object whose constructor failed.
    explicit ReadOnlyFile(const std::string& path)
        : m_path(path), m_fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (m_fd < 0)
            throw cannotLoad(path, systemReason(errno));
        struct stat status {};
        if (::fstat(m_fd, &status) != 0) {
            const int reason = errno;
            ::close(m_fd);
            throw cannotLoad(path, systemReason(reason));
        }
        if (!S_ISREG(status.st_mode)) {
            ::close(m_fd);
            throw cannotLoad(path, systemReason(NotARegularFile));
        }
        // The size is taken once. A file that shrinks later is caught by read when pread returns
        // 0.
        m_size = static_cast<std::uint64_t>(status.st_size);
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    ~ReadOnlyFile() { ::close(m_fd); }

    std::uint64_t size() const { return m_size; }

    // `count` bytes at `offset`, which the caller has checked lie within the file.
    void read(std::uint64_t offset, void* to, std::size_t count) const {
        auto* bytes = static_cast<char*>(to);
        // pread may return fewer bytes than asked for, so the loop goes on until count reaches 0,
        // and it retries after EINTR.
        while (count > 0) {
            const ssize_t n = ::pread(m_fd, bytes, count, static_cast<off_t>(offset));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                throw cannotLoad(m_path, systemReason(errno));
            if (n == 0) // shortened while being read
                throw cutShort(m_path, offset, offset + count);
            bytes += n;
            offset += static_cast<std::uint64_t>(n);
            count -= static_cast<std::size_t>(n);
        }
    }

private:
    std::string m_path;
    int m_fd;
    std::uint64_t m_size = 0;
};

// The end of `count` items of `size` bytes from `offset`; false when it overflows.
bool endOf(std::uint64_t offset, std::uint64_t count, std::uint64_t size, std::uint64_t& end) {
    // Example: offset 64, count 3 and size 56 give 3 × 56 = 168, plus 64 = 232. An overflow in
    // either step returns false, which the caller treats as not a module.
    return !__builtin_mul_overflow(count, size, &end) && !__builtin_add_overflow(offset, end, &end);
}

constexpr std::uint64_t align4(std::uint64_t n) {
    // This rounds up to a multiple of 4: 5 becomes 8 and 4 stays 4.
    return (n + 3) & ~std::uint64_t(3);
}

// The text of the note `name`/`type` among the notes in `bytes`, nullopt when none is.
std::optional<std::string> findNote(const std::vector<char>& bytes, std::string_view name,
                                    std::uint32_t type) {
    std::uint64_t at = 0;
    while (at + sizeof(ElfW(Nhdr)) <= bytes.size()) {
        ElfW(Nhdr) header;
        std::memcpy(&header, bytes.data() + at, sizeof header);
        const std::uint64_t nameAt = at + sizeof header;
        // The name and the text are each padded to 4 bytes. With the 12-byte header and a 4-byte
        // name, the text starts 16 bytes after the note.
        const std::uint64_t descAt = nameAt + align4(header.n_namesz);
        const std::uint64_t next = descAt + align4(header.n_descsz);
        // A note that runs past the segment's bytes ends the search rather than being read beyond
        // the buffer.
        if (next > bytes.size())
            return std::nullopt;
        // The name and the text each end in a NUL, which is not part of them.
        const std::string_view noteName(bytes.data() + nameAt,
                                        header.n_namesz > 0 ? header.n_namesz - 1 : 0);
        // A matching note with an empty text is passed over and the search goes on.
        if (header.n_type == type && noteName == name && header.n_descsz > 0)
            return std::string(bytes.data() + descAt, header.n_descsz - 1);
        at = next;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> readModuleNote(const std::string& path, std::string_view noteName,
                                          std::uint32_t noteType) {
    const ReadOnlyFile file(path);
    ElfW(Ehdr) header;
    if (file.size() < sizeof header)
        throw cutShort(path, file.size(), sizeof header);
    file.read(0, &header, sizeof header);
    // The kind of ELF file this program is itself: its class, byte order and machine.
    const ElfW(Ehdr)* self = &__ehdr_start;
    // e_phentsize must equal this program's own header size so that the table can be read straight
    // into ElfW(Phdr) structs.
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != self->e_ident[EI_CLASS] ||
        header.e_ident[EI_DATA] != self->e_ident[EI_DATA] || header.e_type != ET_DYN ||
        header.e_machine != self->e_machine || header.e_phentsize != sizeof(ElfW(Phdr)))
        throw notAModule(path);

    std::uint64_t end = 0;
    if (!endOf(header.e_phoff, header.e_phnum, sizeof(ElfW(Phdr)), end))
        throw notAModule(path);
    if (end > file.size())
        throw cutShort(path, file.size(), end);
    // The section headers are only checked for bounds and are never read. A count of 0 skips the
    // check.
    if (header.e_shnum > 0) {
        std::uint64_t sectionsEnd = 0;
        if (!endOf(header.e_shoff, header.e_shnum, header.e_shentsize, sectionsEnd))
            throw notAModule(path);
        if (sectionsEnd > file.size())
            throw cutShort(path, file.size(), sectionsEnd);
    }
    // With e_phnum equal to 0 the read does nothing and the result is nullopt.
    std::vector<ElfW(Phdr)> segments(header.e_phnum);
    file.read(header.e_phoff, segments.data(), segments.size() * sizeof(ElfW(Phdr)));
    std::optional<std::string> note;
    for (const ElfW(Phdr) & segment : segments) {
        if (segment.p_type != PT_LOAD && segment.p_type != PT_NOTE)
            continue;
        std::uint64_t segmentEnd = 0;
        // A count of 1 makes this an overflow-checked p_offset + p_filesz.
        if (!endOf(segment.p_offset, 1, segment.p_filesz, segmentEnd))
            throw notAModule(path);
        if (segmentEnd > file.size())
            throw cutShort(path, file.size(), segmentEnd);
        // Every PT_LOAD and PT_NOTE segment is still bounds-checked after a match. Only the first
        // matching note is kept, and segments over 65536 bytes are skipped rather than refused.
        if (segment.p_type == PT_NOTE && !note && segment.p_filesz <= 65536) {
            std::vector<char> notes(segment.p_filesz);
            file.read(segment.p_offset, notes.data(), notes.size());
            note = findNote(notes, noteName, noteType);
        }
    }
    return note;
}

} // namespace tintlace
