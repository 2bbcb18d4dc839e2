#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// How tools outside the game (the automation protocol, tests) read and set the game's
// state and hear what it does, without the host knowing the game's classes.
//
// Fields are named values ("session.currentLevel", "state"); a provider answers a whole
// family of names by prefix ("stage." for the current stage's fields). Events are short
// lines ("music play MUSIC_WELCOME") collected until someone drains them, once someone
// listens: a tool that says so or drains them listens from then on. Without a listener
// (a game played by a person) nothing is kept, so a long game does not pile them up.
class Inspector {
public:
    using Getter = std::function<std::string()>;
    using Setter = std::function<bool(const std::string&)>;
    using Provider = std::function<std::optional<std::string>(const std::string& rest)>;

    static void field(const std::string& name, Getter get, Setter set = {});
    static void removeField(const std::string& name);
    // Answers every name that starts with prefix; `rest` is the name without it.
    static void provider(const std::string& prefix, Provider p, void* owner = nullptr);
    static void removeProvider(const std::string& prefix, void* owner = nullptr);
    static std::optional<std::string> get(const std::string& name);
    // False when the field is unknown, read-only, or the value is refused.
    static bool set(const std::string& name, const std::string& value);

    static void emit(const std::string& event);
    static void listen();
    // Also listens from now on.
    static std::vector<std::string> drainEvents();
    // Events kept now, waiting to be drained.
    static std::size_t pendingEvents();
    // Forgets fields, providers and events (not who listens).
    static void reset();

    // Value formatting shared by everyone who answers: integers in decimal, reals in
    // the shortest form that reads back, booleans true/false, "" for the empty string.
    static std::string format(double v);
    static std::string format(int v) { return std::to_string(v); }
    static std::string format(bool v) { return v ? "true" : "false"; }
    static std::string format(const std::string& s) { return s.empty() ? "\"\"" : s; }
};

}  // namespace engine
