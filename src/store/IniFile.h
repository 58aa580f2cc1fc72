#pragma once
// A small ini file on disk. A read takes the whole file as it is at that moment, so that many
// values come from one look at the file; a write changes one or several entries and puts the
// whole file back at once (temporary file renamed over the old one), so the file never stands
// half-written. How names and lines are handled: IniText.h.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tintlace {

// The entries of ini text, as read once.
class IniValues {
public:
    IniValues() = default;
    explicit IniValues(std::string text) : m_text(std::move(text)) {}

    // A missing section or key, or a value that is no decimal integer, gives the default.
    int readInteger(std::string_view section, std::string_view key, int defaultValue) const;
    // Read as an integer by the same rule; any value other than 0 is true.
    bool readBool(std::string_view section, std::string_view key, bool defaultValue) const;
    // The value as written, blanks around it and one pair of enclosing quotes removed.
    std::optional<std::string> readText(std::string_view section, std::string_view key) const;

private:
    std::string m_text;
};

// One entry to write: `value` is the text after "=".
struct IniEntry {
    std::string_view section;
    std::string_view key;
    std::string value;
};

class IniFile {
public:
    explicit IniFile(std::string path) : m_path(std::move(path)) {}

    const std::string& path() const { return m_path; }

    // The file as it is now. A file that is missing, unreadable, no regular file (a pipe, a
    // device) or larger than MaxStoredFileBytes (FileIo.h) reads as one without entries.
    IniValues read() const;

    // Throw cannotWriteError(path) when the file cannot be written; the old file then stays
    // exactly as it was. A write creates a missing file (not a missing folder); an existing
    // file that cannot be read is never replaced.
    void writeInteger(std::string_view section, std::string_view key, int value);
    void writeBool(std::string_view section, std::string_view key, bool value);
    // Sets the entries in their order with one replacement of the file: the result is byte for
    // byte what writing them one at a time gives, but the file is read and replaced once, and
    // either all of them are saved or none.
    void writeEntries(std::span<const IniEntry> entries);

    // How writeInteger and writeBool spell a value.
    static std::string integerText(int value) { return std::to_string(value); }
    static std::string boolText(bool value) { return value ? "1" : "0"; }

private:
    std::string m_path;
};

} // namespace tintlace
