#pragma once
// Where the settings file and the scheme folder live.
//
// Per user, following the XDG base directories: the settings file in
// "$XDG_CONFIG_HOME/tintlace/" (default "~/.config/tintlace/"), the schemes in
// "$XDG_DATA_HOME/tintlace/tlcdata/" (default "~/.local/share/tintlace/tlcdata/"). A variable
// that is empty or not an absolute path counts as unset, as the XDG rules ask.
//
// Portable: when a "tintlace.ini" already stands beside the executable, the settings file and
// "tlcdata/" both stay beside it, so that the program and its files can be carried together.
// Otherwise nothing is ever written beside the executable.
//
// Earlier versions kept the schemes of an installed program in "~/.config/tintlace/tlcdata/";
// they move to the new scheme folder once, at start-up (moveEarlierSchemes).
#include <optional>
#include <string>

namespace tintlace {

// The two folders the program reads and writes; both end in "/".
struct DataFolders {
    std::string settingsDir; // holds the settings file
    std::string schemeDir;   // holds the "*.tlc" scheme files

    bool operator==(const DataFolders&) const = default;
};

// The parts of the environment that decide the per-user folders, as the process sees them.
struct FolderEnvironment {
    std::string home;                      // the user's home folder
    std::optional<std::string> configHome; // XDG_CONFIG_HOME; nullopt when unset
    std::optional<std::string> dataHome;   // XDG_DATA_HOME; nullopt when unset

    bool operator==(const FolderEnvironment&) const = default;
};

struct FolderChoice {
    DataFolders folders;
    bool portable = false;
    // The scheme folder of earlier versions whose files move into folders.schemeDir; empty in
    // portable mode, and when it is the same folder as folders.schemeDir.
    std::string earlierSchemeDir;

    bool operator==(const FolderChoice&) const = default;
};

// The choice itself, from the facts alone: `settingsBesideExecutable` tells whether a
// "tintlace.ini" stands in `executableFolder` (with or without a trailing "/").
FolderChoice chooseDataFolders(const std::string& executableFolder, bool settingsBesideExecutable,
                               const FolderEnvironment& environment);

// HOME (the password database's home folder when HOME is unset or empty), XDG_CONFIG_HOME and
// XDG_DATA_HOME of this process.
FolderEnvironment currentEnvironment();

// True when anything named "tintlace.ini" stands in the folder (a link counts as well).
bool hasSettingsBeside(const std::string& executableFolder);

// Start-up: chooses the folders for this executable and environment; outside portable mode it
// creates the two per-user folders (with their parents) and moves the earlier schemes over.
// Nothing is written beside the executable unless it is portable. Folders that cannot be
// created are still returned: the writes into them then report the failure.
DataFolders openDataFolders(const std::string& executableFolder,
                            const FolderEnvironment& environment);

// The folder of this running program ("/proc/self/exe" resolved), ending in "/".
std::string programFolder();
// openDataFolders for this program and this process's environment.
DataFolders openProgramDataFolders();

// Moves every scheme file ("*.tlc", not hidden, a regular file or a link to one) from `fromDir`
// into `toDir`, creating `toDir` when there is something to move, and removes `fromDir` when
// that leaves it empty. Other files and folders stay where they are.
//
// Nothing is ever overwritten or lost: a name already taken in `toDir` by a file with other
// contents makes the scheme move under the first free name "NAME (2)", "NAME (3)", ... (up to
// 99); a file with the same contents already there means the scheme was moved before, and the
// old copy goes; a link in `toDir` that leads to the scheme itself leaves it where it is. Each file
// is moved with one rename that never replaces (across file systems: copied, flushed, put in place
// without replacing, and only then removed from `fromDir`), so an interrupted move leaves the
// scheme in one folder or identical in both, and the next start finishes it. A file that cannot be
// moved stays in `fromDir`.
void moveEarlierSchemes(const std::string& fromDir, const std::string& toDir);

} // namespace tintlace
