// The help page beside the program names every option that --help lists.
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
    ASSERT_GT(options.size(), 20u) << help.out;

    std::ifstream in(programPath().parent_path() / "help" / "tintlace.html", std::ios::binary);
    const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(page.empty());
    for (const std::string& name : options)
        EXPECT_TRUE(std::regex_search(page, std::regex("<code>" + name + "( |<)")))
            << name << " is missing from the help page";
}

} // namespace
} // namespace tintlace::testing
