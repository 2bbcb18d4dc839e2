/*
 * Turns each line of text into an action on the running application or a question about it, and
 * writes the answer back as text. execute splits the line into words, run picks the command, and
 * pointer and compare take over aimed input and checks; the Reply that comes back is printed after
 * the events gathered meanwhile. Element names are resolved by find, and questions go through
 * query, which puts the result of answer on one line. Frames the runner asks for pass through
 * doTick, so ticks_ counts them. Failures stay noted in failed_ and expectFailed_ for the caller
 * to read when the run is over.
 */
#include "host/automation/Protocol.h"

#include <charconv>
#include <cmath>
#include <deque>
#include <ostream>
#include <sstream>

#include "engine/core/Inspector.h"
#include "engine/core/Numbers.h"
#include "engine/display/Clip.h"
#include "engine/display/Leaves.h"
#include "engine/display/Stage.h"
#include "host/automation/Recorder.h"

namespace automation {

using engine::Inspector;

namespace {

// Runs of white space separate words and are lost, so no word is ever empty. joinFrom puts single
// spaces back: a value sent with two spaces in a row arrives with one.
std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> w;
    std::istringstream in(line);
    for (std::string s; in >> s;) w.push_back(s);
    return w;
}

std::optional<double> number(const std::string& s) { return engine::parseFinite(s); }

// The whole word must be digits with an optional minus: "12x", "+5" and a number too large for
// long long all give nullopt. Callers that want no negative numbers check for them.
std::optional<long long> whole(const std::string& s) {
    long long v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc{} || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

// Seeds are unsigned 64-bit, as --seed takes them.
std::optional<std::uint64_t> seedNumber(const std::string& s) {
    // Parsing into an unsigned type makes from_chars refuse a minus sign, so "-1" is an error and
    // does not wrap round to the largest seed.
    std::uint64_t v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc{} || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

// Replies and events are one line each: line breaks inside a value are written \n, \r.
std::string oneLine(std::string s) {
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i] == '\n' || s[i] == '\r') {
            s.replace(i, 1, s[i] == '\n' ? "\\n" : "\\r");
            ++i;
        }
    return s;
}

// Input quoted back in an error: at most kEchoLength characters (then "..."), with
// control bytes written \n, \r, \t or \xNN, so a reply stays one short, printable line
// whatever was sent. What could still act on a terminal or turn the line around is
// written byte by byte as \xNN too: C1 controls (U+0080 to U+009F; U+009B starts a
// terminal's commands), the bidi embeddings, overrides and isolates (U+202A to U+202E,
// U+2066 to U+2069), and bytes that are no UTF-8. Other characters are never cut.
constexpr size_t kEchoLength = 80;

// The length of the well-formed UTF-8 character at s[i] and its code point; 0 when the
// bytes there are none (a stray or cut-short byte, an overlong form, a surrogate, beyond
// U+10FFFF).
size_t utf8Character(const std::string& s, size_t i, char32_t& cp) {
    // Read as unsigned, because a plain char may be signed and bytes from 0x80 up would then fail
    // the range tests below.
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[i + k]); };
    const unsigned char c = byte(0);
    size_t len = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    // C0 and C1 are left out because they could only start overlong forms. As an example of the
    // whole path, E2 80 AE starts with cp = 0x02, becomes 0x80 after the second byte and 0x202E
    // after the third.
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        cp = c & 0x0F;
        if (c == 0xE0) low = 0xA0;   // shorter forms are overlong
        if (c == 0xED) high = 0x9F;  // surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        cp = c & 0x07;
        if (c == 0xF0) low = 0x90;
        if (c == 0xF4) high = 0x8F;  // beyond U+10FFFF
    } else {
        // ASCII ends up here too, so a caller has to deal with bytes below 0x80 first, as echo
        // does.
        return 0;
    }
    // Must come before the loop, which reads len bytes without looking at the end of the string.
    if (i + len > s.size()) return 0;
    for (size_t k = 1; k < len; ++k) {
        const unsigned char b = byte(k);
        // Only the second byte has a narrowed range; the later ones need just the continuation
        // pattern 10xxxxxx. cp may be half built when 0 is returned, so it counts only with a
        // length.
        if (k == 1 ? (b < low || b > high) : (b & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    return len;
}

bool actsOnTheLine(char32_t cp) {
    return (cp >= 0x80 && cp <= 0x9F) || (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069);
}

std::string echo(const std::string& s) {
    static const char* hex = "0123456789abcdef";
    const auto escaped = [](unsigned char c) { return std::string{'\\', 'x', hex[c >> 4], hex[c & 15]}; };
    std::string out;
    size_t chars = 0;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        std::string piece;
        // Bytes of s that this round uses up. A byte that is no UTF-8 sets it back to 1, so
        // reading resumes at the very next byte.
        size_t len = 1;
        bool written = true;  // escaped: counts as the characters it writes
        char32_t cp = 0;
        if (c == '\n') piece = "\\n";
        else if (c == '\r') piece = "\\r";
        else if (c == '\t') piece = "\\t";
        else if (c < 0x20 || c == 0x7f) piece = escaped(c);
        else if (c < 0x80) piece = std::string(1, char(c)), written = false;
        else if ((len = utf8Character(s, i, cp)) == 0) len = 1, piece = escaped(c);
        else if (actsOnTheLine(cp))
            for (size_t k = 0; k < len; ++k) piece += escaped(static_cast<unsigned char>(s[i + k]));
        else piece = s.substr(i, len), written = false;
        // An escape counts every character it writes, while a character copied as it is counts
        // one, however many bytes it has. U+202E costs 12, as \xe2\x80\xae.
        const size_t width = written ? piece.size() : 1;
        // A piece goes in whole or not at all, so no escape is cut in two: after 79 letters a line
        // break (width 2) no longer fits and "..." follows the 79. Exactly 80 letters come back
        // without the dots, which are not counted in the limit.
        if (chars + width > kEchoLength) return out + "...";
        out += piece;
        chars += width;
        i += len;
    }
    return out;
}

std::string fmt(double v) { return Inspector::format(v); }

// Names that belong to the game: they answer "none" until the game has started.
bool isGameQuery(const std::string& q) {
    // rfind from position 0 can match only at the start, so this is a prefix test that does not
    // search the rest of the string.
    for (const char* p : {"host.", "session.", "stage.", "volume."})
        if (q.rfind(p, 0) == 0) return true;
    return q == "state" || q == "screens" || q == "stage" || q == "music" || q == "sounds";
}

bool compareValues(const std::string& actual, const std::string& op, const std::string& expected) {
    if (op == "~") return actual.find(expected == "\"\"" ? "" : expected) != std::string::npos;
    // Numbers are compared as numbers only when both sides read as one; otherwise the texts are
    // compared byte by byte. So "10" is greater than "9", but "b10" is less than "b9".
    auto a = number(actual), e = number(expected);
    int c;
    if (a && e) c = *a < *e ? -1 : *a > *e ? 1 : 0;
    else c = actual.compare(expected) < 0 ? -1 : actual == expected ? 0 : 1;
    if (op == "==") return c == 0;
    if (op == "!=") return c != 0;
    if (op == "<") return c < 0;
    if (op == "<=") return c <= 0;
    if (op == ">") return c > 0;
    if (op == ">=") return c >= 0;
    return false;
}

// An operator has to be a word of its own: in "a==b" none is found.
bool isOp(const std::string& s) {
    for (const char* o : {"==", "!=", "<", "<=", ">", ">=", "~"})
        if (s == o) return true;
    return false;
}

// Takes the words from "from" up to but not including "to"; a "to" past the end is cut to the
// number of words, which parseTarget relies on when a point lacks its second number.
std::string joinFrom(const std::vector<std::string>& w, size_t from, size_t to) {
    std::string s;
    for (size_t i = from; i < to && i < w.size(); ++i) s += (i > from ? " " : "") + w[i];
    return s;
}

}  // namespace

