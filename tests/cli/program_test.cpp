/*
 * Runs the wordml program through the shell and checks its exit status, its two output streams and
 * the files that it leaves. The fixture gives each test a working folder that holds in.xml, and a
 * second folder for the captured streams, so that these do not show up when the first is listed. A
 * run overwrites what the last one captured, so a test has to look at it before it runs the next
 * command. Status 0 stands for success, 1 for a failed job and 2 for a wrong command line.
 */
#include <sys/wait.h>
#include <unistd.h>

#include "runtime/limits.h"
#include "support/fixture.h"
#include "support/scratch_folder.h"

namespace wordml::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

class Program : public testing::Test {
protected:
    Program() { work_.Write("in.xml", Body(P("text"))); }

    // Runs a shell command in the working folder, and gives its exit status.
    int Run(const std::string& command) {
        // The parentheses make the redirections cover every part of a compound command, not only
        // its last. They also keep a change such as ulimit inside the one run.
        const std::string line = "cd " + work_.Path() + " && PATH=" WORDML_PROGRAM_DIR ":$PATH TMPDIR=" + work_.Path() +
                                 " && (" + command + ") >" + log_.Path("out") + " 2>" + log_.Path("err");
        return WEXITSTATUS(std::system(line.c_str()));
    }

    std::string Output() const { return log_.Read("out"); }
    std::string Errors() const { return log_.Read("err"); }

    ScratchFolder work_;
    ScratchFolder log_;
};

TEST_F(Program, AnswersHelpVersionAndWrongUsage) {
    EXPECT_EQ(Run("wordml --help"), 0);
    EXPECT_THAT(Output(), HasSubstr("convert IN OUT"));
    EXPECT_EQ(Run("wordml --version"), 0);
    EXPECT_THAT(Output(), MatchesRegex("wordml [0-9.]+\n"));
    // The empty string runs the program without arguments. Each of these must give a single line
    // of error, which the pattern checks by allowing one line end, at the close.
    for (const std::string arguments :
         {"", "frobnicate", "detect", "convert in.xml", "detect a b", "--nonesuch detect in.xml"}) {
        EXPECT_EQ(Run("wordml " + arguments), 2) << arguments;
        EXPECT_THAT(Errors(), MatchesRegex("wordml: [^\n]*\n"));
    }
}

TEST_F(Program, ConvertsFilesPipesAndAFileOntoItself) {
    // Its root element alone is longer than a kilobyte.
    std::string xml = Body(P("text"));
    xml.replace(xml.find("UTF-8"), 5, "UTF-16");
    // The two bytes are the byte order mark of little-endian UTF-16. Each letter is then followed
    // by a zero byte, so 'w' becomes 77 00, which holds only while the document is pure ASCII. The
    // declared encoding is changed above to agree with the bytes.
    std::string utf16 = "\xFF\xFE";
    for (const char letter : xml) utf16 += {letter, '\0'};
    work_.Write("utf16.xml", utf16);
    // The final cat of the fourth command makes /dev/stdout a pipe. The last command converts
    // in.xml onto itself through a link, and the link and the mode 640 must both survive. It
    // replaces the file that the others read, so it stands last.
    for (const char* command : {
             "wordml detect in.xml >/dev/null && wordml convert in.xml out.xml && cat out.xml",
             "cat in.xml | wordml convert - -",
             "cat utf16.xml | wordml convert - -",
             "cat in.xml | wordml convert /dev/stdin /dev/stdout | cat",
             "chmod 640 in.xml && ln -s in.xml link && wordml convert link link && test -L link && "
             "test $(stat -c %a in.xml) = 640 && grep -q mso-application in.xml && cat in.xml",
         }) {
        EXPECT_EQ(Run(command), 0) << command;
        EXPECT_EQ(Errors(), "");
        EXPECT_EQ(SavedXml(Output()).Value("//w:t"), "text") << command;
    }
}

// With FC_DEBUG, Fontconfig reports the files that it loads. Without a folder of fonts, every glyph is one em wide.
TEST_F(Program, StartsTheFontEngineOnlyForFitTextAndGetsByWithoutFonts) {
    work_.Write("none.conf", "<fontconfig/>");
    work_.Write("fit.xml", Body("<w:p><w:r><w:rPr><w:fitText w:val='500'/></w:rPr><w:t>ii</w:t></w:r></w:p>"));
    // Run changes to the working folder first, so $PWD leads to the none.conf written above.
    const std::string convert = "FC_DEBUG=1024 FONTCONFIG_FILE=$PWD/none.conf wordml convert ";

    EXPECT_EQ(Run(convert + "in.xml out.xml"), 0);
    // Fontconfig's report goes to the standard output, so an empty one shows that no configuration
    // was loaded for a document without fit text.
    EXPECT_EQ(Output(), "");
    EXPECT_EQ(Run(convert + "fit.xml out.xml"), 0);
    EXPECT_THAT(Output(), HasSubstr("none.conf"));
    EXPECT_EQ(SavedXml(work_.Read("out.xml")).Value("//w:r/w:rPr/w:fitText/@w:val"), "500");
}

