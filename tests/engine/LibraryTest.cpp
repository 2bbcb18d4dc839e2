/*
 * Feeds a symbol library good and broken symbol files, then checks what it loads, what it refuses
 * and how its errors are worded. The input comes as inline JSON, CBOR bytes, fixture folders and
 * temporary folders built on the spot. Small helpers turn a thrown AssetError into its message,
 * dump loaded timelines as text or generate long chains of symbols, and the tests search or
 * compare that text. Several tests also look at the symbol list after a refused load, because a
 * load takes effect whole or not at all. Where clips are created, loading comes first, and classes
 * and frame scripts are registered before the instances they affect.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Support.h"
#include "engine/assets/ClassRegistry.h"

using namespace engine;

namespace {
// Gives the loader's message, or an empty string when the text loads. Only AssetError is caught,
// so any other exception leaves the helper and fails the test. That is how a parser or type error
// slipping past the loader shows up.
std::string problemsOf(SymbolLibrary& lib, const std::string& json) {
    try {
        lib.loadText(json, "bad.json");
    } catch (const AssetError& e) {
        return e.what();
    }
    return "";
}
}  // namespace

// The expected texts are searched for as parts of the message, so some cases leave out the file
// and symbol prefix and pin just the problem. "Box" in these cases comes from the fixture folder
// loaded beforehand, which is also why defining it again counts as a duplicate.
TEST(LibraryTest, EveryLoaderErrorNamesFileSymbolAndProblem) {
    struct Case { std::string json, expected; };
    // Frame ranges count from 1 and include both ends. With 3 frames, a label on frame 4 lies
    // outside 1..3. Placements on [1, 3] and [3, 4] overlap because both hold frame 3. The limits
    // on numbers apply by field: 2e6 is too much for a rotation, whose limit is 1e6, while a scale
    // is already refused at 1e5, above its limit of 10000.
    const Case cases[] = {
        {R"({"symbols": {"A": {"frames": 2,)", "bad.json: malformed JSON"},
        {R"({"nothing": 1})", "bad.json: expected an object with a \"symbols\" object"},
        {R"({"symbols": {"A": {"layers": [{"placements": [{"symbol": "Ghost"}]}]}}})",
         "bad.json: symbol 'A': unknown symbol 'Ghost'"},
        {R"({"symbols": {"A": {"frames": 3, "labels": [{"name": "x", "frame": 4}]}}})",
         "bad.json: symbol 'A': label 'x' is on frame 4, outside 1..3"},
        {R"({"symbols": {"A": {"frames": 3, "labels": [{"name": "x", "frame": 1}, {"name": "x", "frame": 2}]}}})",
         "bad.json: symbol 'A': duplicate label 'x'"},
        {R"({"symbols": {"A": {"layers": [{"placements": [{"graphic": "../secret.svg#a"}]}]}}})",
         "bad.json: symbol 'A': layer 1, placement 1: reference outside the asset folder: '../secret.svg'"},
        {R"({"symbols": {"A": {"layers": [{"placements": [{"graphic": "/etc/passwd#a"}]}]}}})",
         "reference outside the asset folder: '/etc/passwd'"},
        {R"({"symbols": {"A": {"layers": [{"placements": [{"graphic": "art/shapes.svg#nope"}]}]}}})",
         "bad.json: symbol 'A': layer 1, placement 1: missing SVG element 'nope' in 'art/shapes.svg'"},
        {R"({"symbols": {"A": {"layers": [{"placements": [{"graphic": "art/none.svg#x"}]}]}}})",
         "missing SVG file 'art/none.svg'"},
        {R"({"symbols": {"A": {"frames": 2, "layers": [{"placements": [{"symbol": "Box", "frames": [1, 5]}]}]}}})",
         "frames 1..5 outside 1..2"},
        {R"({"symbols": {"A": {"frames": 4, "layers": [{"placements": [{"symbol": "Box", "frames": [1, 3]}, {"symbol": "Box", "frames": [3, 4]}]}]}}})",
         "frames overlap another placement on the same layer"},
        {R"({"symbols": {"A": {"layers": [{"placements": [{"symbol": "B"}]}]}, "B": {"layers": [{"placements": [{"symbol": "A"}]}]}}})",
         "symbol 'A': contains itself"},
        {R"({"symbols": {"A": {"layers": [{"placements": [{"symbol": "Box", "keys": [{"frame": 1, "tween": "wobble"}]}]}]}}})",
         "unknown tween"},
        {R"({"symbols": {"A": {"frame": 3}}})", "symbol 'A': definition: unknown field 'frame'"},
        {R"({"symbols": {"Box": {}}})", "symbol 'Box': defined twice"},
        {R"({"symbols": {"A": {"frames": 2, "labels": [{"name": "", "frame": 2}]}}})",
         "symbol 'A': a label on frame 2 has an empty name"},
        {R"({"symbols": {"A": {"layers": [{"placements": [{"text": {"size": -3}}]}]}}})", "text: 'size' must be above 0"},
        // Shapes and values that must be refused rather than thrown past the loader or let
        // through.
        {R"({"symbols": {"A": {"layers": [{"placements": [{"symbol": "Box", "x": 1e400}]}]}}})",
         "bad.json: malformed JSON"},
        {R"({"symbols": {"A": {"frames": 0}}, "@origin": {"A": 5}})",
         "bad.json: symbol 'A': 'frames' must be a whole number"},
        {R"({"symbols": {"A": {"layers": [{"name": 5, "placements": []}]}}})",
         "bad.json: symbol 'A': layer 1: 'name' must be a string"},
        {R"({"symbols": {"A": {"layers": [{"placements": [{"text": {"value": 5}}]}]}}})",
         "bad.json: symbol 'A': layer 1, placement 1 text: 'value' must be a string"},
        {R"({"symbols": {"A": {"layers": [{"placements": [{"text": {"font": ["Comic Neue"]}}]}]}}})",
         "bad.json: symbol 'A': layer 1, placement 1 text: 'font' must be a string"},
        {R"({"symbols": {"A": {"layers": [{"placements": [{"text": {"bold": "yes"}}]}]}}})",
         "bad.json: symbol 'A': layer 1, placement 1 text: 'bold' must be true or false"},
        // A dotted instance name no child path can reach; numbers too far out for bounds
        // to stay finite.
        {R"({"symbols": {"A": {"layers": [{"placements": [{"symbol": "Box", "name": "lamp.left"}]}]}}})",
         "bad.json: symbol 'A': layer 1, placement 1: instance name 'lamp.left' may not contain '.'"},
        {R"({"symbols": {"A": {"layers": [{"placements": [{"symbol": "Box", "x": 1e308}]}]}}})",
         "bad.json: symbol 'A': layer 1, placement 1: 'x' is 1e+308, beyond the limit of +-1e+06"},
        {R"({"symbols": {"A": {"layers": [{"placements": [{"symbol": "Box", "rotation": -2e6}]}]}}})",
         "'rotation' is -2000000.0, beyond the limit of +-1e+06"},
        {R"({"symbols": {"A": {"layers": [{"placements": [{"symbol": "Box", "keys": [{"frame": 1, "scaleY": 1e5}]}]}]}}})",
         "placement 1 key 1: 'scaleY' is 100000.0, beyond the limit of +-10000"},
        {R"({"symbols": {"A": {"layers": [{"placements": [{"symbol": "Box", "scale": 1e300, "alpha": -1e9}]}]}}})",
         "'scale' is 1e+300, beyond the limit of +-10000"},
        {R"({"symbols": {"A": {"layers": [{"placements": [{"graphic": "art/shapes.svg#dot", "origin": [0, 1e308]}]}]}}})",
         "placement 1: 'origin' must be [x, y], each within +-1e+06"},
        {R"({"symbols": {"A": {"layers": [{"placements": [{"text": {"box": [0, 0, 2e6, 10]}}]}]}}})",
         "placement 1: 'box' must be [x, y, width, height], each within +-1e+06"},
    };
    for (auto& c : cases) {
        // A new library for each case keeps the cases apart, so a symbol let in by mistake in one
        // cannot change the outcome of the next.
        SymbolLibrary lib(FIXTURES_DIR);
        lib.loadFolder("symbols");
        // Taken after the folder load, so the fixture symbols are the baseline. The broken text
        // must neither add to them nor take any away.
        auto before = lib.symbols();
        std::string got = problemsOf(lib, c.json);
        EXPECT_NE(got.find(c.expected), std::string::npos) << "expected: " << c.expected << "\ngot: " << got;
        EXPECT_EQ(lib.symbols(), before) << "a failed load changes nothing";
    }
}

// An SVG file that cannot be read is named once, however many placements use it, and
// the same goes for one that is not there.
TEST(LibraryTest, ABrokenSvgFileIsReportedOnce) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder. Clearing it first removes what an interrupted run with the same id may have left.
    const auto dir = std::filesystem::temp_directory_path() / ("limelight_broken_svg_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "art");
    // Neither the group nor the svg element is closed, so the file exists but does not parse. That
    // is a different problem from the file that is not there.
    std::ofstream(dir / "art" / "cut.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><g id=\"a\">";
    SymbolLibrary lib(dir);
    // Three placements point into cut.svg and two into gone.svg, yet each path may appear once in
    // the whole message. The elements "a" and "b" of cut.svg differ, so the report has to be held
    // back per file and not per reference. The one that remains names the first placement, in
    // symbol A.
    const std::string problems = problemsOf(lib, R"({"symbols": {
        "A": {"layers": [{"placements": [{"graphic": "art/cut.svg#a"}]}, {"placements": [{"graphic": "art/cut.svg#b"}]}]},
        "B": {"layers": [{"placements": [{"graphic": "art/cut.svg#a"}, {"graphic": "art/gone.svg#a"}]}]},
        "C": {"layers": [{"placements": [{"graphic": "art/gone.svg#a"}]}]}}})");
    const auto count = [&](const std::string& what) {
        std::size_t n = 0;
        // The search goes on one character past the last hit. Starting at the hit itself would
        // find it again and never end.
        for (std::size_t at = problems.find(what); at != std::string::npos; at = problems.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("art/cut.svg"), 1u) << problems;
    EXPECT_EQ(count("art/gone.svg"), 1u) << problems;
    EXPECT_NE(problems.find("bad.json: symbol 'A': layer 1, placement 1: cannot read SVG file 'art/cut.svg'"),
              std::string::npos) << problems;
    std::filesystem::remove_all(dir);
}

// Four files go wrong in different ways, and the load must carry on past the first to report the
// others. "Good" in a.json is valid by itself, but it must not stay loaded when other files in the
// folder fail. The duplicate is blamed on b.json and points back to a.json, so the order in which
// the files are read shows in the message.
TEST(LibraryTest, AFolderWithErrorsListsThemAllAndLoadsNothing) {
    auto dir = std::filesystem::temp_directory_path() / "limelight_lib_test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "symbols");
    std::ofstream(dir / "symbols" / "a.json") << R"({"symbols": {"Good": {}, "Bad": {"frames": 0}}})";
    std::ofstream(dir / "symbols" / "b.json") << R"({"symbols": {"Good": {}}})";
    std::ofstream(dir / "symbols" / "c.json") << "{";
    // A link that points outside the folder is refused like "..".
    std::filesystem::create_directory_symlink("/etc", dir / "outside");
    // So is a symbol file that links out of the asset folder.
    std::ofstream(dir.parent_path() / "limelight_lib_test_stray.json") << R"({"symbols": {"Stray": {}}})";
    std::filesystem::create_symlink(dir.parent_path() / "limelight_lib_test_stray.json", dir / "symbols" / "d.json");
    SymbolLibrary lib(dir);
    try {
        lib.loadFolder("symbols");
        // Reaching this line means the load did not throw. FAIL returns from the test at once, so
        // the cleanup below is skipped, and the clearing at the top of the next run takes care of
        // the folder.
        FAIL() << "expected an AssetError";
    } catch (const AssetError& e) {
        std::string all = e.what();
        EXPECT_NE(all.find("symbols/b.json: symbol 'Good': defined twice (also in symbols/a.json)"), std::string::npos) << all;
        EXPECT_NE(all.find("symbols/c.json: malformed JSON"), std::string::npos) << all;
        EXPECT_NE(all.find("symbols/d.json: reference outside the asset folder"), std::string::npos) << all;
    }
    EXPECT_TRUE(lib.symbols().empty());
    // The path has no ".." in it and looks relative. It is refused because the link leads to /etc,
    // so the check has to follow links and cannot judge by the spelling alone. The next line shows
    // that an ordinary file in the folder still passes.
    EXPECT_FALSE(lib.safePath("outside/passwd"));
    EXPECT_TRUE(lib.safePath("symbols/a.json"));
    std::string err;
    // Asking for a document directly meets the same barrier as a placement would, and it answers
    // with null instead of throwing.
    EXPECT_EQ(lib.document("outside/x.svg", err), nullptr);
    // remove_all deletes a symbolic link itself and does not follow it, so /etc and the stray file
    // stay untouched. The stray file lies beside the folder and needs its own removal.
    std::filesystem::remove_all(dir);
    std::filesystem::remove(dir.parent_path() / "limelight_lib_test_stray.json");
}

namespace {
// Everything a loaded timeline holds, as text to compare.
std::string described(const SymbolLibrary& lib) {
    // Numbers are written with the stream's default of six significant digits, so two timelines
    // that differ by less than that give the same text. A new field in a timeline, layer,
    // placement or key has to be added here too, or a difference in it goes unnoticed.
    std::ostringstream o;
    for (const std::string& name : lib.symbols()) {
        const Timeline& t = *lib.timeline(name);
        o << name << " " << t.file << " " << t.className << " " << t.totalFrames << "\n";
        for (auto& [frame, label] : t.labels) o << " label " << frame << " " << label << "\n";
        for (auto& layer : t.layers) {
            o << " layer " << layer.name << "\n";
            for (auto& p : layer.placements) {
                o << "  " << int(p.kind) << " " << p.symbol << " " << p.name << " " << p.first << ".." << p.last << " "
                  << p.visible << p.mouseEnabled.value_or(2) << p.mouseChildren.value_or(2) << " " << p.text << " "
                  << p.textStyle.font << " " << p.textStyle.size << " " << p.textStyle.color << " " << int(p.textStyle.align)
                  << p.textStyle.bold << " " << p.textBox.x << " " << p.textBox.y << " " << p.textBox.width << " "
                  << p.textBox.height;
                // The art pointer is tested first because it can be null. What it refers to is
                // written out instead of the pointer, since two libraries hold their art at
                // different addresses.
                if (p.art) o << " " << p.art->file << "#" << p.art->id << " " << p.art->origin.x << " " << p.art->origin.y;
                // A key with no tween prints -1, which keeps it apart from a tween whose enum
                // value is 0.
                for (auto& k : p.keys)
                    o << " | " << k.frame << " " << k.x << " " << k.y << " " << k.scaleX << " " << k.scaleY << " "
                      << k.rotation << " " << k.alpha << " " << (k.tween ? int(*k.tween) : -1);
                o << "\n";
            }
        }
    }
    return o.str();
}

// The folder counterpart of problemsOf: it returns the message, or an empty string on success. On
// failure it also checks that the library is still empty, so its callers get that check with each
// broken folder.
std::string folderProblems(const std::filesystem::path& root) {
    SymbolLibrary lib(root);
    try {
        lib.loadFolder("symbols");
    } catch (const AssetError& e) {
        EXPECT_TRUE(lib.symbols().empty());
        return e.what();
    }
    return "";
}
}  // namespace

// The page reads the symbol files pre-parsed, as the build writes them: every timeline of
// the game comes out of them as it comes out of the text, file names aside.
TEST(LibraryTest, PreParsedSymbolFilesLoadAsTheirText) {
    const std::filesystem::path assets = LIMELIGHT_ROOT "/assets";
    const auto dir = std::filesystem::temp_directory_path() / ("limelight_preparsed_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The script is run on a copy because it changes the symbols folder in place. Copying a folder
    // without the recursive option takes the files directly in it and leaves subfolders behind.
    std::filesystem::copy(assets / "art", dir / "art");
    std::filesystem::copy(assets / "symbols", dir / "symbols");
    const std::string command = "python3 " LIMELIGHT_ROOT "/web/preparse.py " + (dir / "symbols").string();
    // ASSERT stops the test here if the script fails, since there would be nothing meaningful to
    // compare.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    // Shows that the text files are gone from the copy. If they were still there, the second
    // library might read the same JSON as the first and the comparison would prove nothing.
    ASSERT_FALSE(std::filesystem::exists(dir / "symbols" / "screens.json"));
    SymbolLibrary text(assets), preParsed(dir);
    text.loadFolder("symbols");
    preParsed.loadFolder("symbols");
    std::string expected = described(text), got = described(preParsed);
    // File names are the one difference allowed, so they are evened out before comparing. The
    // trailing space in the search ties it to the way described() writes a file name, followed by
    // a space. Both endings have five characters, so nothing shifts, and since a replaced spot no
    // longer matches, the search moves on from there.
    for (std::size_t at = 0; (at = expected.find(".json ", at)) != std::string::npos;) expected.replace(at, 5, ".cbor");
    // Two empty libraries would also compare equal, so the text side must hold something.
    EXPECT_FALSE(text.symbols().empty());
    // Comparing inside EXPECT_TRUE keeps a failure from printing both long dumps. The offset comes
    // from the mismatch form that takes both ends, which stays within bounds when one text is
    // shorter.
    EXPECT_TRUE(expected == got) << "the first difference at " << std::mismatch(expected.begin(), expected.end(), got.begin(), got.end()).first - expected.begin();
    std::filesystem::remove_all(dir);
}

// A pre-parsed file is checked as strictly as the text: a broken one stops the load,
// naming the file, and so does anything in it the text may not hold.
TEST(LibraryTest, ABrokenPreParsedFileIsAnError) {
    // Lets the cases be written as JSON and stored as CBOR. Number types survive the change: 2.0
    // stays a floating-point value, so it is still refused where a whole number is needed.
    const auto cbor = [](const std::string& text) {
        const auto bytes = nlohmann::json::to_cbor(nlohmann::json::parse(text));
        return std::string(bytes.begin(), bytes.end());
    };
    // The starting point for damaged files: one loses its last byte, one has an extra value after
    // the end, and one gets a tag in front.
    const std::string good = cbor(R"({"symbols": {"A": {"frames": 2}}})");
    struct Case {
        std::string bytes, expected;
    };
    // The first six cases fail while the bytes are decoded, and the others decode well but break a
    // rule for symbols. JSON text under the .cbor name counts as malformed, so the ending of the
    // name decides how a file is read. The 5000 nested arrays go far past the limit of 100 levels,
    // and the message must name that limit.
    const Case cases[] = {
        {good.substr(0, good.size() - 1), "symbols/a.cbor: malformed CBOR: "},
        {good + "\xf6", "symbols/a.cbor: malformed CBOR: "},
        {"", "symbols/a.cbor: malformed CBOR: "},
        {"{\"symbols\": {}}", "symbols/a.cbor: malformed CBOR: "},
        {std::string(5000, '\x81') + "\xf6", "symbols/a.cbor: malformed CBOR: nested deeper than 100 levels"},
        {"\xc1" + good, "symbols/a.cbor: malformed CBOR: "},  // a tag
        {cbor(R"([1, 2])"), "symbols/a.cbor: expected an object with a \"symbols\" object"},
        {cbor(R"({"symbols": {"A": {"frames": 2.0}}})"), "symbols/a.cbor: symbol 'A': 'frames' must be a whole number"},
        {cbor(R"({"symbols": {"A": {"frames": "2"}}})"), "symbols/a.cbor: symbol 'A': 'frames' must be a whole number"},
        {cbor(R"({"symbols": {"A": {"layers": [{"placements": [{"symbol": "A"}]}]}}})"),
         "symbols/a.cbor: symbol 'A': contains itself"},
        {cbor(R"({"symbols": {"A": {"layers": [{"placements": [{"graphic": "art/shapes.svg#nope"}]}]}}})"),
         "symbols/a.cbor: symbol 'A': layer 1, placement 1: missing SVG element 'nope' in 'art/shapes.svg'"},
    };
    const auto dir = std::filesystem::temp_directory_path() / ("limelight_broken_cbor_" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        // The folder is rebuilt for each case, which leaves a.cbor as its only symbol file and
        // keeps one case's bytes out of the next.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "symbols");
        // The last case needs a readable shapes.svg to look in. Without the art it would report a
        // missing file instead of a missing element.
        std::filesystem::copy(FIXTURES_DIR "/art", dir / "art");
        // Binary mode keeps the bytes as they are. The temporary stream closes at the end of the
        // statement, so the whole file is written before the folder is loaded.
        std::ofstream(dir / "symbols" / "a.cbor", std::ios::binary) << c.bytes;
        const std::string got = folderProblems(dir);
        EXPECT_NE(got.find(c.expected), std::string::npos) << "expected: " << c.expected << "\ngot: " << got;
    }
    std::filesystem::remove_all(dir);
}

namespace {
// Notes, at the moment constructed() runs, whether the child "light" can already be found. Looking
// later, from the test, could not tell whether the child was there in time.
struct Linked : Clip {
    bool sawChildren = false;
    void constructed() override { sawChildren = childByName("light") != nullptr; }
};
}  // namespace

TEST(LibraryTest, ClassLinkageAndCreationByName) {
    // The registry is shared by the whole process and not owned by the library. The name must be
    // known before "Special" is created, and it is taken out again at the end so that it does not
    // reach other tests.
    ClassRegistry::add<Linked>("LinkedBlinker");
    SymbolLibrary lib(FIXTURES_DIR);
    lib.loadFolder("symbols");
    lib.loadText(R"({"symbols": {"Special": {"frames": 4, "class": "LinkedBlinker",
        "layers": [{"placements": [{"symbol": "Box", "name": "light"}]}]},
        "Orphan": {"class": "NobodyWroteThis"}}})", "linked.json");
    auto s = lib.createAs<Linked>("Special");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->sawChildren) << "the class sees its frame-1 children once constructed";
    EXPECT_EQ(s->totalFrames(), 4);
    EXPECT_EQ(lib.create("NoSuchSymbol"), nullptr);
    auto orphan = lib.create("Orphan");
    ASSERT_NE(orphan, nullptr) << "an unregistered class still gives a working clip";
    // The whole list is compared, so it also shows that "LinkedBlinker" counts as registered and
    // that the fixture symbols add no entries of their own.
    EXPECT_EQ(lib.unregisteredClasses(),
              (std::vector<std::string>{"linked.json: symbol 'Orphan': class 'NobodyWroteThis' is not registered"}));
    ClassRegistry::remove("LinkedBlinker");
}

TEST(LibraryTest, SymbolScriptsReachEveryInstance) {
    SymbolLibrary lib(FIXTURES_DIR);
    lib.loadFolder("symbols");
    // The script is added to the symbol before either clip exists, and both created afterwards run
    // it. One clip goes to the label and the other to frame 3, and the count of 2 holds because
    // "off" stands on that frame. An unknown label, a frame past the end and an unknown symbol are
    // each turned down with false, not with an exception.
    int runs = 0;
    EXPECT_TRUE(lib.addFrameScript("Blinker", "off", [&](Clip&) { ++runs; }));
    EXPECT_FALSE(lib.addFrameScript("Blinker", "nope", [&](Clip&) {}));
    EXPECT_FALSE(lib.addFrameScript("Blinker", 9, [&](Clip&) {}));
    EXPECT_FALSE(lib.addFrameScript("Ghost", 1, [&](Clip&) {}));
    auto a = lib.create("Blinker"), b = lib.create("Blinker");
    a->gotoAndStop("off");
    b->gotoAndStop(3);
    EXPECT_EQ(runs, 2);
}

TEST(LibraryTest, ContractCheckReportsWhatTheAssetsLack) {
    SymbolLibrary lib(FIXTURES_DIR);
    lib.loadFolder("symbols");
    // One instance name on several spans, with another symbol or the same again: any may
    // meet a need.
    lib.loadText(R"({"symbols": {"Swap": {"frames": 2, "layers": [{"placements": [
        {"symbol": "Box", "name": "slot", "frames": 1}, {"symbol": "Blinker", "name": "slot", "frames": 2}]},
        {"placements": [{"symbol": "Box", "name": "slot", "frames": 2}]}]}}})",
                 "swap.json");
    // A requirement holds a symbol, a dotted path to a child, a label and the number of frames
    // needed; an empty path means the symbol itself. For "slot" with "off" and 4 frames, the
    // Blinker span is enough although the Box spans lack the label. With "nope" no span will do,
    // and that gives one message, not one per span. "caption" passes when it merely has to exist,
    // and fails once a label is asked of it, as it is not a clip.
    std::vector<SymbolLibrary::Requirement> reqs = {
        {"Swap", "slot", "off", 4},
        {"Swap", "slot.light"},
        {"Swap", "slot", "nope"},
        {"Walker", "lamp", "off", 3},  // child clip, its label and frame
        {"Walker", "", "middle", 10},
        {"Deeper", "deep.walker.caption"},
        {"Ghost"},
        {"Walker", "nobody"},
        {"Walker", "", "dance"},
        {"Walker", "", "", 11},
        {"Deeper", "deep.walker.caption", "x"},
        {"Deeper", "deep.nobody.caption"},
    };
    // Five of the twelve requirements are met and stay silent. The other seven give one message
    // each, in the order in which they were asked.
    EXPECT_EQ(lib.checkContract(reqs), (std::vector<std::string>{
        "symbol 'Swap' child 'slot': no label 'nope'",
        "symbol 'Ghost': missing",
        "symbol 'Walker': no child 'nobody'",
        "symbol 'Walker': no label 'dance'",
        "symbol 'Walker': no frame 11 (has 10)",
        "symbol 'Deeper' child 'deep.walker.caption': is not a clip",
        "symbol 'Deeper': no child 'deep.nobody.caption'",
    }));
}

TEST(LibraryTest, GraphicsKnowTheirArtBoundsAndOrigin) {
    SymbolLibrary lib(FIXTURES_DIR);
    lib.loadText(R"({"symbols": {"Dot": {"layers": [{"placements": [
        {"graphic": "art/shapes.svg#dot", "name": "dot", "origin": [150, 50]}]}]}}})", "dot.json");
    auto d = lib.create("Dot");
    auto* g = d->child<Graphic>("dot");
    ASSERT_NE(g, nullptr);
    // Local bounds are measured from the origin. The origin is at x 150 and the left edge comes
    // out at -25, so the drawing starts at 125 in the SVG, and its width of 50 takes it to 175.
    // The same sum for y puts the top at 25.
    Rect r = g->localBounds();
    EXPECT_NEAR(r.x, -25, 0.5);
    EXPECT_NEAR(r.y, -25, 0.5);
    EXPECT_NEAR(r.width, 50, 0.5);
    EXPECT_FALSE(g->mouseEnabled());

    // Extents that librsvg alone gets wrong: a one-segment stroke, a translucent group.
    std::string err;
    auto doc = lib.document("art/shapes.svg", err);
    ASSERT_NE(doc, nullptr) << err;
    // The stroke is held to loose limits, while the translucent group must match its rectangle
    // exactly.
    Rect stroke = doc->inkBounds("stroke"), faint = doc->inkBounds("faint");
    EXPECT_GT(stroke.x, 145);
    EXPECT_LT(stroke.width, 50);
    EXPECT_EQ(faint, (Rect{60, 60, 10, 10}));
}

namespace {
// Symbols P0 .. P(n-1), each placing the next `fanOut` times with the given transform;
// the last holds a text field at the far corner of the coordinate range. With `ring`
// the last places P0 instead.
std::string nestedSymbols(int n, int fanOut = 1, bool ring = false, const std::string& transform = "") {
    // For n = 3, P0 places P1, P1 places P2, and P2 holds the text field. With a ring, the
    // remainder in (i + 1) % n turns the last index back to 0. Repeated placements go on layers of
    // their own, because two on the same frames of one layer would be refused as overlapping
    // before nesting is looked at.
    std::string s = R"({"symbols": {)";
    for (int i = 0; i < n; ++i) {
        s += (i ? ", " : "") + ("\"P" + std::to_string(i)) + R"(": {"layers": [)";
        if (i + 1 < n || ring)
            for (int k = 0; k < fanOut; ++k)
                s += (k ? ", " : "") + std::string(R"({"placements": [{"symbol": "P)") + std::to_string((i + 1) % n) + "\"" +
                     transform + "}]}";
        else s += R"({"placements": [{"text": {"box": [1e6, 1e6, 1e6, 1e6]}}]})";
        s += "]}";
    }
    return s + "}}";
}
}  // namespace

// Chains of symbols are checked in one linear pass, never by recursion: a chain thousands
// deep is refused at once with where it starts and the limit, and anything that loads
// builds, plays and measures.
TEST(LibraryTest, NestingIsBoundedAndCheckedInOnePass) {
    const int limit = SymbolLibrary::kMaxNesting;
    // The second case is one level over the limit, which pins the border at 64. The doubling chain
    // is just 20 levels deep and so passes the nesting check; it is refused for its size, as 2^20
    // - 1 = 1,048,575 clips would come out of a single P0.
    struct Case {
        std::string json, expected;
    } refused[] = {
        {nestedSymbols(12000), "inline.json: symbol 'P0': symbols nest 12000 deep from here ('P0' > 'P1' > 'P2' > 'P3' > ... "
                               "> 'P11999'), more than the limit of 64"},
        {nestedSymbols(limit + 1), "symbol 'P0': symbols nest 65 deep from here"},
        {nestedSymbols(12000, 1, true), "symbol 'P0': contains itself (directly or through other symbols): 'P0' > 'P1' > "
                                        "'P2' > 'P3' > ... > 'P0'"},
        // Twenty levels that each place the next twice: a million objects in one instance.
        {nestedSymbols(20, 2), "symbol 'P0': one instance would hold more than the limit of 100000 display objects"},
        // JSON nested far deeper than any symbol file, refused before anything walks it.
        {R"({"symbols": {"A": {"layers": [{"placements": [{"text": {}, "keys": [{"frame": 1, "tween": )" +
             std::string(100000, '[') + std::string(100000, ']') + "}]}]}]}}}",
         "inline.json: malformed JSON: nested deeper than 100 levels"},
    };
    for (auto& c : refused) {
        SymbolLibrary lib(FIXTURES_DIR);
        std::string got;
        try {
            lib.loadText(c.json, "inline.json");
        } catch (const AssetError& e) {
            got = e.what();
            // A chain of 12000 has thousands of symbols that are each too deep. Just one message
            // may come out, and failure output is cut to 500 characters because the inputs are
            // huge.
            EXPECT_EQ(e.problems().size(), 1u) << "one message, where the chain starts: " << got.substr(0, 500);
        }
        EXPECT_NE(got.find(c.expected), std::string::npos) << "expected: " << c.expected << "\ngot: " << got.substr(0, 500);
        EXPECT_TRUE(lib.symbols().empty());
    }
    // A chain that nests to the limit itself, every level at the largest scale, position
    // and rotation allowed: it builds, plays and its bounds stay finite.
    SymbolLibrary lib(FIXTURES_DIR);
    // 64 symbols make 63 scaled placements, so the scales multiply to 10^252. Even with positions
    // of 10^6 on top, that stays below the largest double, about 1.8 * 10^308. Raising the nesting
    // or scale limit uses up this margin: at 10^4 per level, some 14 more levels would overflow.
    lib.loadText(nestedSymbols(limit, 1, false, R"(, "x": -1e6, "y": 1e6, "scaleX": 1e4, "scaleY": -1e4, "rotation": 1e6)"),
                 "inline.json");
    auto stage = std::make_shared<Stage>();
    auto top = lib.create("P0");
    stage->addChild(top);
    stage->tick(3);
    int depth = 0;
    // Follows the first child down from P0 and counts one step per symbol. The last step is from
    // P63 to its text field, where the cast gives null and ends the loop, so the count comes to
    // 64.
    for (Container* at = top.get(); at && at->numChildren() > 0; at = dynamic_cast<Container*>(at->childAt(0))) ++depth;
    EXPECT_EQ(depth, limit);
    Rect b = top->bounds(nullptr);
    EXPECT_TRUE(std::isfinite(b.x) && std::isfinite(b.y) && std::isfinite(b.width) && std::isfinite(b.height))
        << b.x << " " << b.y << " " << b.width << " " << b.height;
    EXPECT_GT(b.width, 0);
}

// A placement made by code builds what it names now, also when it named another symbol
// the last time it was built.
TEST(LibraryTest, APlacementBuildsTheSymbolItNamesNow) {
    SymbolLibrary lib(FIXTURES_DIR);
    lib.loadFolder("symbols");
    Placement p;
    // One Placement object is reused throughout, so anything remembered from an earlier build
    // would show. "Walker" returns after "Blinker", and "Box" follows the unknown "Ghost", so
    // neither an old symbol nor an old failure may stick.
    for (const char* symbol : {"Walker", "Blinker", "Walker", "Ghost", "Box"}) {
        p.symbol = symbol;
        auto made = lib.instantiate(p);
        // "Ghost" gives a null object, so it is tested before being asked for its clip.
        auto* clip = made ? made->asClip() : nullptr;
        if (std::string(symbol) == "Ghost") EXPECT_EQ(made, nullptr);
        else ASSERT_TRUE(clip && clip->symbolName() == symbol) << symbol;
    }
}
