#include "cli/BatchFile.h"

#include "cli/BatchLines.h"
#include "cli/BatchMode.h"
#include "platform/FileSink.h"
#include "platform/PrintableText.h"
#include "platform/StandardStreams.h"
#include "platform/UserError.h"
#include "render/PictureRender.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tintlace {

namespace {

// Closes the descriptor of a batch file (not standard input) however the reading ends.
struct SourceDescriptor {
    int fd = STDIN_FILENO;
    ~SourceDescriptor() {
        if (fd >= 0 && fd != STDIN_FILENO)
            ::close(fd);
    }
};

// The whole batch file; "-" is standard input. Read with plain reads so that a pipe or a
// process substitution (/dev/fd/N) works as well as a file. A line or a number of lines
// beyond the caps of BatchSizeCheck stops the reading.
std::string readBatchSource(const std::string& path) {
    SourceDescriptor source;
    if (path != StandardOutputName) {
        do {
            source.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        } while (source.fd < 0 && errno == EINTR);
        if (source.fd < 0)
            throw cannotOpenFileError(path);
    }
    std::string bytes;
    BatchSizeCheck sizeCheck;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(source.fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) // a folder fails here with EISDIR
            throw cannotOpenFileError(path);
        if (got == 0)
            return bytes;
        sizeCheck.add(std::string_view(buffer, static_cast<std::size_t>(got)));
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

// The file a path names, for finding two lines that write the same file: the path with its
// links, "." and ".." resolved. A file named through a link is written where the link leads,
// so a link and its target are one file.
std::string entryOf(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    fs::path entry = fs::weakly_canonical(absolute, error);
    if (error)
        entry = absolute.lexically_normal();
    return entry.string();
}

// The file a line writes, if any (not standard output).
std::optional<std::string> fileOf(const BatchLine& line) {
    if (line.request.output == BatchOutput::Picture &&
        line.request.outputFile != StandardOutputName)
        return line.request.outputFile;
    return line.out;
}

// Where the lines start: the first start, or a scheme loaded over it, each scheme loaded once.
class StartingPoints {
public:
    explicit StartingPoints(const FontEntryFinder& findFontEntry)
        : m_findFontEntry(findFontEntry), m_firstStart(firstStartDesign()) {}

    const Design& of(const std::optional<std::string>& scheme) {
        if (!scheme)
            return m_firstStart;
        auto loaded = m_schemes.find(*scheme);
        if (loaded == m_schemes.end())
            loaded = m_schemes.emplace(*scheme, withScheme(m_firstStart, *scheme, m_findFontEntry))
                         .first;
        return loaded->second;
    }

private:
    const FontEntryFinder& m_findFontEntry;
    Design m_firstStart;
    std::map<std::string, Design> m_schemes;
};

int refuseLine(int number, const std::exception& error) {
    std::cerr << "tintlace: line " << number << ": " << printableLine(error.what()) << '\n';
    return 2;
}

struct CheckedLine {
    int number;
    BatchLine line;
};

} // namespace

int runBatchFile(const BatchRequest& batch) {
    const std::string source = readBatchSource(batch.batchFile);
    const FontEntryFinder findFontEntry = setUpFonts();
    StartingPoints starts(findFontEntry);
    if (batch.scheme)
        starts.of(batch.scheme); // a bad scheme is the command line's fault, not a line's

    // Every line is checked before anything is written.
    std::vector<CheckedLine> lines;
    std::map<std::string, int> writers; // folder entry -> the line that writes it
    int number = 0;
    for (std::size_t at = 0; at < source.size();) {
        std::size_t end = source.find('\n', at);
        if (end == std::string::npos)
            end = source.size();
        const std::string text = source.substr(at, end - at);
        at = end + 1;
        ++number;
        try {
            std::optional<BatchLine> line = parseBatchLine(text);
            if (!line)
                continue;
            // The line is the run `--scheme S` and its own options: a scheme of its own wins.
            if (!line->request.scheme)
                line->request.scheme = batch.scheme;
            withRequest(starts.of(line->request.scheme), line->request, findFontEntry);
            if (const std::optional<std::string> file = fileOf(*line)) {
                const auto [writer, first] = writers.emplace(entryOf(*file), number);
                if (!first)
                    throw BatchUsageError(*file + " is written by line " +
                                          std::to_string(writer->second) + " too");
            }
            lines.push_back({number, std::move(*line)});
        } catch (const std::exception& error) {
            return refuseLine(number, error);
        }
    }

    // Every output is made before any file is renamed into place or anything is printed.
    StagedFiles files;
    std::string printed;
    for (CheckedLine& checked : lines) {
        const BatchRequest& request = checked.line.request;
        try {
            const Design made = withRequest(starts.of(request.scheme), request, findFontEntry);
            if (request.output == BatchOutput::Picture) {
                if (request.outputFile == StandardOutputName) {
                    printed += pictureBytes(request, made);
                    continue;
                }
                if (request.pictureFormat == PictureFormat::Svg) {
                    const std::string svg = svgOf(made);
                    files.stage(request.outputFile,
                                [&](ByteSink& file) { file.write(svg.data(), svg.size()); });
                    continue;
                }
                Picture picture = pictureOf(made);
                files.stage(request.outputFile, [&](ByteSink& file) {
                    encodePicture(picture, request.pictureFormat, file);
                });
                continue;
            }
            const std::string markup = markupBytes(request, made);
            if (checked.line.out)
                files.stage(*checked.line.out,
                            [&](ByteSink& file) { file.write(markup.data(), markup.size()); });
            else
                printed += markup;
        } catch (const std::exception& error) {
            return refuseLine(checked.number, error);
        }
    }
    files.commit();
    writeStandardOutput(printed);
    return 0;
}

} // namespace tintlace
