// Times `wordml convert` on four large documents, against one bare parse of the same file by xmllint in the same run.
// idle_pass times one pass of the filter's own parser and name mapper, which does nothing with what it reads, on the
// first document.
//
//   parses      the time, in such parses
//   vs_quarter  the time, against that for a quarter of the content
//   peak_MB     the most memory in use; limit_MB is three times the file's size plus 50 MB
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "documents.h"
#include "xmlfx/keyword_lookup.h"
#include "xmlfx/sax_adaptor.h"

namespace wordml::bench {
namespace {

constexpr int kRounds = 7;

using Work = std::function<void()>;

// Gives the program's peak memory in MB.
double RunProgram(std::vector<std::string> words) {
    std::vector<char*> argv(words.size() + 1);
    std::ranges::transform(words, argv.begin(), [](std::string& word) { return word.data(); });
    pid_t child = 0;
    int status = 0;
    rusage usage{};
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0 ||
        wait4(child, &status, 0, &usage) < 0 || status != 0) {
        throw std::runtime_error(words[0] + " failed");
    }
    return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

// The best time of each, in seconds. They take turns, so that a busy spell of the machine hits them alike.
std::vector<double> BestTimes(const std::vector<Work>& works) {
    std::vector<double> best(works.size(), 1e9);
    for (int round = 0; round < kRounds; ++round) {
        for (size_t i = 0; i < works.size(); ++i) {
            const auto start = std::chrono::steady_clock::now();
            works[i]();
            best[i] =
                std::min(best[i], std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
    }
    return best;
}

std::string Generate(const DocumentKind& kind, int divisor) {
    std::string file = WORDML_BENCH_DIR "/" + std::string(kind.name) + (divisor == 1 ? ".xml" : "-quarter.xml");
    WriteDocument(file, kind, kind.item_count / divisor);
    return file;
}

Work Yardstick(const std::string& file) {
    return [file] { RunProgram({"xmllint", "--noout", "--stream", file}); };
}

void Convert(benchmark::State& state, const DocumentKind& kind) {
    const std::string full = Generate(kind, 1);
    const std::string quarter = Generate(kind, 4);
    const double size = static_cast<double>(std::filesystem::file_size(full)) / 1e6;
    double peak = 0;
    // Each run saves under a name of its own, removed once all have run: saving over a file would time the file
    // system's freeing of the one before (on a disk that discards freed blocks, some 15 ms for 20 MB).
    std::vector<std::string> outputs;
    const auto convert = [&](const std::string& file) -> Work {
        return [&] {
            outputs.push_back(file + "." + std::to_string(outputs.size()) + ".out");
            peak = std::max(peak, RunProgram({WORDML_PROGRAM, "convert", file, outputs.back()}));
        };
    };
    for ([[maybe_unused]] auto iteration : state) {
        const auto times = BestTimes({convert(full), Yardstick(full), convert(quarter)});
        for (const std::string& output : outputs) std::filesystem::remove(output);
        outputs.clear();
        state.SetIterationTime(times[0]);
        state.counters = {{"file_MB", size},
                          {"parses", times[0] / times[1]},
                          {"vs_quarter", times[0] / times[2]},
                          {"peak_MB", peak},
                          {"limit_MB", 3 * size + 50}};
    }
}

// Takes every element, so that each goes through the mapper and gets its attribute set, and does nothing with it.
struct IdleHandler : XmlAttrDefaultHandler {
    XmlAttrHandler* EnterSubElement(Token) override { return this; }
};

void RunIdlePass(const std::string& file) {
    RefPtr<IStream> stream;
    IdleHandler root;
    size_t counter = 0;
    XmlAttrDispatcher dispatcher(tok::w::wordDocument, root, counter);
    XmlAttrSaxAdaptor adaptor(dispatcher);
    if (Failed(CreateStreamOnFile(PathFromNative(file), FileMode::Read, stream)) ||
        SaxParse(*stream, adaptor, {.skip_bad_src_seq = true})) {
        throw std::runtime_error("cannot parse " + file);
    }
}

void IdlePass(benchmark::State& state) {
    XmlFxSetGlobalMapper(GlobalMapName, GlobalMapUri, GlobalMapNameInNs);
    const std::string file = Generate(GetDocumentKinds().front(), 1);
    for ([[maybe_unused]] auto iteration : state) {
        const auto times = BestTimes({[&] { RunIdlePass(file); }, Yardstick(file)});
        state.SetIterationTime(times[0]);
        state.counters["parses"] = times[0] / times[1];
    }
}

void RunOnce(benchmark::internal::Benchmark* registered) {
    registered->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace wordml::bench

int main(int argc, char** argv) {
    using namespace wordml::bench;
    benchmark::Initialize(&argc, argv);
    for (const DocumentKind& kind : GetDocumentKinds()) RunOnce(benchmark::RegisterBenchmark(kind.name, Convert, kind));
    RunOnce(benchmark::RegisterBenchmark("idle_pass", IdlePass));
    benchmark::RunSpecifiedBenchmarks();
}
