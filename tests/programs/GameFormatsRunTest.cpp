// The game and chat formats on the command line: what they leave out of the text and what the
// length limit keeps, said on standard error; a limit that nothing fits is bad input.
#include "RunProgram.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tintlace::testing {
namespace {

TEST(GameFormatsRun, NotesAndTheLengthLimit) {
    const ProcessResult sign = runTintlace({"--amp-hex", "--text", "a\u00A7b&", "--left", "FF0000",
                                            "--center", "FF0000", "--right", "FF0000"});
    EXPECT_EQ(sign.exitCode, 0) << sign.err;
    EXPECT_EQ(sign.out, "&#ff0000ab&&\n");
    EXPECT_NE(sign.err.find("--amp-hex leaves out \u00A7"), std::string::npos) << sign.err;

    const ProcessResult fitted =
        runTintlace({"--minimessage", "--text", std::string(100, 'x'), "--max-length", "160"});
    EXPECT_EQ(fitted.exitCode, 0) << fitted.err;
    EXPECT_LE(fitted.out.size(), 160u);
    EXPECT_NE(fitted.err.find("--max-length 160: "), std::string::npos) << fitted.err;
    EXPECT_NE(fitted.err.find(" colours kept"), std::string::npos) << fitted.err;

    const ProcessResult tooShort =
        runTintlace({"--section-hex", "--text", "Hello", "--max-length", "5"});
    EXPECT_EQ(tooShort.exitCode, 2);
    EXPECT_EQ(tooShort.out, "");
    EXPECT_NE(tooShort.err.find("--section-hex does not fit --max-length 5: the shortest is 19 "
                                "units"),
              std::string::npos)
        << tooShort.err;

    const ProcessResult batch =
        runTintlace({"--batch", "-"}, R"({"json-text": true, "text": "Hi", "no-shadow": true})"
                                      "\n");
    EXPECT_EQ(batch.exitCode, 0) << batch.err;
    EXPECT_EQ(batch.out.rfind("{\"text\":\"\",\"extra\":[{\"text\":\"H\",\"color\":\"#", 0), 0u)
        << batch.out;
}

} // namespace
} // namespace tintlace::testing
