#include "store/DataDir.h"

#include "platform/FileSink.h"
#include "store/FileIo.h"
#include "store/Settings.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace tintlace {

namespace {

constexpr std::string_view SchemeExtension = ".tlc";

std::string withTrailingSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

// An XDG variable counts only when it holds an absolute path.
std::string userFolder(const std::optional<std::string>& variable, const std::string& home,
                       const char* fallbackInHome) {
    if (variable && !variable->empty() && variable->front() == '/')
        return withTrailingSlash(*variable);
    return withTrailingSlash(home) + fallbackInHome;
}

bool sameFolderByName(const std::string& a, const std::string& b) {
    return std::filesystem::path(a).lexically_normal() ==
           std::filesystem::path(b).lexically_normal();
}

std::optional<std::string> variable(const char* name) {
    if (const char* value = std::getenv(name))
        return std::string(value);
    return std::nullopt;
}

// ---- moving the earlier schemes ---------------------------------------------------------------

enum class Placement {
    Placed,      // the file now stands under the new name, and no longer under the old one
    Taken,       // something already stands under the new name; nothing was changed
    CrossDevice, // the two names lie on different file systems; nothing was changed
    Failed,      // nothing was changed
};

void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Renames without ever replacing what stands at `to`. Where the file system has no such rename,
// a hard link (which never replaces either) and the removal of the old name do the same in two
// steps; between them both names show the same file.
Placement renameWithoutReplacing(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return Placement::Placed;
    if (errno == EEXIST)
        return Placement::Taken;
    if (errno == EXDEV)
        return Placement::CrossDevice;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return Placement::Failed;
    if (::link(from.c_str(), to.c_str()) != 0)
        return errno == EEXIST ? Placement::Taken : Placement::Failed;
    ::unlink(from.c_str());
    return Placement::Placed;
}

bool writeAll(int fd, const std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The hidden name of a copy being made, as mkostemp completes it.
constexpr std::string_view CopyPrefix = ".tintlace-";
constexpr std::size_t CopyNameLength = CopyPrefix.size() + 6;

// Copies `from` (read through a link) to a new file `to`: the copy is written and flushed
// without a name where the file system allows it (an interruption leaves nothing), else under
// a hidden temporary name (an interruption leaves it beside the schemes, and the next move
// removes it); then put in place without replacing and flushed into its folder before `from`
// is removed, so that an interruption at worst leaves the scheme in both folders.
Placement copyWithoutReplacing(const std::string& from, const std::string& toFolder,
                               const std::string& to) {
    FileContents contents = readWholeFile(from);
    struct stat info {};
    if (contents.status != FileContents::Status::Ok || ::stat(from.c_str(), &info) != 0)
        return Placement::Failed;
    if (const int fd = ::open(toFolder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666); fd >= 0) {
        ::fchmod(fd, info.st_mode & 07777);
        const bool written = writeAll(fd, contents.bytes) && ::fsync(fd) == 0;
        const bool linked = written && linkAnonymousFile(fd, to);
        const int error = errno;
        ::close(fd);
        if (!linked)
            return written && error == EEXIST ? Placement::Taken : Placement::Failed;
        syncFolder(toFolder);
        ::unlink(from.c_str());
        return Placement::Placed;
    }
    std::string temporary = toFolder + std::string(CopyPrefix) + "XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return Placement::Failed;
    ::fchmod(fd, info.st_mode & 07777);
    const bool written = writeAll(fd, contents.bytes) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !written) {
        ::unlink(temporary.c_str());
        return Placement::Failed;
    }
    const Placement placement = renameWithoutReplacing(temporary, to);
    if (placement != Placement::Placed) {
        ::unlink(temporary.c_str());
        return placement == Placement::CrossDevice ? Placement::Failed : placement;
    }
    syncFolder(toFolder);
    ::unlink(from.c_str());
    return Placement::Placed;
}

// Removes the hidden temporary files that a move interrupted while copying left in `folder`:
// regular files named as copyWithoutReplacing names them, nothing else.
void removeInterruptedCopies(const std::string& folder) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        const bool copyName = name.size() == CopyNameLength && name.starts_with(CopyPrefix) &&
                              std::all_of(name.begin() + CopyPrefix.size(), name.end(),
                                          [](unsigned char c) { return std::isalnum(c) != 0; });
        struct stat own {};
        if (copyName && ::lstat(it->path().c_str(), &own) == 0 && S_ISREG(own.st_mode))
            ::unlink(it->path().c_str());
    }
}

bool sameContents(const std::string& a, const std::string& b) {
    const FileContents first = readWholeFile(a);
    const FileContents second = readWholeFile(b);
    return first.status == FileContents::Status::Ok && second.status == FileContents::Status::Ok &&
           first.bytes == second.bytes;
}

// The file name of `stem` with the n-th free-name suffix: "stem.tlc", "stem (2).tlc", ...
std::string schemeFileName(const std::string& stem, int n) {
    std::string name = stem;
    if (n > 1)
        name += " (" + std::to_string(n) + ")";
    return name + std::string(SchemeExtension);
}

