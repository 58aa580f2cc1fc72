/*
 * Reads and writes ini settings on disk by treating the file as one text snapshot. IniValues holds
 * the bytes of one read and answers every lookup by running iniValue over them. IniFile::read
 * builds that snapshot, and any status other than Ok yields an empty one. Every write goes through
 * writeEntries, which reads the current file, applies each entry with withIniValue and replaces
 * the file once. writeInteger and writeBool are one-entry calls to it.
 */
#include "store/IniFile.h"

#include "platform/UserError.h"
#include "store/DecimalInt.h"
#include "store/FileIo.h"
#include "store/IniText.h"

namespace tintlace {

int IniValues::readInteger(std::string_view section, std::string_view key, int defaultValue) const {
    std::optional<std::string> text = iniValue(m_text, section, key);
    if (!text)
        return defaultValue;
    // A present value that parseDecimalInt refuses falls back to the default, the same as a
    // missing key.
    return parseDecimalInt(*text).value_or(defaultValue);
}

bool IniValues::readBool(std::string_view section, std::string_view key, bool defaultValue) const {
    // A default of true becomes 1, so a missing key gives 1 != 0, which is true. A stored "2" also
    // reads as true.
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

std::optional<std::string> IniValues::readText(std::string_view section,
                                               std::string_view key) const {
    return iniValue(m_text, section, key);
}

IniValues IniFile::read() const {
    FileContents file = readWholeFile(m_path);
    if (file.status != FileContents::Status::Ok)
        return IniValues();
    return IniValues(std::move(file.bytes));
}

void IniFile::writeEntries(std::span<const IniEntry> entries) {
    FileContents file = readWholeFile(m_path);
    // An existing file that cannot be read must not be replaced by one holding only our entries.
    if (file.status == FileContents::Status::Failed)
        throw cannotWriteError(m_path);
    std::string text = std::move(file.bytes);
    // Each entry sees the text left by the ones before it, so a key given twice ends with its last
    // value.
    for (const IniEntry& entry : entries)
        text = withIniValue(text, entry.section, entry.key, entry.value);
    if (const ReplaceResult written = replaceFileAtomically(m_path, text); !written.ok)
        throw cannotWriteError(m_path, written.reason);
}

void IniFile::writeInteger(std::string_view section, std::string_view key, int value) {
    const IniEntry entry{section, key, integerText(value)};
    writeEntries({&entry, 1});
}

void IniFile::writeBool(std::string_view section, std::string_view key, bool value) {
    const IniEntry entry{section, key, boolText(value)};
    writeEntries({&entry, 1});
}

} // namespace tintlace
