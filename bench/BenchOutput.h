#pragma once
// Benchmarks write plain text when their output goes to a file or a pipe, and colour
// only on a terminal.
#include <unistd.h>

#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>

namespace bench {

inline bool toTerminal() { return isatty(fileno(stdout)) == 1; }

// The console reporter's options for where the output goes.
inline benchmark::ConsoleReporter::OutputOptions consoleOptions() {
    return toTerminal() ? benchmark::ConsoleReporter::OO_Defaults : benchmark::ConsoleReporter::OO_Tabular;
}

// benchmark::Initialize, told to leave out colour when the output is not a terminal
// (an explicit --benchmark_color on the command line still wins: it comes later).
inline void initialize(int* argc, char** argv) {
    static char plain[] = "--benchmark_color=false";
    static std::vector<char*> args;
    args.assign(argv, argv + *argc);
    if (!toTerminal()) args.insert(args.begin() + (*argc > 0 ? 1 : 0), plain);
    args.push_back(nullptr);
    int n = int(args.size()) - 1;
    benchmark::Initialize(&n, args.data());
    *argc = n;
}

// The whole main of a benchmark with the default reporter.
inline int main(int argc, char** argv) {
    initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
