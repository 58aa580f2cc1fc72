#include "cli/BatchFile.h"

#include "cli/BatchLines.h"
#include "cli/BatchMode.h"
#include "cli/BatchSource.h"
#include "cli/ExitStatus.h"
#include "image/ExportName.h"
#include "platform/FileSink.h"
#include "platform/PrintableText.h"
#include "platform/StandardStreams.h"
#include "platform/UserError.h"
#include "platform/UserText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tintlace {

namespace {

// The file a line writes, if any (not standard output, nor another descriptor named by path).
std::optional<std::string> fileOf(const BatchLine& line) {
    std::optional<std::string> file = line.out;
    if (line.request.output == BatchOutput::Picture)
        file = line.request.outputFile;
    if (file && streamOf(*file))
        return std::nullopt;
    return file;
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
    return exitStatusOf(error);
}

// The line as it is run: `scheme` where it names none of its own (the run `--scheme S` and
// its own options, a scheme of its own winning). Throws BatchUsageError.
std::optional<BatchLine> runLine(const std::string& text,
                                 const std::optional<std::string>& scheme) {
    std::optional<BatchLine> line = parseBatchLine(text);
    if (line && !line->request.scheme)
        line->request.scheme = scheme;
    return line;
}

} // namespace

int runBatchFile(const BatchRequest& batch, DrawingOnDemand& drawing) {
    const BatchSource source(batch.batchFile);
    const FontEntryFinder findFontEntry = drawing.fontFinder();
    StartingPoints starts(findFontEntry);
    if (batch.scheme)
        starts.of(batch.scheme); // a bad scheme is the command line's fault, not a line's
    // One table for the markup of every line, refilled for each.
    CharTable table;
    std::string text;

    // Every line is checked before anything is written. What is kept of a line is only the
    // file it writes, so that the memory of a run grows with the number of those files alone.
    {
        std::map<std::string, int> writers; // folder entry -> the line that writes it
        BatchSourceLines lines(source);
        while (lines.next(text)) {
            try {
                const std::optional<BatchLine> line = runLine(text, batch.scheme);
                if (!line)
                    continue;
                const BatchRequest& request = line->request;
                checkPictureTime(request);
                const Design made = withRequest(starts.of(request.scheme), request, findFontEntry);
                if (const std::optional<std::string> file = fileOf(*line)) {
                    const auto [writer, first] =
                        writers.emplace(targetIdentity(*file), lines.number());
                    if (!first)
                        throw BatchUsageError(*file + " is written by line " +
                                              std::to_string(writer->second) + " too");
                }
                // The faults of the input that making the output would find.
                if (request.output == BatchOutput::Picture && made.text.empty())
                    throw UserError(userText(NoPictureMessage));
                if (request.output == BatchOutput::Markup && request.cp932Output)
                    markupBytes(request, made, table);
            } catch (const std::exception& error) {
                return refuseLine(lines.number(), error);
            }
        }
    }

    // Each line is made and written in turn: standard output gets its bytes at once, a file is
    // staged and put in place with the others at the end.
    StagedFiles files;
    BatchSourceLines lines(source);
    while (lines.next(text)) {
        try {
            const std::optional<BatchLine> line = runLine(text, batch.scheme);
            if (!line)
                continue;
            const BatchRequest& request = line->request;
            const Design made = withRequest(starts.of(request.scheme), request, findFontEntry);
            if (request.output == BatchOutput::Picture) {
                if (const std::optional<int> stream = streamOf(request.outputFile)) {
                    MemorySink sink;
                    drawing.get().encodePicture(made, request.pictureFormat, sink);
                    writeNamedDescriptor(
                        *stream, request.outputFile,
                        std::string_view(reinterpret_cast<const char*>(sink.bytes().data()),
                                         sink.bytes().size()));
                    continue;
                }
                files.stage(request.outputFile, [&](ByteSink& file) {
                    drawing.get().encodePicture(made, request.pictureFormat, file);
                });
                continue;
            }
            const std::string markup = markupBytes(request, made, table);
            const std::string out = line->out.value_or(StandardOutputName);
            if (const std::optional<int> stream = streamOf(out))
                writeNamedDescriptor(*stream, out, printedMarkup(markup));
            else
                files.stage(out, [&](ByteSink& file) { file.write(markup.data(), markup.size()); });
        } catch (const StandardOutputError&) {
            throw;
        } catch (const std::exception& error) {
            return refuseLine(lines.number(), error);
        }
    }
    files.commit();
    return 0;
}

} // namespace tintlace
