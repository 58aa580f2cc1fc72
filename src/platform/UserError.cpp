/*
 * Builds the platform's user-visible errors. Each message is translated through userText when it
 * is made. When a reason is given, its text from systemReason is appended after ": " and the
 * number is kept in the error, where reason() returns it.
 */
#include "platform/UserError.h"

#include "platform/UserText.h"

#include <cerrno>

namespace tintlace {

namespace {

// A reason of 0 gives the bare message and a reason() of 0, so there is no trailing ": ".
UserError withReason(const std::string& message, int reason) {
    if (reason == 0)
        return UserError(message);
    return UserError(message + ": " + systemReason(reason), reason);
}

// For messages that carry no system reason; their reason() is always 0.
UserError error(TextSource source, std::initializer_list<std::string_view> arguments = {}) {
    return UserError(userText(source, arguments));
}

} // namespace

// Maps errno values and the program's two negative reasons to translated texts. Any other number
// falls to the numbered text, with its %1 filled by the decimal value.
std::string systemReason(int reason) {
    switch (reason) {
    case 0:
        return "";
    case NotARegularFile:
        return userText(TINTLACE_TEXT("SystemReason", "通常のファイルではありません"));
    case LargerThanAllowed:
        return userText(TINTLACE_TEXT("SystemReason", "上限の 1 MiB を超えています"));
    case ENOENT:
        return userText(TINTLACE_TEXT("SystemReason", "そのようなファイルやフォルダはありません"));
    case ENOTDIR:
        return userText(TINTLACE_TEXT("SystemReason", "パスの途中がフォルダではありません"));
    case EISDIR:
        return userText(TINTLACE_TEXT("SystemReason", "フォルダです"));
    case EACCES:
        return userText(TINTLACE_TEXT("SystemReason", "アクセスが許可されていません"));
    case EPERM:
        return userText(TINTLACE_TEXT("SystemReason", "操作が許可されていません"));
    case EROFS:
        return userText(TINTLACE_TEXT("SystemReason", "読み取り専用のファイルシステムです"));
    case ENOSPC:
        return userText(TINTLACE_TEXT("SystemReason", "デバイスに空き領域がありません"));
    case EDQUOT:
        return userText(TINTLACE_TEXT("SystemReason", "ディスクの使用量の制限を超えています"));
    case EFBIG:
        return userText(TINTLACE_TEXT("SystemReason", "ファイルが大きすぎます"));
    case ENAMETOOLONG:
        return userText(TINTLACE_TEXT("SystemReason", "ファイル名が長すぎます"));
    case ELOOP:
        return userText(TINTLACE_TEXT("SystemReason", "シンボリックリンクが多すぎます"));
    case EEXIST:
        return userText(TINTLACE_TEXT("SystemReason", "ファイルがすでにあります"));
    case EBUSY:
        return userText(TINTLACE_TEXT("SystemReason", "使用中です"));
    case ETXTBSY:
        return userText(TINTLACE_TEXT("SystemReason", "実行中のファイルです"));
    case EXDEV:
        return userText(TINTLACE_TEXT("SystemReason", "別のファイルシステムです"));
    // The process's limit and the system's limit on open files give the same text.
    case EMFILE:
    case ENFILE:
        return userText(TINTLACE_TEXT("SystemReason", "開いているファイルが多すぎます"));
    case EIO:
        return userText(TINTLACE_TEXT("SystemReason", "入出力エラーです"));
    // EBADF reads as not open for writing. writeNamedDescriptor raises it for a descriptor it
    // refuses, and a write to a closed or read-only descriptor fails with it too.
    case EBADF:
        return userText(TINTLACE_TEXT("SystemReason", "書き込み用に開かれていません"));
    case EPIPE:
        return userText(TINTLACE_TEXT("SystemReason", "読み手がいません"));
    case EINVAL:
    case EOPNOTSUPP:
        return userText(TINTLACE_TEXT("SystemReason", "このファイルシステムではできません"));
    default:
        return userText(TINTLACE_TEXT("SystemReason", "エラー番号 %1"), {std::to_string(reason)});
    }
}

// The path goes in as %1 of the translated text, so a translation may move it. A "%1" inside the
// path is not expanded again.
UserError cannotWriteError(const std::string& path, int reason) {
    return withReason(userText(TINTLACE_TEXT("UserError", "%1 に書き込めません"), {path}), reason);
}
UserError cannotCreateFileError(const std::string& path, int reason) {
    return withReason(userText(TINTLACE_TEXT("UserError", "ファイル %1 を作成できません"), {path}),
                      reason);
}
UserError cannotOpenFileError(const std::string& path, int reason) {
    return withReason(userText(TINTLACE_TEXT("UserError", "ファイル %1 は開けません"), {path}),
                      reason);
}
// The index is written in decimal, a negative one with its sign.
UserError listIndexError(int index) {
    return error(TINTLACE_TEXT("UserError", "リストのインデックスが範囲を超えています (%1)"),
                 {std::to_string(index)});
}
UserError invalidTextFileError(const std::string& path) {
    return error(TINTLACE_TEXT("UserError", "ファイル %1 の文字コードが正しくありません"), {path});
}

UserError notAnIntegerError(const std::string& text) {
    return error(TINTLACE_TEXT("UserError", "'%1' は整数ではありません"), {text});
}
UserError clipboardError() {
    return error(TINTLACE_TEXT("UserError", "クリップボードを開くことができません"));
}

} // namespace tintlace