// Each conversion is a process of its own: what the import makes up for a nameless style or a fit-text range without an
// id comes out the same every time, and the id is none that a later range of the file states.
TEST_F(Program, ConvertsAFileToTheSameBytesEachTime) {
    const auto fitted = [](const std::string& id) {
        return "<w:p><w:r><w:rPr><w:fitText w:val='500'" + id + "/></w:rPr><w:t>ii</w:t></w:r></w:p>";
    };
    work_.Write("made.xml", Body(fitted(""), "<w:styles><w:style w:type='paragraph' w:styleId='s'/></w:styles>"));
    // An ASSERT, since the id read next is worth nothing unless both conversions succeeded.
    ASSERT_EQ(Run("wordml convert made.xml 1.xml && wordml convert made.xml 2.xml && cmp 1.xml 2.xml"), 0);
    const std::string made = SavedXml(work_.Read("1.xml")).Value("//w:fitText/@w:id");

    // The first range has no id and the second states the very id that was made up before. Making
    // up the same one again would give two ranges one id, so the first must get another while the
    // second keeps its own.
    work_.Write("taken.xml", Body(fitted("") + fitted(" w:id='" + made + "'")));
    ASSERT_EQ(Run("wordml convert taken.xml out.xml"), 0);
    const SavedXml saved(work_.Read("out.xml"));
    EXPECT_EQ(saved.Value("//w:p[2]//w:fitText/@w:id"), made);
    EXPECT_NE(saved.Value("//w:p[1]//w:fitText/@w:id"), made);
}

// LD_DEBUG has the loader name each library as it loads it. Those of Qt and libgsf wait for a document that needs them.
TEST_F(Program, LoadsQtAndLibgsfOnlyForADocumentThatNeedsThem) {
    const struct {
        std::string body;
        std::vector<std::string> loaded;
    } cases[] = {
        {P("text"), {}},
        {"<w:p><aml:annotation aml:id='1' w:type='Word.Insertion' aml:author='A' aml:createdate='2020-01-02T03:04:00Z'>"
         "<aml:content><w:r><w:t>x</w:t></w:r></aml:content></aml:annotation></w:p>",
         {"libwordml_qtcore.so", "libQt6Core.so"}},
        {"<w:p><w:r><w:pict><v:rect style='width:9pt;height:9pt' fillcolor='#abc'/></w:pict></w:r></w:p>",
         {"libwordml_colors.so", "libQt6Gui.so", "libQt6Core.so"}},
    };
    for (const auto& [body, loaded] : cases) {
        work_.Write("doc.xml", Body(body));
        EXPECT_EQ(Run("LD_DEBUG=files wordml convert doc.xml out.xml"), 0) << body;
        // Each library is checked both ways: those listed for the case must be named in the
        // loader's report, and the rest must not. The compound library and libgsf are listed for
        // no case, so they must stay out of all three.
        for (const std::string library : {"libwordml_colors.so", "libwordml_qtcore.so", "libwordml_compound.so",
                                          "libQt6Gui.so", "libQt6Core.so", "libgsf-1.so"}) {
            const bool expected = std::ranges::find(loaded, library) != loaded.end();
            EXPECT_EQ(Errors().find(library) != std::string::npos, expected) << library << " for " << body;
        }
    }
}

