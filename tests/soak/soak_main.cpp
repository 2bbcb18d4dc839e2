// limelight-soak: many monkey sessions in parallel, and what they covered.
//
//   limelight-soak [--sessions N] [--ticks T] [--first SEED] [--jobs J] [--out FILE]
//   limelight-soak --seed SEED [--ticks T] [--trace]
//   limelight-soak --memory [--seed SEED] [--ticks T]
//
// Each session runs in a process of its own, forked fresh (a crash or a hang takes only
// that session, and a seed replays alone exactly as it ran). The report lists the
// screens, states and stages reached (in how many sessions), the presses per element,
// and every failure with the command that replays it. Exit status 0 when no session
// failed and every stage, the makeup room and the win screen were reached.
//
// --memory plays one long session (a million ticks unless told) in this process, the
// monkey sending the game to the background often while a stage is played, and follows
// the process's resident memory: where it stands once the whole game has been seen
// (every stage, the pause screen and the win screen), and how far it rises above that
// for the rest of the session. Exit status 0 when it stays within 10 MB.
#include <sys/wait.h>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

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

#include "engine/render/Offscreen.h"
#include "engine/render/ShapeTest.h"
#include "game/Limelight.h"
#include "tests/soak/Monkey.h"

namespace {

// Given to alarm() in each forked child, so it bounds real time and not ticks. The single-seed and
// memory modes set no alarm and may run longer.
constexpr int kSessionSeconds = 600;  // a session still running after this counts as hung

// The defaults describe the parallel run. A jobs of 0 means one per hardware thread, settled in
// main. ticksGiven records that --ticks was passed, since the value alone can't tell a requested
// 20000 from the default.
struct Args {
    int sessions = 1000, ticks = 20000, jobs = 0;
    std::uint64_t first = 1;
    bool one = false, trace = false, memory = false, ticksGiven = false;
    std::uint64_t seed = 0;
    std::string out;
};

// Writes v only on success. strtoull stops at the first character it can't use, so *end must be
// the terminator: "12x" is refused. It also wraps a minus sign into a huge value, hence the test
// for '-', and reports overflow only through errno, which has to be cleared first.
bool number(const char* s, std::uint64_t& v) {
    char* end = nullptr;
    errno = 0;
    unsigned long long n = std::strtoull(s, &end, 10);
    if (!s[0] || *end || errno || s[0] == '-') return false;
    v = n;
    return true;
}

bool parse(int argc, char** argv, Args& a) {
    for (int i = 1; i < argc; ++i) {
        std::string w = argv[i];
        if (w == "--trace" || w == "--memory") {
            (w == "--trace" ? a.trace : a.memory) = true;
            continue;
        }
        std::uint64_t v = 0;
        if (i + 1 >= argc || !number(argv[i + 1], v)) {
            if (w == "--out" && i + 1 < argc) {
                a.out = argv[++i];
                continue;
            }
            std::cerr << "limelight-soak: " << w << (i + 1 >= argc ? " needs a value" : ": not a number") << "\n";
            return false;
        }
        ++i;
        // The upper limits keep each cast to int in range. A value outside them matches no branch
        // and ends in the final else, so --jobs 0 is reported as a bad option and doesn't select
        // the automatic count.
        if (w == "--sessions" && v > 0 && v <= 1000000) a.sessions = int(v);
        else if (w == "--ticks" && v > 0 && v <= 100000000) a.ticks = int(v), a.ticksGiven = true;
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

// The forked sessions, the single-seed mode and the memory mode all build their options here. A
// replay depends on this: seed, ticks, assets and module must not differ between a session and its
// replay. Only memorySession changes the result afterwards.
soak::Options options(const Args& a, std::uint64_t seed) {
    soak::Options o;
    o.seed = seed;
    o.ticks = a.ticks;
    o.assets = LIMELIGHT_ASSETS;
    o.module = LIMELIGHT_MODULE;
    o.trace = a.trace;
    return o;
}

// The tick count is spelled out because the failing run may not have used the default. --trace is
// added for the reader of the replay.
std::string replay(const char* self, std::uint64_t seed, int ticks) {
    return std::string(self) + " --seed " + std::to_string(seed) + " --ticks " + std::to_string(ticks) + " --trace";
}

// What a whole run must have reached.
const char* const kRequired[] = {"stage Step1_Limelight", "stage Step2_Limelight", "stage Step3_Limelight",
                                 "stage Step4_Limelight", "stage Step5_Limelight", "state win",
                                 "state lose",            "state pause",           "state credit",
                                 "gate over Container",   "gate over Welcome Setting"};

// VmRSS of this process, in MB.
double residentMb() {
    // The kernel gives the figure in kB after some blanks; stod skips the blanks and stops before
    // the unit, so 204800 kB becomes 200.0. The result is 0 where the file or the line doesn't
    // exist.
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

constexpr double kMemoryAllowance = 10;  // MB above where memory settled
constexpr int kMemoryEvery = 1000;       // ticks between readings
// Keep this a multiple of kMemoryEvery. The line is printed after the check that leaves on other
// ticks, so with 1500 here only every 3000th tick would be shown.
constexpr int kMemoryShown = 10000;      // ticks between the readings shown

// Works in two phases inside the callback given to play. While settled is -1 it only waits for
// every name in whole to be reached; then it takes one reading as the base and from there follows
// the highest. A session that never gets that far has no base to compare with and returns 1.
int memorySession(const Args& a) {
    soak::Options o = options(a, a.one ? a.seed : 1);
    if (!a.ticksGiven) o.ticks = 1000000;
    o.pauses = 0.05;
    const char* const whole[] = {"stage Step1_Limelight", "stage Step2_Limelight", "stage Step3_Limelight",
                                 "stage Step4_Limelight", "stage Step5_Limelight", "state pause", "state win"};
    std::cout << "limelight-soak: memory through " << o.ticks << " ticks of monkey play with pauses (seed " << o.seed
              << ")\n     ticks   resident  heap in use  pauses  launches   off-screen textures   hit masks\n";
    double settled = -1, highest = 0;
    int settledAt = 0, highestAt = 0, pauses = 0, launches = 0;
    bool paused = false;
    // Captures by reference, so each row shows the pause and launch counts as they stand at that
    // tick. The callback must update them before it calls this.
    auto line = [&](int t, double mb, const char* note) {
        char buf[200];
        double heap = 0;
#ifdef __GLIBC__
        const struct mallinfo2 m = mallinfo2();
        // uordblks counts bytes in use in the allocator's arenas and hblkhd those in blocks mapped
        // on their own; large allocations would be missed without the second. Without glibc the
        // column stays at 0.
        heap = double(m.uordblks + m.hblkhd) / 1048576.0;
#endif
        std::snprintf(buf, sizeof buf, "  %8d  %6.1f MB  %6.1f MB  %7d  %8d   %6.1f MB            %6.2f MB%s\n", t, mb,
                      heap, pauses, launches, engine::offscreenCanvas().renderer().stats().bytes / 1048576.0,
                      engine::artShapeTester().bytes() / 1048576.0, note);
        std::cout << buf << std::flush;
    };
    soak::Report r = soak::play(o, [&](int t, const soak::Report& now) {
        launches = now.launches;
        // Counts the change into a pause, not the ticks spent in one: off, on, on, off, on gives
        // 2. This stands before the early returns so that pauses during the first phase count too.
        if (Limelight::Paused && !paused) ++pauses;
        paused = Limelight::Paused;
        if (settled < 0) {
            bool seen = true;
            for (const char* k : whole) seen = seen && now.reached.count(k);
            if (!seen) return;
            settled = residentMb();
            settledAt = t;
            line(t, settled, "   the whole game seen: memory settles here");
            return;
        }
        // Only multiples of 1000 ticks are measured, so a rise that comes and goes between two
        // readings isn't seen.
        if (t % kMemoryEvery) return;
        const double mb = residentMb();
        if (mb > highest) highest = mb, highestAt = t;
        if (t % kMemoryShown == 0) line(t, mb, "");
    });
    for (auto& f : r.failures) std::cout << "  failed at tick " << f.tick << ": " << f.invariant << ": " << f.detail << "\n";
    if (settled < 0) {
        std::cout << "  the session never saw the whole game\n";
        return 1;
    }
    char buf[240];
    std::snprintf(buf, sizeof buf,
                  "%d ticks, %d pauses, %d launches: settled at %.1f MB (tick %d), highest after that %.1f MB (tick %d): "
                  "%+.1f MB (allowed: %.0f)\n",
                  r.ticks, pauses, r.launches, settled, settledAt, highest, highestAt, highest - settled,
                  kMemoryAllowance);
    std::cout << buf;
    // Both conditions must hold. Settled at 120.0 and highest at 129.5 gives +9.5 and status 0; a
    // highest of 130.5 gives 1, and so does any failure of the session, whatever the memory did.
    return r.failures.empty() && highest - settled <= kMemoryAllowance ? 0 : 1;
}

}  // namespace

// Chooses the mode: --memory comes first, and a --seed beside it only picks the seed; --seed alone
// plays in this process; otherwise sessions are forked, collected and summed into one report.
// Status 2 means the run couldn't be carried out (bad arguments, no directory, no fork), 1 that it
// ran and fell short.
int main(int argc, char** argv) {
    Args a;
    if (!parse(argc, argv, a)) return 2;

    if (a.memory) return memorySession(a);
    if (a.one) {
        soak::Report r = soak::play(options(a, a.seed));
        std::cout << r.write();
        return r.failures.empty() ? 0 : 1;
    }

    // hardware_concurrency may return 0 when the count is unknown; with no jobs the loop below
    // would never fork.
    if (a.jobs == 0) a.jobs = int(std::max(1u, std::thread::hardware_concurrency()));
    // Has to be a writable array: mkdtemp replaces the X characters in place with the name it
    // made.
    char dirTemplate[] = "/tmp/limelight-soak-XXXXXX";
    if (!mkdtemp(dirTemplate)) {
        std::perror("limelight-soak: mkdtemp");
        return 2;
    }
    const std::filesystem::path dir = dirTemplate;
    std::cout << "limelight-soak: " << a.sessions << " sessions of " << a.ticks << " ticks (seeds " << a.first << " to "
              << a.first + a.sessions - 1 << "), " << a.jobs << " at a time" << std::endl;
    const auto began = std::chrono::steady_clock::now();

    // wait gives back only a pid, so this map is what leads from an ended child to its seed and
    // its report file.
    std::map<pid_t, std::uint64_t> running;
    std::vector<soak::Report> reports;
    std::uint64_t next = a.first;
    // One past the last seed: first 1 with 1000 sessions gives 1001, and seeds 1 to 1000 are
    // played.
    const std::uint64_t end = a.first + std::uint64_t(a.sessions);
    int done = 0;
    // Turns one ended child into one report. A child that died before writing leaves no file, and
    // its report then carries just the seed and the failure added below. It is still pushed, so
    // every session is counted in the totals.
    auto collect = [&](pid_t pid, int status) {
        std::uint64_t seed = running[pid];
        running.erase(pid);
        soak::Report r;
        r.seed = seed;
        std::ifstream in(dir / (std::to_string(seed) + ".txt"));
        for (std::string line; std::getline(in, line);) r.readLine(line);
        // Statuses 0 and 1 are a child's own regular endings, and with 1 the failures are already
        // in its file. A signal or any other status adds a failure here, with SIGALRM told apart
        // as a hang because it comes from the child's alarm.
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
    // Fills the free slots, then blocks until one child ends. With 4 jobs and 10 sessions, seeds 1
    // to 4 start together and the fifth waits for the first to finish. The second condition keeps
    // the loop going for the last children once no seed is left.
    while (next < end || !running.empty()) {
        while (next < end && int(running.size()) < a.jobs) {
            const std::uint64_t seed = next++;
            // fork copies the stream's buffer too; text still in it would be printed twice if the
            // child flushed its copy.
            std::cout.flush();
            pid_t pid = fork();
            if (pid < 0) {
                std::perror("limelight-soak: fork");
                return 2;
            }
            if (pid == 0) {
                // Set in the child because a pending alarm isn't inherited through fork. The
                // default action of SIGALRM ends the process, which collect reads as a hang.
                alarm(kSessionSeconds);
                soak::Report r = soak::play(options(a, seed));
                // The stream is a temporary, closed at the end of this statement. That must happen
                // before _Exit, which flushes no streams and runs no destructors or exit handlers,
                // so the child doesn't tear down what it copied from the parent.
                std::ofstream(dir / (std::to_string(seed) + ".txt")) << r.write();
                std::_Exit(r.failures.empty() ? 0 : 1);
            }
            // Entered before the next wait, so a child that has already ended is still found in
            // the map.
            running[pid] = seed;
        }
        int status = 0;
        pid_t pid = wait(&status);
        if (pid > 0 && running.count(pid)) collect(pid, status);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::filesystem::remove_all(dir);

    // ---- the report
    std::sort(reports.begin(), reports.end(), [](auto& x, auto& y) { return x.seed < y.seed; });
    std::map<std::string, int> reached, presses, actions;
    long long ticks = 0;
    int launches = 0;
    // Points into reports, which must not grow or be sorted again from here on. The sort above
    // puts the failures in seed order, where collect had left them in order of finishing.
    std::vector<const soak::Report*> failed;
    for (auto& r : reports) {
        // Adds 1 and not v, since this section counts sessions: a stage reached several times in
        // one session counts once. Presses and actions are summed in full.
        for (auto& [k, v] : r.reached) reached[k] += 1;
        for (auto& [k, v] : r.presses) presses[k] += v;
        for (auto& [k, v] : r.actions) actions[k] += v;
        ticks += r.ticks;
        launches += r.launches;
        if (!r.failures.empty()) failed.push_back(&r);
    }
    std::ostringstream rep;
    char buf[160];
    std::snprintf(buf, sizeof buf, "%lld ticks in %.0f s: %.0f ticks a second over %d jobs; %d launches\n", ticks,
                  seconds, ticks / std::max(seconds, 1e-9), a.jobs, launches);
    rep << "\n== Soak: " << a.sessions << " sessions of " << a.ticks << " ticks, seeds " << a.first << " to "
        << end - 1 << "\n"
        << buf;
    rep << "\nInvariants, checked after every action and every tick:\n";
    for (auto& n : soak::invariantNames()) rep << "  " << n << "\n";
    // Prints the names that start with the prefix, without it: "stage Step1_Limelight" appears as
    // "Step1_Limelight". The space at the end of each prefix belongs to the match.
    auto section = [&rep](const char* title, const std::string& prefix, const std::map<std::string, int>& m) {
        rep << "\n" << title << " (sessions that reached it):\n";
        for (auto& [k, v] : m)
            if (k.rfind(prefix, 0) == 0) rep << "  " << k.substr(prefix.size()) << ": " << v << "\n";
    };
    section("Stages", "stage ", reached);
    section("Level-up panels", "level-up ", reached);
    section("Screen states", "state ", reached);
    section("Screens, bottom to top", "screens ", reached);
    section("The grown-up gate", "gate ", reached);
    rep << "\nExits asked for by the game (sessions): " << (reached.count("exit") ? reached["exit"] : 0) << "\n";
    rep << "\nActions:\n";
    for (auto& [k, v] : actions) rep << "  " << k << ": " << v << "\n";
    std::vector<std::pair<std::string, int>> byCount(presses.begin(), presses.end());
    // std::sort isn't stable, so names with equal counts come in no promised order.
    std::sort(byCount.begin(), byCount.end(), [](auto& x, auto& y) { return x.second > y.second; });
    rep << "\nPresses per element (the innermost object pressed; " << byCount.size() << " names):\n";
    for (auto& [k, v] : byCount) rep << "  " << k << ": " << v << "\n";
    // Checked over all sessions together: one session reaching a name is enough. A short run can
    // miss some and exit 1 although no session failed.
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
    // Each failed session counts once, under its first failure, so these numbers add up to the
    // number of failed sessions. front() is valid because failed holds only reports with at least
    // one.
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
