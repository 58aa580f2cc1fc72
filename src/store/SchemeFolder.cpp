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
    // Scheme names stay within code page 932, so that every name can be listed, sorted and
    // typed as it always could.
    return isValidUtf8(name) && utf8ToCp932(name).has_value();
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
    // Ordered by the names' bytes in code page 932, as the list has always been.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return *utf8ToCp932(a) < *utf8ToCp932(b);
    });
    return names;
}

void ensureSchemeDir(const std::string& schemeDir) {
    ::mkdir(schemeDir.c_str(), 0777);
}

bool deleteSchemeFile(const std::string& utf8Path) {
    return ::unlink(utf8Path.c_str()) == 0;
}

} // namespace tintlace
