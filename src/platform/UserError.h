#pragma once
// Failures that the user sees: the message is the text shown in the error box.
// Messages are UTF-8 (they are shown by the window, never stored in CP932 files), in the user
// interface's language (platform/UserText.h).
#include <stdexcept>
#include <string>

namespace tintlace {

class UserError : public std::runtime_error {
public:
    explicit UserError(const std::string& message, int reason = 0)
        : std::runtime_error(message), m_reason(reason) {}
    // Why the system refused, as systemReason takes it; 0 when the message gives no reason.
    int reason() const { return m_reason; }

private:
    int m_reason;
};

// A reason of this program's own rather than of the system: the path names something other
// than a regular file (a folder, a device, a pipe).
inline constexpr int NotARegularFile = -1;
// Another reason of this program's own: the file is larger than the 1 MiB that a file read
// whole (a settings or scheme file) may hold.
inline constexpr int LargerThanAllowed = -2;

// The reason for a failure as the messages below give it: an errno value, NotARegularFile or
// LargerThanAllowed, in the language of the user interface. "" for 0.
std::string systemReason(int reason);

// The platform's error texts; `path` and `text` are UTF-8. A non-zero `reason` follows the
// text after ": ".
UserError cannotWriteError(const std::string& path, int reason = 0); // "%s に書き込めません"
UserError cannotCreateFileError(const std::string& path,
                                int reason = 0); // "ファイル %s を作成できません"
UserError cannotOpenFileError(const std::string& path,
                              int reason = 0); // "ファイル %s は開けません"
UserError listIndexError(int index); // "リストのインデックスが範囲を超えています (%d)"
UserError notAnIntegerError(const std::string& text); // "'%s' は整数ではありません"
UserError
invalidTextFileError(const std::string& path); // "ファイル %s の文字コードが正しくありません"
UserError clipboardError(); // "クリップボードを開くことができません"

} // namespace tintlace
