#pragma once
// A small ini file on disk. A read takes the whole file as it is at that moment, so that many
// values come from one look at the file; every write changes one entry and puts the whole
// file back at once (temporary file renamed over the old one), so the file never stands
// half-written. How names and lines are handled: IniText.h.
#include <optional>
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

private:
    std::string m_text;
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

private:
    void writeValue(std::string_view section, std::string_view key, std::string_view value);

    std::string m_path;
};

} // namespace tintlace
