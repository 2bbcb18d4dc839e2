// limelight-soak: many monkey sessions in parallel, and what they covered.
//
//   limelight-soak [--sessions N] [--ticks T] [--first SEED] [--jobs J] [--out FILE]
//   limelight-soak --seed SEED [--ticks T] [--trace]
//
// Each session runs in a process of its own, forked fresh (a crash or a hang takes only
// that session, and a seed replays alone exactly as it ran). The report lists the
// screens, states and stages reached (in how many sessions), the presses per element,
// and every failure with the command that replays it. Exit status 0 when no session
// failed and every stage, the makeup room and the win screen were reached.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/soak/Monkey.h"

namespace {

// The limit is wall-clock time, set with alarm() in each forked session. A session started with
// --seed runs without it.
constexpr int kSessionSeconds = 600;  // a session still running after this counts as hung

// Holds the command line with its defaults. jobs stays 0 unless --jobs is given, and main then
// picks a number from the machine. seed counts only when one is set, which --seed does; first is
// where a many-session run starts.
struct Args {
    int sessions = 1000, ticks = 20000, jobs = 0;
    std::uint64_t first = 1;
    bool one = false, trace = false;
    std::uint64_t seed = 0;
    std::string out;
};

// Takes a whole decimal string or nothing, and leaves v untouched on failure. errno is cleared
// first because strtoull sets it on overflow but does not reset it. The other checks catch what
// strtoull lets through: an empty string, trailing text as in "12x", and a leading minus, where
// "-1" would wrap to 18446744073709551615.
bool number(const char* s, std::uint64_t& v) {
    char* end = nullptr;
    errno = 0;
    unsigned long long n = std::strtoull(s, &end, 10);
    if (!s[0] || *end || errno || s[0] == '-') return false;
    v = n;
    return true;
}

// Walks the words in pairs of option and value, except --trace, which stands alone. On failure it
// has already printed the reason, so main only has to return 2.
bool parse(int argc, char** argv, Args& a) {
    for (int i = 1; i < argc; ++i) {
        std::string w = argv[i];
        if (w == "--trace") {
            a.trace = true;
            continue;
        }
        std::uint64_t v = 0;
        if (i + 1 >= argc || !number(argv[i + 1], v)) {
            // The value of --out is text, so it is picked up here, where the conversion to a
            // number has failed.
            if (w == "--out" && i + 1 < argc) {
                a.out = argv[++i];
                continue;
            }
            std::cerr << "limelight-soak: " << w << (i + 1 >= argc ? " needs a value" : ": not a number") << "\n";
            return false;
        }
        ++i;
        // The upper bounds are checked before the casts, so each value fits an int. Zero is
        // refused for these three counts, while --first and --seed take the full 64-bit range,
        // zero included.
        if (w == "--sessions" && v > 0 && v <= 1000000) a.sessions = int(v);
        else if (w == "--ticks" && v > 0 && v <= 100000000) a.ticks = int(v);
        else if (w == "--jobs" && v > 0 && v <= 1024) a.jobs = int(v);
        else if (w == "--first") a.first = v;
        else if (w == "--seed") a.one = true, a.seed = v;
        else {
            std::cerr << "limelight-soak: bad option " << w << " " << argv[i] << "\n";
            return false;
        }
    }
    return true;
}

soak::Options options(const Args& a, std::uint64_t seed) {
    soak::Options o;
    o.seed = seed;
    o.ticks = a.ticks;
    o.assets = LIMELIGHT_ASSETS;
    o.module = LIMELIGHT_MODULE;
    o.trace = a.trace;
    return o;
}

// The command carries --seed, so running it takes the single-session path in main, with the same
// tick count and with tracing on.
std::string replay(const char* self, std::uint64_t seed, int ticks) {
    return std::string(self) + " --seed " + std::to_string(seed) + " --ticks " + std::to_string(ticks) + " --trace";
}

// What a whole run must have reached.
const char* const kRequired[] = {"stage Step1_Limelight", "stage Step2_Limelight", "stage Step3_Limelight",
                                 "stage Step4_Limelight", "stage Step5_Limelight", "state win",
                                 "state lose",            "state pause",           "state credit"};

}  // namespace

