#include "platform/UserError.h"

#include <cerrno>

namespace tintlace {

namespace {

UserError withReason(const std::string& message, int reason) {
    if (reason == 0)
        return UserError(message);
    return UserError(message + ": " + systemReason(reason), reason);
}

} // namespace

std::string systemReason(int reason) {
    switch (reason) {
    case 0:
        return "";
    case NotARegularFile:
        return "通常のファイルではありません";
    case ENOENT:
        return "そのようなファイルやフォルダはありません";
    case ENOTDIR:
        return "パスの途中がフォルダではありません";
    case EISDIR:
        return "フォルダです";
    case EACCES:
        return "アクセスが許可されていません";
    case EPERM:
        return "操作が許可されていません";
    case EROFS:
        return "読み取り専用のファイルシステムです";
    case ENOSPC:
        return "デバイスに空き領域がありません";
    case EDQUOT:
        return "ディスクの使用量の制限を超えています";
    case EFBIG:
        return "ファイルが大きすぎます";
    case ENAMETOOLONG:
        return "ファイル名が長すぎます";
    case ELOOP:
        return "シンボリックリンクが多すぎます";
    case EEXIST:
        return "ファイルがすでにあります";
    case EBUSY:
        return "使用中です";
    case ETXTBSY:
        return "実行中のファイルです";
    case EXDEV:
        return "別のファイルシステムです";
    case EMFILE:
    case ENFILE:
        return "開いているファイルが多すぎます";
    case EIO:
        return "入出力エラーです";
    case EBADF:
        return "書き込み用に開かれていません";
    case EPIPE:
        return "読み手がいません";
    case EINVAL:
    case EOPNOTSUPP:
        return "このファイルシステムではできません";
    default:
        return "エラー番号 " + std::to_string(reason);
    }
}

UserError cannotWriteError(const std::string& path, int reason) {
    return withReason(path + " に書き込めません", reason);
}
UserError cannotCreateFileError(const std::string& path, int reason) {
    return withReason("ファイル " + path + " を作成できません", reason);
}
UserError cannotOpenFileError(const std::string& path, int reason) {
    return withReason("ファイル " + path + " は開けません", reason);
}
UserError listIndexError(int index) {
    return UserError("リストのインデックスが範囲を超えています (" + std::to_string(index) + ")");
}
UserError invalidTextFileError(const std::string& path) {
    return UserError("ファイル " + path + " の文字コードが正しくありません");
}

UserError notAnIntegerError(const std::string& text) {
    return UserError("'" + text + "' は整数ではありません");
}
UserError clipboardError() {
    return UserError("クリップボードを開くことができません");
}

} // namespace tintlace