// Every reply carries the events since the one before, so the runner listens from the
// moment it is made.
Runner::Runner(Driver& driver, std::ostream& out, Recorder* recorder)
    : driver_(driver), out_(out), recorder_(recorder) {
    Inspector::listen();
}

void Runner::doTick() {
    driver_.tick();
    ++ticks_;
}

void Runner::flushEvents() {
    // Draining empties the queue, so an event is reported once, with the first command that ends
    // after it.
    for (auto& e : Inspector::drainEvents()) out_ << "event " << oneLine(e) << "\n";
}

bool Runner::execute(const std::string& rawLine) {
    Inspector::listen();
    std::string line = rawLine;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto words = splitWords(line);
    // Blank lines and comments get no reply at all, and events waiting at that time stay queued
    // for the next command. Looking at words[0][0] is fine because splitWords gives no empty
    // words.
    if (words.empty() || words[0][0] == '#') return true;
    Reply r;
    try {
        r = run(words);
    } catch (const std::exception& e) {
        // An exception becomes an ordinary failed reply, so the events are still written and
        // whoever sent the command still gets its one answer.
        r = {false, std::string("internal: ") + e.what()};
    }
    // Events go out before the reply, so a reader knows the command is finished when it sees "ok"
    // or "error".
    flushEvents();
    r.text = oneLine(std::move(r.text));
    if (r.ok) out_ << "ok" << (r.text.empty() ? "" : " " + r.text) << "\n";
    else out_ << "error " << r.text << "\n";
    // A program at the other end may wait for this reply before it sends the next command, so
    // nothing may stay in the buffer.
    out_.flush();
    if (!r.ok) failed_ = true;
    if (quit_) return false;
    return !(stopOnFailure_ && !r.ok);
}

