#include "cli/BatchMode.h"

#include "cli/BatchFile.h"
#include "cli/BatchOptions.h"
#include "cli/ExitStatus.h"
#include "cli/LengthLimit.h"
#include "design/DesignOutputs.h"
#include "platform/ByteSink.h"
#include "platform/CommitJournal.h"
#include "platform/Cp932.h"
#include "platform/Interruptions.h"
#include "platform/PrintableText.h"
#include "platform/SourceDateEpoch.h"
#include "platform/StandardStreams.h"
#include "platform/UserError.h"
#include "platform/UserText.h"
#include "store/DataDir.h"
#include "store/SchemeCheck.h"
#include "store/SchemeDesign.h"
#include "store/SchemeFolder.h"
#include "translation/UiLanguage.h"

#include <QtGlobal>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <iostream>

namespace tintlace {

namespace {

// Batch mode's standard error holds its own one-line messages only; Qt's diagnostics about
// the environment (no runtime folder, no display) would read as failures to a script.
void dropQtDiagnostics(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::cerr << "tintlace: " << printableLine(message.toStdString()) << '\n';
        std::abort();
    }
}

std::vector<std::string> arguments(int argc, char** argv) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

std::string schemePath(const std::string& scheme) {
    if (scheme.find('/') != std::string::npos)
        return scheme;
    if (!isSafeSchemeName(scheme))
        throw BatchUsageError("'" + scheme + "' is not a scheme name");
    return schemeFilePath(openProgramDataFolders().schemeDir, scheme);
}

int runRequest(const BatchRequest& request, DrawingOnDemand& drawing) {
    checkPictureTime(request);
    // A picture needs the drawing whatever else the run asks for: it starts first, so that the
    // font list is read before any scheme or font name is looked up, and a scheme's font is
    // matched against the installed fonts whether or not a font name is given too.
    if (request.output == BatchOutput::Picture)
        drawing.get();
    const FontEntryFinder findFontEntry = drawing.fontFinder();
    Design start = firstStartDesign();
    if (request.scheme)
        start = withScheme(std::move(start), *request.scheme, findFontEntry);
    const Design made = withRequest(std::move(start), request, findFontEntry);

    if (request.output == BatchOutput::Picture) {
        if (const std::optional<int> stream = streamOf(request.outputFile)) {
            MemorySink sink;
            drawing.get().encodePicture(made, request.pictureFormat, sink);
            writeNamedDescriptor(
                *stream, request.outputFile,
                std::string_view(reinterpret_cast<const char*>(sink.bytes().data()),
                                 sink.bytes().size()));
            return 0;
        }
        drawing.get().writePicture(made, request.pictureFormat, request.outputFile);
        return 0;
    }
    CharTable table;
    writeStandardOutput(printedMarkup(markupBytes(request, made, table)));
    return 0;
}

} // namespace

Design firstStartDesign() {
    return settledDesign(Design{});
}

Design withScheme(Design start, const std::string& scheme, const FontEntryFinder& findFontEntry) {
    const std::string path = schemePath(scheme);
    if (!isOrdinarySchemeFile(path)) {
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0)
            throw cannotOpenFileError(path, errno);
        if (!S_ISREG(info.st_mode))
            throw cannotOpenFileError(path, NotARegularFile);
        throw BatchUsageError("no colour scheme at " + path); // a hidden file
    }
    try {
        loadSchemeFile(path, start, /*keepText=*/false, findFontEntry);
    } catch (const DamagedSchemeError& error) {
        throw BatchUsageError(error.commandLineMessage());
    }
    return settledDesign(std::move(start));
}

Design withRequest(Design start, const BatchRequest& request,
                   const FontEntryFinder& findFontEntry) {
    return settledDesign(withSettings(std::move(start), request, findFontEntry));
}

std::string markupBytes(const BatchRequest& request, const Design& design, CharTable& table) {
    const bool moving = movesIn(request.markupFormat, design);
    // A still chat line is fitted to the length limit, saying so on standard error.
    const std::string markup = moving
                                   ? markupOf(request.markupFormat, design, table)
                                   : limitedMarkup(request.markupFormat, design, table, std::cerr);
    if (!request.cp932Output)
        return markup;
    if (moving && !animatesAsLines(request.markupFormat))
        throw BatchUsageError("--encoding cp932: the moving web output is an HTML document, "
                              "which is UTF-8");
    const std::optional<std::string> cp932 = utf8ToCp932(markup);
    if (!cp932)
        throw BatchUsageError("--encoding cp932: the text holds characters beyond code page 932");
    return *cp932;
}

std::optional<int> streamOf(const std::string& path) {
    if (path == StandardOutputName)
        return STDOUT_FILENO;
    return namedDescriptor(path);
}

void checkPictureTime(const BatchRequest& request) {
    if (request.output != BatchOutput::Picture || request.pictureFormat != PictureFormat::Png)
        return;
    if (const char* epoch = sourceDateEpochSetting(); epoch && !sourceDateEpoch(epoch))
        throw BatchUsageError("SOURCE_DATE_EPOCH is '" + std::string(epoch) +
                              "', not a number of seconds since 1970-01-01 00:00 UTC");
}

std::string printedMarkup(std::string markup) {
    if (markup.empty() || markup.back() != '\n')
        markup += '\n';
    return markup;
}

bool isBatchInvocation(int argc, char** argv) {
    return isBatchArguments(arguments(argc, argv));
}

int runBatch(int& argc, char** argv, DrawingStarter startDrawing) {
    BatchRequest request;
    try {
        request = parseBatchArguments(arguments(argc, argv));
    } catch (const BatchUsageError& error) {
        std::cerr << "tintlace: " << printableLine(error.what()) << '\n';
        return BadInput;
    }
    // Before Qt starts threads of its own: they inherit the blocked signals.
    endCleanlyOnInterruption();
    setCommitNotice([](const std::string& message) {
        std::cerr << "tintlace: " << printableLine(message) << '\n';
    });
    qInstallMessageHandler(dropQtDiagnostics);
    installTextLanguage(systemUiLanguage());
    DrawingOnDemand drawing(argc, argv, startDrawing);
    try {
        if (request.output == BatchOutput::Help) {
            writeStandardOutput(batchHelpText());
            return 0;
        }
        return request.output == BatchOutput::Lines ? runBatchFile(request, drawing)
                                                    : runRequest(request, drawing);
    } catch (const StandardOutputError& error) {
        // A reader that has gone ends the program with SIGPIPE, as without the cleaning up.
        endOnSignalOfThisThread();
        // A fault of the system, not of the input.
        std::cerr << "tintlace: " << error.what() << '\n';
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "tintlace: " << printableLine(error.what()) << '\n';
        return exitStatusOf(error);
    }
}

} // namespace tintlace
