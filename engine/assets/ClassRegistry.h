#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Clip;

// C++ classes that symbols can be bound to, created by name. The game module registers
// its classes when it is loaded.
class ClassRegistry {
public:
    using Factory = std::function<std::shared_ptr<Clip>()>;
    static void add(const std::string& name, Factory f);
    static void remove(const std::string& name);
    static bool has(const std::string& name);
    // Null when the class is unknown.
    static std::shared_ptr<Clip> make(const std::string& name);
    static std::vector<std::string> names();

    template <class T> static void add(const std::string& name) {
        add(name, [] { return std::static_pointer_cast<Clip>(std::make_shared<T>()); });
    }
};

}  // namespace engine