TEST_F(Program, AFailureIsOneLineThatNamesTheFileAndLeavesTheOldOutput) {
    work_.Write("old.xml", "old");
    // Cut off in the middle of the document, so that the parser fails at a position that it can
    // report.
    work_.Write("cut.xml", Body(P("text")).substr(0, 700));
    work_.Write("big.xml", Body(Repeat(P("text"), 5000)));
    work_.Write("other.xml", "<w:wordDocument xmlns:w='http://example.org/not-wordml'><w:body/></w:wordDocument>");
    std::string attributes;
    // The loop runs up to and including the limit, which makes one attribute too many. The names
    // a0, a1 and so on differ, so that the count is what fails and not a repeated name.
    for (size_t i = 0; i <= kMaxAttributesOfElement; ++i) attributes += " a" + std::to_string(i) + "=''";
    work_.Write("wide.xml", Body("<w:p>\n<w:r" + attributes + "/></w:p>"));
    // The real start of a document, long enough to be recognised, so that the endless input after
    // it runs into the size limit. The endless zeros of another case are refused as no document
    // instead.
    const std::string head = Body("").substr(0, 1200);
    const std::string line = "[^\n]*\n";
    // Every case aims at old.xml or at a place where no file can be made. The ulimit cases cap the
    // size of a file that the program may write, which it has to report as a lack of space.
    const std::pair<std::string, std::string> cases[] = {
        {"wordml convert missing.xml old.xml", "missing.xml: No such file" + line},
        {"wordml convert . old.xml", ".: Is a directory\n"},
        {"wordml convert old.xml old.xml", "old.xml: not a Word 2003 XML document\n"},
        {"wordml convert other.xml old.xml", "other.xml: not a Word 2003 XML document\n"},
        {"echo \"<a:wordDocumentary xmlns:a='urn:x'/>\" | wordml convert - old.xml",
         "standard input: not a Word 2003 XML document\n"},
        {"cat /dev/zero | wordml convert - old.xml", "standard input: not a Word 2003 XML document\n"},
        {"(echo \"" + head + "\"; yes) | wordml convert - old.xml",
         "standard input: longer than the 512 MiB that a document read from a pipe may have\n"},
        {"wordml convert cut.xml old.xml", "cut.xml: line 1, column [0-9]+: " + line},
        {"wordml convert wide.xml old.xml", "wide.xml: line 2, column [0-9]+: an element has too many attributes\n"},
        {"wordml convert in.xml missing/old.xml", "missing: No such file" + line},
        {"wordml convert in.xml old.xml/new.xml", "old.xml: Not a directory\n"},
        {"wordml convert in.xml - >/dev/full", "standard output: no space left\n"},
        {"ulimit -f 20; wordml convert big.xml old.xml", "old.xml: no space left in the temporary folder /" + line},
        {"ulimit -f 20; TMPDIR=/nonesuch wordml convert big.xml old.xml", "old.xml: no space left\n"},
    };
    for (const auto& [command, message] : cases) {
        EXPECT_EQ(Run(command), 1) << command;
        EXPECT_THAT(Errors(), MatchesRegex("wordml: " + message)) << command;
        EXPECT_EQ(work_.Read("old.xml"), "old");
        // The exact list shows that neither a partial output nor a temporary file stays in the
        // folder. A new input file for this test has to be added here too.
        EXPECT_THAT(work_.Names(), ElementsAre("big.xml", "cut.xml", "in.xml", "old.xml", "other.xml", "wide.xml"));
    }
    // An empty name counts as a wrong command line, so the status is 2 and not the 1 of a file
    // that cannot be opened.
    for (const char* command : {"wordml convert '' old.xml", "wordml detect ''", "wordml convert in.xml ''"}) {
        EXPECT_EQ(Run(command), 2) << command;
        EXPECT_EQ(Errors(), "wordml: a file's name is empty (see wordml --help)\n");
    }
}

// The folder is named, not the file that could not be made in it.
TEST_F(Program, AFolderThatCannotBeWrittenIsNamed) {
    if (geteuid() == 0) GTEST_SKIP() << "the superuser may write in any folder";
    EXPECT_EQ(Run("mkdir shut && chmod 555 shut && wordml convert in.xml shut/out.xml"), 1);
    EXPECT_EQ(Errors(), "wordml: shut: Permission denied\n");
}

TEST_F(Program, AReplacedFileKeepsItsOwnerGroupAndModeAndALinkLeadsToIt) {
    // Only the superuser can give a file away, so for other users the owner and group are simply
    // their own. The mode 604 is one that a new file would hardly get from a usual umask.
    const std::string owner = geteuid() == 0 ? "chown nobody:nogroup out.xml && " : "";
    // The shell expands this text wherever it is pasted in, so the command reads the status twice,
    // before and after the conversion.
    const std::string status = "$(stat -c '%U %G %a' out.xml)";
    EXPECT_EQ(Run("echo old >out.xml && " + owner + "chmod 604 out.xml && before=\"" + status +
                  "\" && wordml convert in.xml out.xml && test \"$before\" = \"" + status + "\" && cat out.xml"),
              0)
        << Errors();
    EXPECT_EQ(SavedXml(Output()).Value("//w:t"), "text");

    // A link whose target is not there yet makes the target, and stays a link.
    EXPECT_EQ(
        Run("mkdir sub && ln -s sub/new.xml link && wordml convert in.xml link && test -L link && cat sub/new.xml"), 0)
        << Errors();
    EXPECT_EQ(SavedXml(Output()).Value("//w:t"), "text");
}