// For "menu.play" the nearest "menu" is found first, then "play" below it. There is no going back:
// if that "menu" holds no "play", the result is null even when another "menu" does. The pointer is
// borrowed from the container's child list, so look the object up again after a tick instead of
// keeping it.
engine::DisplayObject* Runner::find(const std::string& path, bool visibleOnly) {
    engine::Stage* stage = driver_.stage();
    if (!stage || path.empty()) return nullptr;
    // Each name is looked for breadth first below the previous match: nearest the root
    // first, and front to back (highest index first) among objects at the same depth.
    engine::DisplayObject* from = stage;
    size_t start = 0;
    // The <= lets a path that ends in a dot, such as "menu.", come round once more with an empty
    // name, which is refused.
    while (start <= path.size()) {
        size_t dot = path.find('.', start);
        std::string name = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (name.empty()) return nullptr;
        engine::DisplayObject* hit = nullptr;
        // The starting object is only opened, never compared, so each name has to match something
        // below the previous one.
        std::deque<engine::DisplayObject*> queue{from};
        while (!queue.empty() && !hit) {
            auto* o = queue.front();
            queue.pop_front();
            auto* box = engine::asContainer(o);
            if (!box) continue;
            const auto& kids = box->children();
            for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
                engine::DisplayObject* k = it->get();
                // A hidden object is not queued either, so nothing inside it can be found.
                if (visibleOnly && !k->visible()) continue;
                if (k->name() == name) {
                    hit = k;
                    break;
                }
                queue.push_back(k);
            }
        }
        if (!hit) return nullptr;
        // A match that fails here ends the search; the next object of the same name is not tried.
        if (visibleOnly && !hit->visibleOnStage()) return nullptr;
        from = hit;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return from == stage ? nullptr : from;
}

// On success "at" moves past the words used, two for a point and one for an element, so that a
// second target can be read after it. On failure it stays put and error is set.
bool Runner::parseTarget(const std::vector<std::string>& w, size_t& at, engine::Point& p, std::string& error) {
    if (at >= w.size()) {
        error = "missing target";
        return false;
    }
    // A word that reads as a number always starts a point, so an element whose path is just a
    // number cannot be aimed at.
    auto x = number(w[at]);
    if (x) {
        auto y = at + 1 < w.size() ? number(w[at + 1]) : std::nullopt;
        if (!y) {
            error = "malformed point " + echo(joinFrom(w, at, at + 2));
            return false;
        }
        p = {*x, *y};
        at += 2;
        return true;
    }
    auto* o = find(w[at], true);
    if (!o) {
        error = "no visible element " + echo(w[at]);
        return false;
    }
    engine::Rect b = o->bounds(nullptr);
    p = b.centre();
    // Empty bounds have no useful middle, so the element's own origin is aimed at.
    if (b.empty()) p = o->localToGlobal({0, 0});
    at += 1;
    return true;
}

