#include "platform/UserError.h"

#include "platform/UserText.h"

namespace tintlace {

namespace {

UserError error(TextSource source, std::initializer_list<std::string_view> arguments = {}) {
    return UserError(userText(source, arguments));
}

} // namespace

UserError cannotWriteError(const std::string& path) {
    return error(TINTLACE_TEXT("UserError", "%1 に書き込めません"), {path});
}
UserError cannotCreateFileError(const std::string& path) {
    return error(TINTLACE_TEXT("UserError", "ファイル %1 を作成できません"), {path});
}
UserError cannotOpenFileError(const std::string& path) {
    return error(TINTLACE_TEXT("UserError", "ファイル %1 は開けません"), {path});
}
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
