/*
 * Turns a module file name into factories for the classes inside it, taken from a table of modules
 * linked into the executable or from a shared library opened at run time. load() only records the
 * request. The next poll() resolves it, stores the module's two entry functions and raises an
 * event, so listeners run inside poll(). getClass() wraps the stored functions in a factory and
 * throws while no module is loaded. The built-in table is shared by all loaders of the process.
 */
#include "host/ClassLoader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "engine/display/Clip.h"

namespace {
struct BuiltIn {
    LimelightHasClassFn has;
    LimelightCreateFn create;
};
std::map<std::string, BuiltIn>& builtIns() {
    // Constructed on first use, so a registration made during static initialisation finds the
    // table ready whatever the order.
    static std::map<std::string, BuiltIn> table;
    return table;
}
}  // namespace

void ClassLoader::addBuiltIn(const std::string& moduleName, LimelightHasClassFn has, LimelightCreateFn create) {
    if (has && create) builtIns()[moduleName] = {has, create};
}

void ClassLoader::removeBuiltIn(const std::string& moduleName) { builtIns().erase(moduleName); }

ClassLoader::ClassLoader() = default;

// The module is never unloaded: objects made from its classes may outlive the loader.
ClassLoader::~ClassLoader() = default;

void ClassLoader::addEventListener(const std::string& event, Listener fn) { listeners_[event].push_back(std::move(fn)); }

void ClassLoader::removeEventListeners(const std::string& event) { listeners_.erase(event); }

void ClassLoader::raise(const std::string& event) {
    auto it = listeners_.find(event);
    if (it == listeners_.end()) return;
    // Listeners may add or remove listeners (or drop this loader's owner's interest).
    std::vector<Listener> calls = it->second;
    for (auto& fn : calls)
        if (fn) fn();
}

void ClassLoader::load(const std::string& name) {
    fileName_ = name;
    pending_ = true;
}

bool ClassLoader::poll() {
    if (!pending_) return false;
    // Cleared before an event is raised, so a listener that calls load() again leaves its request
    // for the next poll().
    pending_ = false;
    lastError_.clear();
    // The stem drops the folder and the last extension: "/opt/bin/Limelight.so" looks up
    // "Limelight".
    auto builtIn = builtIns().find(std::filesystem::path(fileName_).stem().string());
    if (builtIn != builtIns().end()) {
        builtIn_ = true;
        has_ = builtIn->second.has;
        create_ = builtIn->second.create;
        raise(CLASS_LOADED);
        return true;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fileName_, ec)) {
        lastError_ = "no such file";
        raise(LOAD_ERROR);
        return true;
    }
#ifdef __EMSCRIPTEN__
    // A page cannot load code at run time: only the modules linked in are there.
    lastError_ = "modules cannot be loaded in the browser";
    raise(LOAD_ERROR);
    return true;
#endif
    // RTLD_NOW resolves the library's functions here, so an unresolved one is a load error now and
    // not a crash during play.
    void* h = dlopen(fileName_.c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (!h) {
        const char* why = dlerror();
        lastError_ = why ? why : "cannot open";
        raise(LOAD_ERROR);
        return true;
    }
    handle_ = h;
    dlerror();
    // A library without these functions is loaded but has no classes to give.
    has_ = reinterpret_cast<LimelightHasClassFn>(dlsym(h, LIMELIGHT_HAS_CLASS_SYMBOL));
    create_ = reinterpret_cast<LimelightCreateFn>(dlsym(h, LIMELIGHT_CREATE_SYMBOL));
    raise(CLASS_LOADED);
    return true;
}

ClassLoader::Factory ClassLoader::getClass(const std::string& className) const {
    const std::string missing = className + " definition not found in " + fileName_;
    if (!loaded() || !has_ || !create_ || !has_(className.c_str())) throw ClassNotFound(missing);
    // The factory copies the function pointer and the name, not the loader, so it still works once
    // the loader is gone.
    LimelightCreateFn create = create_;
    return [create, className]() { return std::shared_ptr<engine::Clip>(create(className.c_str())); };
}

std::string ClassLoader::moduleExtension() {
#if defined(_WIN32)
    return ".dll";
#elif defined(__APPLE__)
    return ".dylib";
#else
    return ".so";
#endif
}

std::string ClassLoader::applicationFolder() {
    std::error_code ec;
    // Where this link cannot be read, the folder is unknown and the result is empty.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return exe.parent_path().string();
}
