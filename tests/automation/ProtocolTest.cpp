#include <gtest/gtest.h>

#include <sstream>

#include "engine/assets/SymbolLibrary.h"
#include "engine/core/Inspector.h"
#include "engine/display/Stage.h"
#include "host/automation/Protocol.h"
#include "host/automation/Recorder.h"

using namespace engine;

namespace {
// Drives a bare stage with the engine's fixture symbols.
// Like the platforms, it tells the recorder of every input and tick.
struct FakeDriver : automation::Driver {
    std::shared_ptr<Stage> s = std::make_shared<Stage>();
    automation::Recorder* rec = nullptr;
    std::uint64_t seedValue = 5;
    Stage* stage() override { return s.get(); }
    void tick() override { s->tick(); if (rec) rec->tick(); }
    void press(Point p) override { if (rec) rec->press(p); s->pointerDown(p); }
    void release(Point p) override { if (rec) rec->release(p); s->pointerUp(p); }
    void move(Point p) override { if (rec) rec->move(p); s->pointerMove(p); }
    void backKey() override { if (rec) rec->input("key back"); }
    void activate() override { if (rec) rec->input("activate"); }
    void deactivate() override {
        if (rec) rec->input("deactivate");
        Inspector::emit("exit");  // as the platform reports an exit request
    }
    // Says the path, as the real drawing does when it cannot write a file.
    bool screenshot(const std::string& path, std::string& e) override {
        e = "cannot write " + path + ": no screen here";
        return false;
    }
    std::uint64_t seed() const override { return seedValue; }
    void reseed(std::uint64_t v) override { seedValue = v; }
};

struct ProtocolTest : ::testing::Test {
    SymbolLibrary lib{FIXTURES_DIR};
    FakeDriver driver;
    std::ostringstream out, record;
    automation::Recorder recorder{record};
    automation::Runner runner{driver, out, &recorder};

    ProtocolTest() {
        driver.rec = &recorder;
        Inspector::reset();
        lib.loadFolder("symbols");
        auto w = lib.create("Walker");
        w->setName("walker");
        w->setPosition(100, 100);
        driver.s->addChild(w);
        auto hidden = lib.create("Box");
        hidden->setName("hiddenBox");
        hidden->setVisible(false);
        driver.s->addChild(hidden);
    }
    // Runs the lines and returns everything answered.
    std::string run(std::initializer_list<const char*> lines) {
        out.str("");
        for (auto* l : lines) runner.execute(l);
        return out.str();
    }
};
}  // namespace

TEST_F(ProtocolTest, RepliesToEveryKindOfCommand) {
    struct Case { const char* line; const char* reply; };
    const Case cases[] = {
        {"# a comment", ""},
        {"", ""},
        {"get tick", "ok 0\n"},
        {"tick 3", "ok\n"},
        {"get tick", "ok 3\n"},
        {"get clip walker", "ok frame=4 label=start total=10 playing=1 visible=1 x=100 y=100 alpha=1\n"},
        {"get clip walker.lamp.label", "ok off\n"},
        {"get clip walker.total", "ok 10\n"},
        {"get exists walker.caption", "ok false\n"},
        {"get exists hiddenBox", "ok true\n"},
        {"get bounds walker.floor", "ok 100 100 40 20\n"},
        {"get target walker.floor", "ok 120 110\n"},
        {"get target hiddenBox", "error no visible element hiddenBox\n"},
        {"get area", "ok 800 480\n"},
        {"tap walker.floor", "ok floor\n"},
        {"tap hiddenBox", "error no visible element hiddenBox\n"},
        {"tap 700 400", "ok \"\"\n"},
        {"get pointer", "ok visible 700 400\n"},
        {"expect clip walker.frame == 4", "ok\n"},
        {"expect clip walker.frame > 9", "error expected clip walker.frame > 9, got 4\n"},
        {"until clip walker.frame == 6", "ok ticks=2\n"},
        {"until clip walker.label == end within 2", "error expected clip walker.label == end, got middle\n"},
        {"expect clip walker.label ~ mid", "ok\n"},
        {"get text walker.caption", "ok hello\n"},
        {"get session.currentLevel", "ok none\n"},
        {"get nonsense", "error unknown query nonsense\n"},
        {"tick x", "error malformed number x\n"},
        {"fly away", "error unknown command fly\n"},
        {"tap 10", "error malformed point 10\n"},
        {"screenshot a.png", "error cannot write a.png: no screen here\n"},
        {"deactivate", "event exit\nok\n"},
    };
    for (auto& c : cases) EXPECT_EQ(run({c.line}), c.reply) << c.line;
}

