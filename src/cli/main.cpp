// wordml: the program that joins the filter to the in-memory host.
#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <limits>
#include <set>
#include <stdexcept>
#include <vector>

#include "cli/commands.h"
#include "cli/heap.h"
#include "runtime/environment.h"

namespace wordml::cli {
namespace {

// Scripts may rely on these values, which the help text also states, so the two must change
// together.
enum ExitCode { kDone = 0, kFailed = 1, kWrongUsage = 2 };

constexpr const char* kHelp = R"(usage: wordml [--verbose] COMMAND ...

Opens and saves Word 2003 XML documents.

  detect FILE          is this Word 2003 XML? (by content, whatever the extension)
  convert IN OUT       detect, import into an empty document, export
  equation IN N OUT    import, then export the Nth equation (from 1, main text first) as a document

  --verbose            show each name that the filter does not know, and other diagnostics
  --help               show this text
  --version            show the version

"-" is standard input or output. OUT appears whole or not at all, and may be IN.
Exit status: 0 done, 1 not recognised or failed, 2 wrong usage.
)";

// A type of its own lets Run answer a wrong call with status 2. As it is also a std::exception,
// its handler must stand before the general one.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct CommandLine {
    bool help = false;
    bool version = false;
    bool verbose = false;
    std::vector<std::string> words;
};

// Options may stand anywhere among the words: "convert a --verbose b" gives the words convert, a
// and b. After "--" everything is a word, so a file named "-x" can be given.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    bool options_ended = false;
    for (const std::string& argument : arguments) {
        if (options_ended || argument == "-" || !argument.starts_with('-')) {
            line.words.push_back(argument);
        } else if (argument == "--") {
            options_ended = true;
        } else if (argument == "--help" || argument == "-h") {
            line.help = true;
        } else if (argument == "--version") {
            line.version = true;
        } else if (argument == "--verbose") {
            line.verbose = true;
        } else {
            throw UsageError("unknown option " + argument);
        }
    }
    return line;
}

// One line, whatever a file's name or a document put into the text.
void Report(std::string text) {
    // The byte is taken as unsigned because those of a longer UTF-8 sequence may be negative as
    // plain char, and would be blanked too.
    std::replace_if(
        text.begin(), text.end(), [](unsigned char byte) { return byte < ' '; }, ' ');
    std::fprintf(stderr, "wordml: %s\n", text.c_str());
}

void ShowDiagnosticsOnce() {
    // The set lives inside the receiver and so remembers texts between calls. They are compared
    // before trimming: two that differ only in outer spaces are both shown.
    SetDebugReceiver([shown = std::set<WStr>()](WStrView text) mutable {
        if (shown.emplace(text).second) Report(ToUtf8(TrimSpaces(text)));
    });
}

// A number that is too large to hold is still a number: one that names no equation.
size_t ParseEquationNumber(const std::string& word) {
    size_t number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // On overflow from_chars leaves the number at 0, which the next line would refuse as no number
    // at all. The largest value instead gets as far as the count of equations and fails there.
    if (error == std::errc::result_out_of_range) number = std::numeric_limits<size_t>::max();
    // Text without leading digits, such as "abc" or "-1", also leaves 0, while "3x" stops short of
    // the word's end.
    if (number == 0 || end != word.data() + word.size()) throw UsageError("N must be a number from 1, not " + word);
    return number;
}

void RunCommand(const std::vector<std::string>& words) {
    if (words.empty()) throw UsageError("no command given");
    // Gives false only for another command's name; a wrong count of operands throws. The count
    // comes from the spaces: "IN N OUT" has two, so three operands and four words with the
    // command.
    const auto is = [&](const std::string& command, const std::string& operands) {
        if (words[0] != command) return false;
        const size_t count = std::count(operands.begin(), operands.end(), ' ') + 1;
        if (words.size() != count + 1) throw UsageError("usage: wordml " + command + " " + operands);
        if (std::find(words.begin(), words.end(), "") != words.end()) throw UsageError("a file's name is empty");
        return true;
    };
    if (is("detect", "FILE")) return Detect(words[1]);
    if (is("convert", "IN OUT")) return Convert(words[1], words[2]);
    // The number is parsed before a file is opened, so "x" is wrong usage with status 2, whereas a
    // number beyond the last equation shows only after the import and gives 1.
    if (is("equation", "IN N OUT")) return ExportEquation(words[1], ParseEquationNumber(words[2]), words[3]);
    throw UsageError("unknown command " + words[0]);
}

ExitCode Run(const std::vector<std::string>& arguments) try {
    const CommandLine line = ParseCommandLine(arguments);
    if (line.verbose) ShowDiagnosticsOnce();
    // Help goes before the version, and either goes before a command, whose words are then not
    // checked.
    if (line.help) {
        std::fputs(kHelp, stdout);
    } else if (line.version) {
        std::puts("wordml " WORDML_VERSION);
    } else {
        RunCommand(line.words);
    }
    return kDone;
} catch (const UsageError& error) {
    Report(error.what() + std::string(" (see wordml --help)"));
    return kWrongUsage;
} catch (const std::exception& error) {
    Report(error.what());
    return kFailed;
}

}  // namespace
}  // namespace wordml::cli

int main(int argc, char** argv) {
    // A closed pipe and a file size limit are to be failed writes, which are reported and cleaned up after.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    // Comes before Run because the advice to the kernel covers only heap addresses beyond those in
    // use at the call.
    wordml::cli::PreferHugePages();
    return wordml::cli::Run({argv + 1, argv + argc});
}