Runner::Reply Runner::pointer(const std::string& cmd, const std::vector<std::string>& w) {
    size_t at = 1;
    engine::Point a, b;
    std::string err;
    if (!parseTarget(w, at, a, err)) return {false, err};
    // Both ends of a drag are settled before anything is pressed: a bad second target leaves the
    // application untouched, and an element that moves during the drag is not followed.
    if (cmd == "drag" && !parseTarget(w, at, b, err)) return {false, err};
    if (at != w.size()) return {false, "unexpected " + echo(joinFrom(w, at, w.size()))};
    engine::Stage* stage = driver_.stage();
    if (!stage) return {false, "no stage yet"};
    std::string hit;
    auto targetName = [&](engine::Point p) {
        auto* t = stage->targetAt(p);
        return Inspector::format(t ? t->name() : std::string{});
    };
    if (cmd == "move") {
        driver_.move(a);
        return {true, targetName(a)};
    }
    if (cmd == "release") {
        // The name is taken before the release, since handling it may change what lies under the
        // point.
        hit = targetName(a);
        driver_.release(a);
        return {true, hit};
    }
    // Shared by press, tap and drag, and read before the press for the same reason. A drag
    // therefore answers with what was under its start, not its end.
    hit = targetName(a);
    driver_.press(a);
    if (cmd == "press") return {true, hit};
    if (cmd == "drag") {
        const int steps = 8;
        // A drag takes 8 frames, each followed by a move. From (0, 0) to (80, 40) the first move
        // goes to (10, 5) and the eighth to (80, 40).
        for (int i = 1; i <= steps; ++i) {
            doTick();
            engine::Point m{a.x + (b.x - a.x) * i / steps, a.y + (b.y - a.y) * i / steps};
            driver_.move(m);
        }
        // The release below serves tap and drag alike: a tap lets go where it pressed, with no
        // frame in between, and a drag at its end point.
        a = b;
    }
    driver_.release(a);
    return {true, hit};
}

std::optional<std::string> Runner::query(const std::string& q, std::string& error) {
    auto v = answer(q, error);
    // expect and until compare this form too, so a script matches a line break in a value by
    // writing \n.
    if (v) *v = oneLine(std::move(*v));
    return v;
}

