/*
 * Runs a file memo through an ordered series of changes to one temporary file. After each step it
 * checks both the text handed back and whether the making callback ran. The steps share the file,
 * the memo and the call counter, so a step's expected result depends on what the steps before it
 * left behind.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include "../audio/TempDir.h"
#include "engine/core/FileMemo.h"

namespace fs = std::filesystem;

namespace {

// The temporary stream closes at the end of its statement, before the time is set. The other way
// round, flushing the text would move the time forward again and the requested age would be lost.
void write(const std::string& path, const std::string& text, std::chrono::seconds age) {
    std::ofstream(path, std::ios::trunc) << text;
    fs::last_write_time(path, fs::file_time_type::clock::now() - age);
}

}  // namespace

// What was made is given again only for the same file unchanged, and only once it has
// stood a while; any change of size or time, another file in its place, a fresh file or
// a missing one is made anew.
TEST(FileMemo, GivesWhatWasMadeOnlyForTheSameSettledFile) {
    using std::chrono::seconds;
    TempDir dir;
    const std::string file = dir.file("data.txt");
    engine::FileMemo<std::string> memo;
    int made = 0;
    auto read = [&] {
        return memo.get(file, [&](const std::string& path) {
            ++made;
            std::ifstream in(path);
            std::string text;
            std::getline(in, text);
            return text;
        });
    };
    struct Step {
        const char* what;
        std::function<void()> change;
        const char* seen;
        bool madeAgain;
    };
    // Order matters here: "and not again" expects no new call because the step before it has just
    // read the same 60-second-old file.
    const Step steps[] = {
        {"a settled file is read", [&] { write(file, "first", seconds(60)); }, "first", true},
        {"and not again", [] {}, "first", false},
        {"a new size", [&] { write(file, "second!", seconds(60)); }, "second!", true},
        {"the same size, another time", [&] { write(file, "third!!", seconds(50)); }, "third!!", true},
        {"unchanged again", [] {}, "third!!", false},
        {"another file in its place, of the same size and time",
         [&] {
             // "fourth!" has seven bytes like "third!!", and it takes over the old file's time
             // before the rename. Size and time therefore match, and what tells the two apart is
             // that another file now stands there.
             const std::string other = dir.file("other.txt");
             std::ofstream(other, std::ios::trunc) << "fourth!";
             fs::last_write_time(other, fs::last_write_time(file));
             fs::rename(other, file);
         },
         "fourth!", true},
        {"a file just written", [&] { write(file, "fresh", seconds(0)); }, "fresh", true},
        {"is read each time until it settles", [] {}, "fresh", true},
        {"a missing file", [&] { fs::remove(file); }, "", true},
        {"is made each time", [] {}, "", true},
        {"a folder", [&] { fs::create_directory(file); }, "", true},
        {"is made each time too", [] {}, "", true},
    };
    for (auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        // Counting from here makes each step prove exactly one call or none, whatever earlier
        // steps added.
        const int before = made;
        EXPECT_EQ(read(), s.seen);
        EXPECT_EQ(made - before, s.madeAgain ? 1 : 0);
    }
}
