#include "app/QtGuiModule.h"

#include "platform/UserError.h"
#include "store/DataDir.h"

#include <dlfcn.h>

#include <filesystem>
#include <iostream>

namespace tintlace {

namespace {

// The module, loaded once; its symbols stay for the rest of the program.
void* moduleSymbol(const char* name) {
    static void* const module = [] {
        const std::string path = qtGuiModulePath(programFolder());
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            throw UserError("cannot load " + path + ": " + dlerror());
        return handle;
    }();
    void* symbol = dlsym(module, name);
    if (!symbol)
        throw UserError(std::string("the Qt GUI module has no ") + name);
    return symbol;
}

} // namespace

std::string qtGuiModulePath(const std::string& executableFolder) {
    namespace fs = std::filesystem;
    const fs::path folder(executableFolder);
    const fs::path beside = folder / "tintlace-qtgui.so";
    std::error_code ignored;
    if (fs::is_regular_file(beside, ignored))
        return beside.string();
    return (folder / "../lib/tintlace/tintlace-qtgui.so").lexically_normal().string();
}

int runWindowFromModule(int& argc, char** argv) {
    try {
        auto* run =
            reinterpret_cast<decltype(&tintlaceRunWindow)>(moduleSymbol("tintlaceRunWindow"));
        return run(&argc, argv);
    } catch (const UserError& error) {
        std::cerr << "tintlace: " << error.what() << '\n';
        return 1;
    }
}

Drawing* startDrawingFromModule(int& argc, char** argv) {
    auto* start =
        reinterpret_cast<decltype(&tintlaceStartDrawing)>(moduleSymbol("tintlaceStartDrawing"));
    return start(&argc, argv);
}

} // namespace tintlace