// The names handled here come first and the Inspector is asked last, so an Inspector entry called
// "tick" or "area" would not be reached.
std::optional<std::string> Runner::answer(const std::string& q, std::string& error) {
    if (q == "tick") return std::to_string(ticks_);
    if (q == "seed") return std::to_string(driver_.seed());
    engine::Stage* stage = driver_.stage();
    if (q == "pointer") {
        // Without a stage, pointer and area give fixed answers and do not fail.
        if (!stage) return std::string("visible 0 0");
        auto p = stage->pointer();
        return std::string(stage->pointerVisible() ? "visible " : "hidden ") + fmt(p.x) + " " + fmt(p.y);
    }
    if (q == "area") {
        if (!stage) return std::string("800 480");
        return fmt(stage->stageWidth()) + " " + fmt(stage->stageHeight());
    }
    // Only the first space splits, so the rest, further spaces included, is one path.
    auto sp = q.find(' ');
    std::string head = q.substr(0, sp), arg = sp == std::string::npos ? "" : q.substr(sp + 1);
    if (head == "target") {
        // Where a pointer command aimed at the element would press.
        std::vector<std::string> words{arg};
        size_t at = 0;
        engine::Point p;
        // The list holds a single word, so a lone number such as "target 5" fails as a malformed
        // point.
        if (arg.empty() || !parseTarget(words, at, p, error)) {
            if (arg.empty()) error = "missing path";
            return std::nullopt;
        }
        return fmt(p.x) + " " + fmt(p.y);
    }
    if (head == "clip" || head == "bounds" || head == "text" || head == "exists") {
        if (arg.empty()) {
            error = "missing path";
            return std::nullopt;
        }
        // A missing element is an answer here and not an error, so "until exists PATH == true" can
        // wait for one to appear. Hidden elements count as existing.
        if (head == "exists") return std::string(find(arg, false) ? "true" : "false");
        std::string path = arg, part;
        if (head == "clip") {
            // "menu.play.frame" splits into the path "menu.play" and the part "frame"; "menu.play"
            // has no known part at its end and stays whole. A child that is itself named like a
            // part, say "x", is hidden by this: "clip menu.x" asks for the x of "menu".
            auto dot = arg.rfind('.');
            if (dot != std::string::npos) {
                std::string last = arg.substr(dot + 1);
                for (const char* k : {"frame", "label", "total", "playing", "visible", "x", "y", "alpha"})
                    if (last == k) {
                        part = last;
                        path = arg.substr(0, dot);
                    }
            }
        }
        auto* o = find(path, false);
        if (!o) {
            error = "no element " + echo(path);
            return std::nullopt;
        }
        if (head == "bounds") {
            auto b = o->bounds(nullptr);
            return fmt(b.x) + " " + fmt(b.y) + " " + fmt(b.width) + " " + fmt(b.height);
        }
        if (head == "text") {
            auto* t = dynamic_cast<engine::TextField*>(o);
            if (!t) {
                error = echo(path) + " is not a text";
                return std::nullopt;
            }
            return Inspector::format(t->text());
        }
        // Only the part asked for is made: "until clip ..." asks every tick.
        auto* c = engine::asClip(o);
        // An element that is not a clip answers as a single frame with no label that is not
        // playing, so clip queries work on it too.
        auto frame = [&] { return c ? std::to_string(c->currentFrame()) : std::string("1"); };
        auto label = [&] { return Inspector::format(c ? c->currentLabel() : std::string{}); };
        auto total = [&] { return c ? std::to_string(c->totalFrames()) : std::string("1"); };
        auto playing = [&] { return std::string(c && c->isPlaying() ? "1" : "0"); };
        auto visible = [&] { return std::string(o->visibleOnStage() ? "1" : "0"); };
        if (part == "frame") return frame();
        if (part == "label") return label();
        if (part == "total") return total();
        if (part == "playing") return playing();
        if (part == "visible") return visible();
        if (part == "x") return fmt(o->x());
        if (part == "y") return fmt(o->y());
        if (part == "alpha") return fmt(o->alpha());
        return "frame=" + frame() + " label=" + label() + " total=" + total() + " playing=" + playing() +
               " visible=" + visible() + " x=" + fmt(o->x()) + " y=" + fmt(o->y()) + " alpha=" + fmt(o->alpha());
    }
    if (auto v = Inspector::get(q)) return *v;
    // Until game.started has an answer, a game name gives "none", so until can poll it from the
    // first frame. After that an unknown name is an error.
    if (isGameQuery(q) && !Inspector::get("game.started")) return std::string("none");
    error = "unknown query " + echo(q);
    return std::nullopt;
}

Runner::Reply Runner::compare(const std::vector<std::string>& w, bool until) {
    // QUERY may contain spaces (clip PATH): the operator is the last one found.
    size_t opAt = 0;
    for (size_t i = 1; i < w.size(); ++i)
        if (isOp(w[i])) opAt = i;
    // opAt is still 0 when no operator was found, and 1 when one stands where the query should be;
    // both are refused, as is an operator with no value after it.
    if (opAt < 2 || opAt + 1 >= w.size()) return {false, "usage: " + w[0] + " QUERY OP VALUE"};
    std::string q = joinFrom(w, 1, opAt), op = w[opAt];
    size_t end = w.size();
    long long within = 3000;
    // At least one word of value must remain before "within": "until tick == 5 within 100" has 6
    // words with the operator at 2 and just qualifies, while in "until state == within 5" both
    // last words are the value. For expect they always belong to the value.
    if (until && w.size() >= opAt + 4 && w[w.size() - 2] == "within") {
        auto n = whole(w.back());
        if (!n || *n < 0) return {false, "malformed number " + echo(w.back())};
        within = *n;
        end = w.size() - 2;
    }
    std::string expected = joinFrom(w, opAt + 1, end);
    std::string err;
    // The check comes before the tick, so a condition that already holds answers ticks=0, and
    // "within 100" allows 100 ticks and 101 checks.
    for (long long k = 0;; ++k) {
        auto actual = query(q, err);
        // A query that cannot be answered ends the wait at once and does not set expectFailed_.
        // Waiting on a part of a clip that is not there yet therefore fails without a tick.
        if (!actual) return {false, err};
        if (compareValues(*actual, op, expected)) return {true, until ? "ticks=" + std::to_string(k) : ""};
        if (!until || k >= within) {
            expectFailed_ = true;
            return {false, "expected " + echo(q) + " " + op + " " + echo(expected) + ", got " + *actual};
        }
        doTick();
    }
}