TEST_F(ProtocolTest, GameFieldsAndEventsComeFromTheInspector) {
    int level = 1;
    Inspector::field("game.started", [] { return "true"; });
    Inspector::field("session.currentLevel", [&] { return std::to_string(level); }, [&](const std::string& v) {
        try { level = std::stoi(v); } catch (...) { return false; }
        return true;
    });
    Inspector::provider("stage.", [](const std::string& rest) -> std::optional<std::string> {
        if (rest == "poseCnt") return "2";
        return std::nullopt;
    });
    Inspector::emit("music play MUSIC_WELCOME");
    EXPECT_EQ(run({"set session.currentLevel 4"}), "event music play MUSIC_WELCOME\nok\n");
    EXPECT_EQ(level, 4);
    EXPECT_EQ(run({"get stage.poseCnt"}), "ok 2\n");
    EXPECT_EQ(run({"set session.currentLevel four"}), "error cannot set session.currentLevel to four\n");
    EXPECT_EQ(run({"set session.nothing 1"}), "error unknown field session.nothing\n");
    EXPECT_EQ(run({"get session.nothing"}), "error unknown query session.nothing\n")
        << "once the game runs, an unknown field is an error";
}

TEST_F(ProtocolTest, ScriptModeStopsAtTheFirstFailure) {
    runner.setStopOnFailure(true);
    EXPECT_TRUE(runner.execute("tick"));
    EXPECT_FALSE(runner.execute("expect tick == 5"));
    EXPECT_TRUE(runner.failed());
    automation::Runner lenient(driver, out);
    EXPECT_TRUE(lenient.execute("bogus"));
    EXPECT_FALSE(lenient.execute("quit"));
    EXPECT_TRUE(lenient.quitRequested());
}

TEST_F(ProtocolTest, RecordingHoldsEveryInputWithTheTicksBetween) {
    recorder.seed(driver.seed());
    run({"tick 2", "tap walker.floor", "get tick", "until clip walker.frame == 7", "key back", "seed 9",
         "drag 10 10 90 10", "activate"});
    EXPECT_EQ(record.str(),
              "seed 5\ntick 2\npress 120 110\nrelease 120 110\ntick 4\nkey back\nseed 9\npress 10 10\n"
              "tick 1\nmove 20 10\ntick 1\nmove 30 10\ntick 1\nmove 40 10\ntick 1\nmove 50 10\ntick 1\n"
              "move 60 10\ntick 1\nmove 70 10\ntick 1\nmove 80 10\ntick 1\nmove 90 10\nrelease 90 10\nactivate\n");
    EXPECT_EQ(driver.seedValue, 9u);
}

TEST_F(ProtocolTest, NamePathsPreferShallowThenFrontmost) {
    // Two objects named "floor": the walker's and a later, shallower one on top.
    auto top = lib.create("Box");
    top->setName("floor");
    top->setPosition(500, 300);
    driver.s->addChild(top);
    EXPECT_EQ(run({"get bounds floor"}), "ok 500 300 40 20\n");
    EXPECT_EQ(run({"get bounds walker.floor"}), "ok 100 100 40 20\n");
    top->setVisible(false);
    // The walker's lamp covers its floor on frame 1: the reply names what was hit.
    EXPECT_EQ(run({"tap floor"}), "ok light\n");
    EXPECT_EQ(driver.s->pointer(), (Point{120, 110})) << "pointer commands skip invisible matches";
}

TEST_F(ProtocolTest, EveryReplyAndEventStaysOnOneLine) {
    // Texts of the game break lines; a reply must still be exactly one line.
    auto note = std::make_shared<TextField>();
    note->setName("note");
    note->setText("Now smile for\nthe cameras!");
    driver.s->addChild(note);
    Inspector::field("game.started", [] { return "true"; });
    Inspector::field("session.greeting", [] { return std::string("hello\r\nthere"); });
    struct Case { const char* line; const char* emitted; const char* reply; };
    const Case cases[] = {
        {"get text note", nullptr, "ok Now smile for\\nthe cameras!\n"},
        {"expect text note == Now smile for\\nthe cameras!", nullptr, "ok\n"},
        {"expect text note == smile", nullptr, "error expected text note == smile, got Now smile for\\nthe cameras!\n"},
        {"get session.greeting", nullptr, "ok hello\\r\\nthere\n"},
        {"get tick", "error Cannot load\nthe file.", "event error Cannot load\\nthe file.\nok 0\n"},
    };
    for (auto& c : cases) {
        if (c.emitted) Inspector::emit(c.emitted);
        EXPECT_EQ(run({c.line}), c.reply) << c.line;
    }
}