void moveScheme(const std::string& fromDir, const std::string& fileName, bool isLink,
                const std::string& toDir) {
    const std::string from = fromDir + fileName;
    const std::string stem = fileName.substr(0, fileName.size() - SchemeExtension.size());
    constexpr int LastFreeName = 99;
    for (int n = 1; n <= LastFreeName; ++n) {
        const std::string to = toDir + schemeFileName(stem, n);
        // A link is copied: moved into another folder, a relative link would lead elsewhere.
        Placement placement = isLink ? Placement::CrossDevice : renameWithoutReplacing(from, to);
        if (placement == Placement::CrossDevice)
            placement = copyWithoutReplacing(from, toDir, to);
        if (placement != Placement::Taken)
            return; // moved, or left where it is
        struct stat source {
        }, taken{}, takenOwn{};
        if (::stat(from.c_str(), &source) == 0 && ::stat(to.c_str(), &taken) == 0 &&
            ::lstat(to.c_str(), &takenOwn) == 0 && source.st_dev == taken.st_dev &&
            source.st_ino == taken.st_ino) {
            // The very same file. A second name of its own (an interrupted move by hard link)
            // makes the old one redundant; a link to it means the new folder reaches the
            // scheme where it is, and it must stay there.
            if (S_ISREG(takenOwn.st_mode))
                ::unlink(from.c_str());
            return;
        }
        if (sameContents(from, to)) {
            ::unlink(from.c_str()); // an earlier, interrupted copy had placed it already
            return;
        }
    }
}

} // namespace

FolderChoice chooseDataFolders(const std::string& executableFolder, bool settingsBesideExecutable,
                               const FolderEnvironment& environment) {
    FolderChoice choice;
    if (settingsBesideExecutable) {
        const std::string folder = withTrailingSlash(executableFolder);
        choice.folders = {folder, folder + "tlcdata/"};
        choice.portable = true;
        return choice;
    }
    const std::string config = userFolder(environment.configHome, environment.home, ".config/");
    const std::string data = userFolder(environment.dataHome, environment.home, ".local/share/");
    choice.folders = {config + "tintlace/", data + "tintlace/tlcdata/"};
    const std::string earlier = config + "tintlace/tlcdata/";
    if (!sameFolderByName(earlier, choice.folders.schemeDir))
        choice.earlierSchemeDir = earlier;
    return choice;
}

FolderEnvironment currentEnvironment() {
    FolderEnvironment environment;
    if (const char* home = std::getenv("HOME"); home && *home)
        environment.home = home;
    else if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
        environment.home = entry->pw_dir;
    else
        environment.home = "/tmp";
    environment.configHome = variable("XDG_CONFIG_HOME");
    environment.dataHome = variable("XDG_DATA_HOME");
    return environment;
}

bool hasSettingsBeside(const std::string& executableFolder) {
    struct stat info {};
    return !executableFolder.empty() &&
           ::lstat((withTrailingSlash(executableFolder) + SettingsFileName).c_str(), &info) == 0;
}

DataFolders openDataFolders(const std::string& executableFolder,
                            const FolderEnvironment& environment) {
    const FolderChoice choice =
        chooseDataFolders(executableFolder, hasSettingsBeside(executableFolder), environment);
    if (!choice.portable) {
        std::error_code ignored;
        std::filesystem::create_directories(choice.folders.settingsDir, ignored);
        std::filesystem::create_directories(choice.folders.schemeDir, ignored);
        if (!choice.earlierSchemeDir.empty())
            moveEarlierSchemes(choice.earlierSchemeDir, choice.folders.schemeDir);
    }
    return choice.folders;
}

void moveEarlierSchemes(const std::string& fromDir, const std::string& toDir) {
    const std::string from = withTrailingSlash(fromDir);
    const std::string to = withTrailingSlash(toDir);
    std::error_code error;
    if (!std::filesystem::is_directory(from, error) || std::filesystem::equivalent(from, to, error))
        return;
    removeInterruptedCopies(to);

    struct SchemeFile {
        std::string name;
        bool isLink;
    };
    std::vector<SchemeFile> files;
    for (std::filesystem::directory_iterator it(from, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= SchemeExtension.size() || !name.ends_with(SchemeExtension) ||
            name.front() == '.')
            continue;
        struct stat own {
        }, target{};
        const std::string path = from + name;
        if (::lstat(path.c_str(), &own) != 0 || ::stat(path.c_str(), &target) != 0 ||
            !S_ISREG(target.st_mode))
            continue;
        files.push_back({name, S_ISLNK(own.st_mode)});
    }
    if (error)
        return;
    // Links first, while every scheme they may lead to still stands here (a link is copied,
    // and a link to a scheme moved before it would lead nowhere). Then in name order, so that
    // which scheme gets which free name does not depend on the listing.
    std::sort(files.begin(), files.end(), [](const SchemeFile& a, const SchemeFile& b) {
        return a.isLink != b.isLink ? a.isLink : a.name < b.name;
    });
    if (!files.empty()) {
        std::filesystem::create_directories(to, error);
        if (!std::filesystem::is_directory(to, error))
            return;
        for (const SchemeFile& file : files)
            moveScheme(from, file.name, file.isLink, to);
        syncFolder(to);
        syncFolder(from);
    }
    ::rmdir(from.c_str()); // only when nothing else is left in it
}

std::string programFolder() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return "./";
    return exe.parent_path().string() + "/";
}

DataFolders openProgramDataFolders() {
    return openDataFolders(programFolder(), currentEnvironment());
}

} // namespace tintlace
