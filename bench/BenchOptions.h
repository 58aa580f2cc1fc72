#pragma once
// The command line of a benchmark that runs its own comparison before Google Benchmark's.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace tintlace {

// Offers each argument to `takeOwn`, which returns true for the options it takes, and hands
// the others to Google Benchmark. Returns false when Google Benchmark refuses one of them.
template <typename TakeOwn> bool initializeBenchmark(int argc, char** argv, TakeOwn takeOwn) {
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i)
        if (i == 0 || !takeOwn(std::string(argv[i])))
            rest.push_back(argv[i]);
    int restCount = static_cast<int>(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    return !benchmark::ReportUnrecognizedArguments(restCount, rest.data());
}

} // namespace tintlace