// The output has no name until it is complete, so a conversion that is killed leaves nothing behind.
TEST_F(Program, AKilledConversionLeavesNoFile) {
#ifdef __SANITIZE_ADDRESS__
    constexpr int kParagraphs = 20'000;  // enough to be caught while it is exported, even with the sanitizers' pace
#else
    constexpr int kParagraphs = 200'000;
#endif
    work_.Write("big.xml", Body(Repeat(P("text"), kParagraphs)));
    // An open file that has no name left is shown as deleted among the descriptors of the process.
    // $! is the conversion started in the background by the same shell.
    const std::string exporting = "ls -l /proc/$!/fd 2>/dev/null | grep -q deleted";  // the export's own temporary
    // The loop also ends when the conversion finishes before it is caught. The wait then gives its
    // own status instead of that of the kill, and the check below fails rather than hangs.
    EXPECT_EQ(Run("wordml convert big.xml out.xml & while kill -0 $! && ! " + exporting +
                  "; do sleep 0.001; done; kill -KILL $!; wait $!; echo $?"),
              0);
    // A shell gives 128 plus the signal's number for a killed process: 128 + 9 = 137 for KILL.
    EXPECT_EQ(Output(), "137\n");
    EXPECT_THAT(work_.Names(), ElementsAre("big.xml", "in.xml"));
}

TEST_F(Program, ExportsTheEquationOfThatNumberOrNoFile) {
    const auto equation = [](const std::string& text) {
        return "<m:oMath><m:r><m:t>" + text + "</m:t></m:r></m:oMath>";
    };
    const std::string note = "<w:r><w:footnote><w:p>" + equation("note") + "</w:p></w:footnote></w:r>";
    work_.Write("in.xml", Body("<w:p>" + note + equation("main") + "</w:p>"));
    // The footnote stands before the main equation in the paragraph, yet number 2 is the note's:
    // the main text is counted first.
    EXPECT_EQ(Run("wordml equation in.xml 2 -"), 0);
    EXPECT_EQ(SavedXml(Output()).Value("//m:oMath"), "note");

    // None of these is a whole number from 1 up, so they are wrong usage. A number that is merely
    // too high is a failure that tells the count.
    for (const std::string number : {"0", "-1", "1x", "''"}) {
        EXPECT_EQ(Run("wordml equation in.xml " + number + " out.xml"), 2) << number;
    }
    // The long number does not fit in 64 bits, and must be answered like 3, not as a malformed one
    // or as a small one after wrapping round.
    for (const std::string number : {"3", "99999999999999999999999"}) {
        EXPECT_EQ(Run("wordml equation in.xml " + number + " out.xml"), 1) << number;
        EXPECT_EQ(Errors(), "wordml: in.xml: no such equation: the document has 2\n");
    }
    EXPECT_THAT(work_.Names(), ElementsAre("in.xml"));
}

TEST_F(Program, VerboseShowsEachUnknownNameOnce) {
    // Three elements with the same URI and name have to give one line, not three.
    work_.Write("in.xml", Body(Repeat("<x:odd xmlns:x='urn:x'/>", 3)));
    EXPECT_EQ(Run("wordml --verbose convert in.xml out.xml"), 0);
    EXPECT_EQ(Errors(), "wordml: urn:x odd\n");
}

// The sanitizers' runtime and valgrind's do not go together.
#ifndef __SANITIZE_ADDRESS__
TEST_F(Program, ReadsNoMemoryThatItHasNotWritten) {
    work_.Write("empty.xml", Body(""));
    // Valgrind ends with 9 if it finds an error, a status apart from the program's own 0, 1 and 2.
    // Otherwise it passes on the program's status.
    EXPECT_EQ(Run("valgrind -q --error-exitcode=9 wordml convert empty.xml out.xml && "
                  "valgrind -q --error-exitcode=9 wordml convert in.xml out.xml"),
              0)
        << Errors();
}
#endif

TEST_F(Program, TheLibraryExportsOnlyItsInterface) {
    // The sed cuts off parameter lists, so overloads become equal lines that each still count.
    // Sorting by bytes makes the order the same in every locale, and the text file has to be kept
    // in that order. On a mismatch diff prints the symbols that differ.
    EXPECT_EQ(Run("nm -DC --defined-only -j " WORDML_FILTER_LIBRARY " | sed 's/(.*//' | LC_ALL=C sort | "
                  "diff - " WORDML_TESTS_DIR "/filter/exported_symbols.txt"),
              0)
        << Output();
}

}  // namespace
}  // namespace wordml::test
