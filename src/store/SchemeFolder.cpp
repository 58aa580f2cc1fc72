#include "store/SchemeFolder.h"

#include "platform/Cp932.h"
#include "platform/Utf8.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

namespace tintlace {

namespace {

constexpr std::string_view extension = ".tlc";
constexpr std::size_t MaxFileNameBytes = 255; // NAME_MAX of Linux file systems

std::string fileNameOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

bool isSafeSchemeName(std::string_view name) {
    if (name.empty() || name.front() == '.')
        return false; // also "." and ".."
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        // Control characters (NUL, TAB, LF, CR, ESC, DEL, ...) make names that cannot be
        // typed, listed in one line or shown safely on a terminal.
        if (byte == '/' || byte == '\\' || byte < 0x20 || byte == 0x7F)
            return false;
    }
    return isValidUtf8(name) && name.size() + extension.size() <= MaxFileNameBytes;
}

std::string schemeFilePath(const std::string& schemeDir, std::string_view name) {
    return schemeDir + std::string(name) + std::string(extension);
}

std::string schemeNameOf(const std::string& utf8Path) {
    std::string name = fileNameOf(utf8Path);
    if (name.size() > extension.size() && name.ends_with(extension))
        name.resize(name.size() - extension.size());
    return name;
}

bool isOrdinarySchemeFile(const std::string& utf8Path) {
    std::string name = fileNameOf(utf8Path);
    if (name.empty() || name.front() == '.')
        return false;
    struct stat info {};
    return ::stat(utf8Path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::vector<std::string> listSchemeNames(const std::string& schemeDir) {
    std::vector<std::string> names;
    std::error_code error;
    std::filesystem::directory_iterator it(schemeDir, error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        std::string fileName = it->path().filename().string();
        if (fileName.size() <= extension.size() || !fileName.ends_with(extension))
            continue;
        if (!isOrdinarySchemeFile(it->path().string()))
            continue;
        std::string name = fileName.substr(0, fileName.size() - extension.size());
        if (isSafeSchemeName(name))
            names.push_back(std::move(name));
    }
    // Names of code page 932 in the order of their bytes there, the order users know from
    // earlier versions; the names beyond it after them.
    auto key = [](const std::string& name) {
        const std::optional<std::string> cp932 = utf8ToCp932(name);
        return std::pair(!cp932.has_value(), cp932.value_or(name));
    };
    std::sort(names.begin(), names.end(),
              [&](const std::string& a, const std::string& b) { return key(a) < key(b); });
    return names;
}

void ensureSchemeDir(const std::string& schemeDir) {
    ::mkdir(schemeDir.c_str(), 0777);
}

bool deleteSchemeFile(const std::string& utf8Path) {
    return ::unlink(utf8Path.c_str()) == 0;
}

} // namespace tintlace
