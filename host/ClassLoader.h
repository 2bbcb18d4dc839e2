#pragma once
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "contract/ModuleContract.h"

namespace engine {
class Clip;
}

// Loads the game module (a shared library) and creates its classes by name.
//
// Loading is asynchronous as far as the caller is concerned: load() only starts it, and
// the module is opened on the next poll() (the host polls once per display frame), which
// then raises CLASS_LOADED or LOAD_ERROR. A module stays loaded for the rest of the run.
class ClassLoader {
public:
    static constexpr const char* CLASS_LOADED = "classLoaded";
    static constexpr const char* LOAD_ERROR = "loadError";

    // getClass's error: "<class> definition not found in <file>".
    class ClassNotFound : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    using Listener = std::function<void()>;
    using Factory = std::function<std::shared_ptr<engine::Clip>()>;

    ClassLoader();
    ~ClassLoader();
    ClassLoader(const ClassLoader&) = delete;
    ClassLoader& operator=(const ClassLoader&) = delete;

    void addEventListener(const std::string& event, Listener fn);
    void removeEventListeners(const std::string& event);

    // Starts loading the module file `name` (a path). A load already pending is replaced.
    void load(const std::string& name);
    // Finishes a pending load; returns whether one was pending.
    bool poll();
    bool loading() const { return pending_; }
    bool loaded() const { return handle_ != nullptr || builtIn_; }

    // A factory for the class of that name in the loaded module.
    Factory getClass(const std::string& className) const;

    const std::string& fileName() const { return fileName_; }
    // Why the latest load failed (the system's words), for diagnostics.
    const std::string& lastError() const { return lastError_; }

    // Modules linked into the executable, for platforms that cannot load code at run
    // time: a load of a file whose name (without folder and extension) is a built-in
    // module's name takes that module's classes instead of opening the file.
    static void addBuiltIn(const std::string& moduleName, LimelightHasClassFn has, LimelightCreateFn create);
    static void removeBuiltIn(const std::string& moduleName);

    // The platform's file extension for loadable modules, with its dot.
    static std::string moduleExtension();
    // The folder of the running executable ("" if unknown).
    static std::string applicationFolder();

private:
    void raise(const std::string& event);

    std::map<std::string, std::vector<Listener>> listeners_;
    std::string fileName_, lastError_;
    bool pending_ = false, builtIn_ = false;
    void* handle_ = nullptr;
    LimelightHasClassFn has_ = nullptr;
    LimelightCreateFn create_ = nullptr;
};
