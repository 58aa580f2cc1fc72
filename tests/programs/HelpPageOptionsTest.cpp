// The help pages beside the program, Japanese and English, name every option that --help lists.
#include "RunProgram.h"

#include <fstream>
#include <iterator>
#include <regex>
#include <set>

namespace tintlace::testing {
namespace {

TEST(HelpPage, NamesEveryCommandLineOption) {
    const ProcessResult help = runTintlace({"--help"});
    ASSERT_EQ(help.exitCode, 0) << help.err;
    std::set<std::string> options;
    const std::regex option("--[a-z][a-z0-9-]*");
    for (auto it = std::sregex_iterator(help.out.begin(), help.out.end(), option);
         it != std::sregex_iterator(); ++it)
        options.insert(it->str());
    // Over twenty names are required, so a help text whose options the pattern no longer matches
    // fails here instead of letting the page checks below pass with nothing to check.
    ASSERT_GT(options.size(), 20u) << help.out;

    for (const char* page : {"tintlace.html", "en/tintlace.html"}) {
        // The pages are looked up in a help folder beside the executable, not the source tree.
        std::ifstream in(programPath().parent_path() / "help" / page, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        ASSERT_FALSE(text.empty()) << page;
        // Requiring a space or "<" after the name stops a longer option such as "--html-x" from
        // counting as "--html"; names hold only letters, digits and hyphens, so they are literal
        // in the pattern.
        for (const std::string& name : options)
            EXPECT_TRUE(std::regex_search(text, std::regex("<code>" + name + "( |<)")))
                << name << " is missing from " << page;
    }
}

} // namespace
} // namespace tintlace::testing
