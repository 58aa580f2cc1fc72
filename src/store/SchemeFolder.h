#pragma once
// Scheme names and the files they stand for in the scheme folder.
//
// A scheme name is UTF-8 text; its file is schemeDir + name + ".tlc", the name's UTF-8 bytes
// as they are (so a name that code page 932 holds names the file an earlier version wrote). Only
// ordinary files count as schemes: regular files (a link to one counts) whose name does not
// start with "." (hidden).
#include <string>
#include <string_view>
#include <vector>

namespace tintlace {

// False for a name that could reach outside the scheme folder or name no scheme file:
// empty; "." or ".."; any "/" or "\"; a leading "." (the file would be hidden and never listed
// or loaded); control characters (U+0000..U+001F, U+007F); text that is not UTF-8; a name whose
// file name (with ".tlc") passes the 255 bytes a Linux file name may hold.
bool isSafeSchemeName(std::string_view name);

// schemeDir + name + ".tlc". Check the name with isSafeSchemeName first.
std::string schemeFilePath(const std::string& schemeDir, std::string_view name);

// The scheme a file stands for: its file name without the folder and without ".tlc".
std::string schemeNameOf(const std::string& utf8Path);

// True when the path names an existing regular file whose name does not start with ".".
bool isOrdinarySchemeFile(const std::string& utf8Path);

// The names of the ordinary "*.tlc" files of the folder, without ".tlc": those that code page
// 932 holds sorted by their bytes in it, then the others by their UTF-8 bytes. Names that
// isSafeSchemeName refuses are passed over (they could not be loaded). A missing or unreadable
// folder gives an empty list.
std::vector<std::string> listSchemeNames(const std::string& schemeDir);

// Creates the scheme folder (one level) when it is missing. Failures are left to the write
// that follows, which reports the file it cannot create.
void ensureSchemeDir(const std::string& schemeDir);

// Removes the file (never a folder); true when it was removed.
bool deleteSchemeFile(const std::string& utf8Path);

} // namespace tintlace