Runner::Reply Runner::run(const std::vector<std::string>& w) {
    const std::string& cmd = w[0];
    if (cmd == "tick") {
        long long n = 1;
        if (w.size() > 2) return {false, "usage: tick [N]"};
        if (w.size() == 2) {
            auto v = whole(w[1]);
            if (!v || *v < 0) return {false, "malformed number " + echo(w[1])};
            n = *v;
        }
        for (long long i = 0; i < n; ++i) doTick();
        return {};
    }
    if (cmd == "tap" || cmd == "press" || cmd == "release" || cmd == "move" || cmd == "drag") return pointer(cmd, w);
    if (cmd == "key") {
        if (w.size() != 2 || w[1] != "back") return {false, "usage: key back"};
        driver_.backKey();
        return {};
    }
    // Commands without arguments refuse extra words, like every other command.
    if (cmd == "deactivate" || cmd == "activate" || cmd == "quit") {
        if (w.size() != 1) return {false, "usage: " + cmd};
        // Only a flag: execute still writes the "ok" and then tells its caller to stop.
        if (cmd == "quit") quit_ = true;
        else if (cmd == "activate") driver_.activate();
        else driver_.deactivate();
        return {};
    }
    if (cmd == "get") {
        if (w.size() < 2) return {false, "usage: get QUERY"};
        std::string err;
        auto v = query(joinFrom(w, 1, w.size()), err);
        if (!v) return {false, err};
        return {true, *v};
    }
    if (cmd == "set") {
        if (w.size() < 3 || w[1].rfind("session.", 0) != 0) return {false, "usage: set session.FIELD VALUE"};
        std::string value = joinFrom(w, 2, w.size());
        // A word is never empty, so the two quote characters are the way to send an empty value.
        if (value == "\"\"") value.clear();
        // The session exists once the game module has started (after the preloader).
        if (Inspector::get("game.started").value_or("false") != "true") return {false, "the game has not started yet"};
        // Asked first so that a field that does not exist and a value that is refused get
        // different messages.
        if (!Inspector::get(w[1])) return {false, "unknown field " + echo(w[1])};
        if (!Inspector::set(w[1], value)) return {false, "cannot set " + echo(w[1]) + " to " + echo(value)};
        // Recorded only once the value was accepted, with an empty one written as two quotes
        // again, so that the recorded line reads back as the same command.
        if (recorder_) recorder_->input("set " + w[1] + " " + (value.empty() ? "\"\"" : value));
        return {};
    }
    if (cmd == "seed") {
        if (w.size() != 2) return {false, "usage: seed N"};
        auto v = seedNumber(w[1]);
        if (!v) return {false, "seed wants a whole number from 0 to 18446744073709551615, not " + echo(w[1])};
        driver_.reseed(*v);
        if (recorder_) recorder_->seed(*v);
        return {};
    }
    if (cmd == "expect") return compare(w, false);
    if (cmd == "until") return compare(w, true);
    if (cmd == "screenshot") {
        if (w.size() != 2) return {false, "usage: screenshot FILE.png"};
        std::string err;
        if (!driver_.screenshot(w[1], err)) {
            // The path is input: quoted short and escaped wherever the reason names it.
            const std::string quoted = echo(w[1]);
            // Moving on by the length of the quoted form keeps the loop from finding the path
            // again inside its own replacement; a short, plain path is quoted as itself and would
            // otherwise be replaced for ever.
            for (size_t at = 0; (at = err.find(w[1], at)) != std::string::npos; at += quoted.size())
                err.replace(at, w[1].size(), quoted);
            return {false, err};
        }
        return {};
    }
    return {false, "unknown command " + echo(cmd)};
}

}  // namespace automation
