#include "app/QtGuiModule.h"

#include "platform/ExecutablePath.h"
#include "platform/ModuleFile.h"
#include "platform/UserError.h"
#include "platform/UserText.h"
#include "translation/UiLanguage.h"

#include <dlfcn.h>

#include <filesystem>
#include <iostream>

namespace tintlace {

namespace {

// What is wrong with a module that cannot be used.
// clang-format off
constexpr TextSource OtherBuildMessage =
    TINTLACE_TEXT("ModuleFile", "別のビルドのモジュールです（%1。このプログラムは %2）");
constexpr TextSource OtherInterfaceMessage =
    TINTLACE_TEXT("ModuleFile", "インターフェイスの版 %1 に対応していません");
constexpr TextSource NoProgramPathMessage =
    TINTLACE_TEXT("ModuleFile", "プログラムのファイルの場所がわからないため、モジュール tintlace-qtgui.so を探せません");
// clang-format on

// Loads the module at `path` after its file is checked. It stays loaded for the rest of the
// program: Qt keeps pointers into it until the process ends.
const QtGuiFunctions& loadModule(const std::string& path) {
    const std::optional<std::string> version = readModuleNote(path, QtGuiNoteName, QtGuiNoteType);
    if (version != QtGuiInterfaceVersion)
        throw cannotLoadModuleError(
            path, userText(OtherBuildMessage, {version.value_or("?"), QtGuiInterfaceVersion}));
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
        throw cannotLoadModuleError(path, ::dlerror());
    auto* entry =
        reinterpret_cast<decltype(&tintlaceQtGuiModule)>(::dlsym(handle, "tintlaceQtGuiModule"));
    const QtGuiFunctions* functions = entry ? entry(QtGuiInterfaceVersion) : nullptr;
    if (functions == nullptr)
        throw cannotLoadModuleError(path, userText(OtherInterfaceMessage, {QtGuiInterfaceVersion}));
    return *functions;
}

} // namespace

std::string qtGuiModulePath(const std::string& executablePath) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(executablePath).parent_path();
    const fs::path beside = folder / "tintlace-qtgui.so";
    std::error_code ignored;
    if (fs::is_regular_file(beside, ignored))
        return beside.string();
    return (folder / "../lib/tintlace/tintlace-qtgui.so").lexically_normal().string();
}

const QtGuiFunctions& qtGuiModule() {
    static const QtGuiFunctions& functions = [] {
        const std::optional<std::string> program = executablePath();
        if (!program)
            throw UserError(userText(NoProgramPathMessage));
        return std::cref(loadModule(qtGuiModulePath(*program)));
    }();
    return functions;
}

int runWindowFromModule(int& argc, char** argv) {
    const QtGuiFunctions* module = nullptr;
    try {
        module = &qtGuiModule();
    } catch (const UserError&) {
        // The window chooses the language of its texts itself, so none is chosen yet: choose it
        // now, and load again to have the message in it.
        installTextLanguage(systemUiLanguage());
        try {
            module = &qtGuiModule();
        } catch (const UserError& error) {
            std::cerr << "tintlace: " << error.what() << '\n';
            return 1;
        }
    }
    return module->runWindow(argc, argv);
}

DrawingPtr startDrawingFromModule(int& argc, char** argv) {
    return qtGuiModule().startDrawing(argc, argv);
}

} // namespace tintlace
