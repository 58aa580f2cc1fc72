// The batch file kept for its two readings: every line as it was read, however it is split into
// reads, in a temporary file or, where none can be made, in memory.
#include "cli/BatchSource.h"
#include "cli/BatchLines.h"
#include "platform/UserError.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace tintlace::testing {
namespace {

std::vector<std::string> linesOf(const BatchSource& source) {
    std::vector<std::string> lines;
    BatchSourceLines reader(source);
    std::string text;
    while (reader.next(text)) {
        lines.push_back(text);
        EXPECT_EQ(reader.number(), static_cast<int>(lines.size()));
    }
    return lines;
}

TEST(BatchSource, GivesEveryLineAsReadOnEachReading) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tintlace-source-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "batch.jsonl").string();
    const std::string longLine(200000, 'x'); // beyond any one read
    const std::vector<std::string> expected = {"{\"html\": true}", "", "  ", longLine, "last"};
    {
        std::ofstream out(path, std::ios::binary);
        for (std::size_t i = 0; i < expected.size(); ++i)
            out << expected[i] << (i + 1 < expected.size() ? "\n" : ""); // no final line feed
    }
    const char* saved = std::getenv("TMPDIR");
    const std::optional<std::string> before =
        saved ? std::optional<std::string>(saved) : std::nullopt;
    for (const char* folder : {dir.c_str(), "/nonexistent/folder"}) {
        SCOPED_TRACE(folder);
        ::setenv("TMPDIR", folder, 1); // the second has no room for a copy: kept in memory
        const BatchSource source(path);
        std::filesystem::remove(path); // the copy stands for the file from now on
        EXPECT_EQ(linesOf(source), expected);
        EXPECT_EQ(linesOf(source), expected) << "read a second time";
        std::ofstream out(path, std::ios::binary);
        for (std::size_t i = 0; i < expected.size(); ++i)
            out << expected[i] << (i + 1 < expected.size() ? "\n" : "");
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1)
        << "no copy left in the folder";
    if (before)
        ::setenv("TMPDIR", before->c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    std::filesystem::remove_all(dir);

    EXPECT_THROW(BatchSource("/nonexistent/batch.jsonl"), UserError);
}

} // namespace
} // namespace tintlace::testing