TEST_F(ProtocolTest, EverySeedTheCommandLineTakesReplays) {
    // --seed takes any unsigned 64-bit number, and a recording starts with it.
    EXPECT_EQ(run({"seed 18446744073709551615"}), "ok\n");
    EXPECT_EQ(driver.seedValue, 18446744073709551615u);
    EXPECT_EQ(run({"get seed"}), "ok 18446744073709551615\n");
    // Out of range or malformed, the reply says what a seed can be.
    const std::string wants = "error seed wants a whole number from 0 to 18446744073709551615, not ";
    EXPECT_EQ(run({"seed 18446744073709551616", "seed -1", "seed 1x"}),
              wants + "18446744073709551616\n" + wants + "-1\n" + wants + "1x\n");
    EXPECT_EQ(run({"seed", "seed 1 2"}), "error usage: seed N\nerror usage: seed N\n");
}

TEST_F(ProtocolTest, ErrorRepliesEchoTheInputShortAndEscaped) {
    // A reply is one short, printable line whatever the input was.
    const std::string huge(1 << 20, 'a');
    std::string controls("fly\x00\x1b[2J\x7f\x01", 10);
    controls += "\xc3\xa9";  // é stays as it is
    struct Case { std::string line, reply; };
    const Case cases[] = {
        {huge, "error unknown command " + std::string(80, 'a') + "...\n"},
        {controls, "error unknown command fly\\x00\\x1b[2J\\x7f\\x01\xc3\xa9\n"},
        {"get " + huge, "error unknown query " + std::string(80, 'a') + "...\n"},
        {"tap " + huge, "error no visible element " + std::string(80, 'a') + "...\n"},
        {"tick " + huge, "error malformed number " + std::string(80, 'a') + "...\n"},
        {"expect tick == " + huge, "error expected tick == " + std::string(80, 'a') + "..., got 0\n"},
        {"get text walker\x1b", "error no element walker\\x1b\n"},
        // Cut on a character, never inside one.
        {"x" + std::string(78, 'a') + "\xc3\xa9" + "bc", "error unknown command x" + std::string(78, 'a') + "\xc3\xa9...\n"},
        // C1 controls (U+009B starts a terminal's commands like ESC [) and the overrides
        // and isolates that turn the text after them around are written byte by byte.
        {"fly\xc2\x9b" "2J\xc2\x85", "error unknown command fly\\xc2\\x9b2J\\xc2\\x85\n"},
        {"fly\xe2\x80\xaeyl\xe2\x80\xaa\xe2\x81\xa6\xe2\x81\xa9",
         "error unknown command fly\\xe2\\x80\\xaeyl\\xe2\\x80\\xaa\\xe2\\x81\\xa6\\xe2\\x81\\xa9\n"},
        // Bytes that are no UTF-8: a stray continuation, a lead cut short, an overlong
        // form, an encoded surrogate, beyond U+10FFFF, and bytes never used.
        {"a\x80" "b\xc3", "error unknown command a\\x80b\\xc3\n"},
        {"a\xc0\xaf" "b\xe2\x28\xa1", "error unknown command a\\xc0\\xafb\\xe2(\\xa1\n"},
        {"a\xed\xa0\x80" "b\xf4\x90\x80\x80" "c\xff\xfe", "error unknown command a\\xed\\xa0\\x80b\\xf4\\x90\\x80\\x80c\\xff\\xfe\n"},
        // Characters of other scripts and other planes stay as they are.
        {"\xe2\x82\xac\xf0\x9f\x8e\xac\xd7\x90", "error unknown command \xe2\x82\xac\xf0\x9f\x8e\xac\xd7\x90\n"},
        // Escapes count as what they write: the quote stays within 80 characters.
        {std::string(78, 'a') + "\xc2\x9b", "error unknown command " + std::string(78, 'a') + "...\n"},
        // The screenshot's path is quoted like any input.
        {"screenshot " + std::string(200, 'p') + ".png",
         "error cannot write " + std::string(80, 'p') + "...: no screen here\n"},
        {"screenshot a\x1b[2J\xe2\x80\xae.png", "error cannot write a\\x1b[2J\\xe2\\x80\\xae.png: no screen here\n"},
    };
    for (auto& c : cases) {
        out.str("");
        runner.execute(c.line);
        EXPECT_EQ(out.str(), c.reply) << c.line.substr(0, 40);
    }
}

TEST_F(ProtocolTest, CommandsWithoutArgumentsRefuseExtraWords) {
    const char* lines[] = {"quit now", "deactivate now", "activate please"};
    for (const char* line : lines) {
        const std::string cmd = std::string(line).substr(0, std::string(line).find(' '));
        EXPECT_EQ(run({line}), "error usage: " + cmd + "\n") << line;
    }
    EXPECT_FALSE(runner.quitRequested()) << "a refused quit does not end the run";
    EXPECT_EQ(record.str(), "") << "a refused command is no input";
}

TEST_F(ProtocolTest, SetBeforeTheGameStartsSaysSo) {
    EXPECT_EQ(run({"set session.currentLevel 2"}), "error the game has not started yet\n");
    Inspector::field("game.started", [] { return "false"; });
    EXPECT_EQ(run({"set session.currentLevel 2"}), "error the game has not started yet\n");
}
