#pragma once
// Whole-file reading and crash-safe replacement of the small files that hold the user's data.
#include <cstddef>
#include <string>
#include <string_view>

namespace tintlace {

// The most bytes a settings or scheme file may hold. The largest valid ones hold a few KiB; a
// larger file is none of them, and reading it whole would only cost time and memory.
inline constexpr std::size_t MaxStoredFileBytes = 1024 * 1024;

struct FileContents {
    enum class Status {
        Ok,      // `bytes` holds the whole file
        Missing, // no such file (or a path component is not a folder)
        Failed,  // the path exists but gives no file contents: no regular file (a folder, a
                 // pipe, a device, also behind a link), no permission, an I/O error, or more
                 // than MaxStoredFileBytes bytes
    };
    Status status = Status::Missing;
    std::string bytes;
    // Why it is not Ok, as UserError::reason gives it: the system's errno, NotARegularFile or
    // LargerThanAllowed.
    int reason = 0;
};

// Reads the file without ever waiting (a pipe is refused at once), and stops as soon as it
// holds more than MaxStoredFileBytes bytes (a file that grows while it is read).
FileContents readWholeFile(const std::string& path);

// Writes `bytes` through writeFileAtomically (a new file in the same folder, flushed and put in
// place of `path`). Tells whether that worked and, when not, the reason as UserError::reason
// gives it (0 when there is none). It fails also when `path` is something other than a regular
// file; the new file is then removed and whatever stands at `path` is left
// exactly as it was. A replaced file keeps its permission bits.
struct ReplaceResult {
    bool ok = true;
    int reason = 0;
};
[[nodiscard]] ReplaceResult replaceFileAtomically(const std::string& path, std::string_view bytes);

} // namespace tintlace