int main(int argc, char** argv) {
    Args a;
    if (!parse(argc, argv, a)) return 2;

    // A single session is played in this very process, with no fork and no time limit, and its
    // report is printed in the line format that Report::readLine takes back.
    if (a.one) {
        soak::Report r = soak::play(options(a, a.seed));
        std::cout << r.write();
        return r.failures.empty() ? 0 : 1;
    }

    // hardware_concurrency() may return 0 when the count is unknown; at least one job is needed,
    // or the loop below would start nothing.
    if (a.jobs == 0) a.jobs = int(std::max(1u, std::thread::hardware_concurrency()));
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char dirTemplate[] = "/tmp/limelight-soak-XXXXXX";
    if (!mkdtemp(dirTemplate)) {
        std::perror("limelight-soak: mkdtemp");
        return 2;
    }
    const std::filesystem::path dir = dirTemplate;
    std::cout << "limelight-soak: " << a.sessions << " sessions of " << a.ticks << " ticks (seeds " << a.first << " to "
              << a.first + a.sessions - 1 << "), " << a.jobs << " at a time" << std::endl;
    const auto began = std::chrono::steady_clock::now();

    // Maps each child still running to its seed. Its size is the number of busy job slots, and a
    // finished child is known only by its pid.
    std::map<pid_t, std::uint64_t> running;
    std::vector<soak::Report> reports;
    std::uint64_t next = a.first;
    const std::uint64_t end = a.first + std::uint64_t(a.sessions);
    int done = 0;
    // Turns one finished child into a Report. The child writes its file only after play() returns,
    // so one that was killed during play leaves none: the read loop then does nothing and the
    // report holds just the seed and the failure added below.
    auto collect = [&](pid_t pid, int status) {
        std::uint64_t seed = running[pid];
        running.erase(pid);
        soak::Report r;
        r.seed = seed;
        std::ifstream in(dir / (std::to_string(seed) + ".txt"));
        for (std::string line; std::getline(in, line);) r.readLine(line);
        // SIGALRM comes from the child's own alarm and is named a hang; death by another signal is
        // a crash.
        if (WIFSIGNALED(status)) {
            int sig = WTERMSIG(status);
            soak::Failure f;
            f.invariant = sig == SIGALRM ? "hang" : "crash";
            f.detail = sig == SIGALRM ? "still running after " + std::to_string(kSessionSeconds) + " s"
                                      : std::string("signal ") + strsignal(sig);
            r.failures.push_back(f);
        } else if (!WIFEXITED(status) || (WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != 1)) {
            soak::Failure f;
            f.invariant = "crash";
            f.detail = "exit status " + std::to_string(WEXITSTATUS(status));
            r.failures.push_back(f);
        }
        reports.push_back(std::move(r));
        if (++done % 50 == 0 || done == a.sessions) std::cout << "  " << done << " sessions done" << std::endl;
    };
    // Fills the free slots, then blocks until one child ends. With 3 sessions and 2 jobs, seeds 1
    // and 2 start together and seed 3 starts when either has finished.
    while (next < end || !running.empty()) {
        while (next < end && int(running.size()) < a.jobs) {
            const std::uint64_t seed = next++;
            // Fork copies unwritten output into the child, where a later flush would print it a
            // second time.
            std::cout.flush();
            pid_t pid = fork();
            if (pid < 0) {
                std::perror("limelight-soak: fork");
                return 2;
            }
            if (pid == 0) {
                // The default action of SIGALRM ends the process, which collect() recognises by
                // the signal number.
                alarm(kSessionSeconds);
                soak::Report r = soak::play(options(a, seed));
                // The stream is a temporary, so the file is complete and closed at the end of this
                // statement. That matters because _Exit flushes no streams and runs no destructors
                // of static objects.
                std::ofstream(dir / (std::to_string(seed) + ".txt")) << r.write();
                std::_Exit(r.failures.empty() ? 0 : 1);
            }
            // A child that has already ended stays waitable until wait() is called, so recording
            // its pid after the fork loses nothing.
            running[pid] = seed;
        }
        int status = 0;
        pid_t pid = wait(&status);
        // Skips a failed wait, which returns -1, and a pid that was not started by this loop.
        if (pid > 0 && running.count(pid)) collect(pid, status);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::filesystem::remove_all(dir);

    // ---- the report
    std::sort(reports.begin(), reports.end(), [](auto& x, auto& y) { return x.seed < y.seed; });
    std::map<std::string, int> reached, presses, actions;
    long long ticks = 0;
    int launches = 0;
    // Points into reports, which must not be sorted or resized from here on.
    std::vector<const soak::Report*> failed;
    for (auto& r : reports) {
        // Reached entries add one per session, while presses and actions add their full counts. A
        // button pressed 3 times in one session and 4 in another shows 7.
        for (auto& [k, v] : r.reached) reached[k] += 1;
        for (auto& [k, v] : r.presses) presses[k] += v;
        for (auto& [k, v] : r.actions) actions[k] += v;
        ticks += r.ticks;
        launches += r.launches;
        if (!r.failures.empty()) failed.push_back(&r);
    }
    std::ostringstream rep;
    char buf[160];
    // The tiny lower bound on seconds avoids a division by zero.
    std::snprintf(buf, sizeof buf, "%lld ticks in %.0f s: %.0f ticks a second over %d jobs; %d launches\n", ticks,
                  seconds, ticks / std::max(seconds, 1e-9), a.jobs, launches);
    rep << "\n== Soak: " << a.sessions << " sessions of " << a.ticks << " ticks, seeds " << a.first << " to "
        << end - 1 << "\n"
        << buf;
    rep << "\nInvariants, checked after every action and every tick:\n";
    for (auto& n : soak::invariantNames()) rep << "  " << n << "\n";
    // Picks the keys that begin with the prefix and prints them without it, so "state menu"
    // appears as "menu" under the states.
    auto section = [&rep](const char* title, const std::string& prefix, const std::map<std::string, int>& m) {
        rep << "\n" << title << " (sessions that reached it):\n";
        for (auto& [k, v] : m)
            if (k.rfind(prefix, 0) == 0) rep << "  " << k.substr(prefix.size()) << ": " << v << "\n";
    };
    section("Stages", "stage ", reached);
    section("Level-up panels", "level-up ", reached);
    section("Screen states", "state ", reached);
    section("Screens, bottom to top", "screens ", reached);
    rep << "\nExits asked for by the game (sessions): " << (reached.count("exit") ? reached["exit"] : 0) << "\n";
    rep << "\nActions:\n";
    for (auto& [k, v] : actions) rep << "  " << k << ": " << v << "\n";
    // A map is ordered by its keys, so the entries are copied into a vector to sort them by count,
    // highest first. Names with equal counts come in no fixed order.
    std::vector<std::pair<std::string, int>> byCount(presses.begin(), presses.end());
    std::sort(byCount.begin(), byCount.end(), [](auto& x, auto& y) { return x.second > y.second; });
    rep << "\nPresses per element (the innermost object pressed; " << byCount.size() << " names):\n";
    for (auto& [k, v] : byCount) rep << "  " << k << ": " << v << "\n";
    // Coverage is judged over all sessions together and also decides the exit status, so a short
    // run can return 1 although no session failed.
    bool missing = false;
    for (const char* k : kRequired)
        if (!reached.count(k)) {
            if (!missing) rep << "\nNot reached:";
            rep << " " << k;
            missing = true;
        }
    if (missing) rep << "\n";
    rep << "\nFailures: " << failed.size() << " of " << reports.size() << " sessions\n";
    std::map<std::string, int> kinds;
    // front() is valid because only reports with a failure were put in failed.
    for (auto* r : failed) ++kinds[r->failures.front().invariant];
    for (auto& [k, v] : kinds) rep << "  " << k << ": " << v << "\n";
    for (auto* r : failed) {
        const soak::Failure& f = r->failures.front();
        rep << "  seed " << r->seed << ", tick " << f.tick << ": " << f.invariant << ": " << f.detail << "\n"
            << "    replay: " << replay(argv[0], r->seed, a.ticks) << "\n";
    }
    std::cout << rep.str();
    if (!a.out.empty()) std::ofstream(a.out) << rep.str();
    return failed.empty() && !missing ? 0 : 1;
}
