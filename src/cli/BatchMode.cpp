#include "cli/BatchMode.h"

#include "cli/BatchFile.h"
#include "cli/BatchOptions.h"
#include "design/DesignOutputs.h"
#include "markup/FontNames.h"
#include "platform/Cp932.h"
#include "platform/Interruptions.h"
#include "platform/PrintableText.h"
#include "platform/StandardStreams.h"
#include "platform/UserError.h"
#include "platform/UserText.h"
#include "render/FontList.h"
#include "render/FontSetup.h"
#include "render/PictureRender.h"
#include "store/DataDir.h"
#include "store/SchemeCheck.h"
#include "store/SchemeDesign.h"
#include "store/SchemeFolder.h"
#include "translation/UiLanguage.h"

#include <QGuiApplication>

#include <iostream>
#include <memory>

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

int runRequest(const BatchRequest& request) {
    const FontEntryFinder findFontEntry = setUpFonts();
    Design start = firstStartDesign();
    if (request.scheme)
        start = withScheme(std::move(start), *request.scheme, findFontEntry);
    const Design made = withRequest(std::move(start), request, findFontEntry);

    if (request.output == BatchOutput::Picture) {
        if (request.outputFile == StandardOutputName) {
            writeStandardOutput(pictureBytes(request, made));
            return 0;
        }
        if (request.pictureFormat == PictureFormat::Svg) {
            writeSvgPicture(svgOf(made), request.outputFile);
            return 0;
        }
        Picture picture = pictureOf(made);
        writePicture(picture, request.outputFile, request.pictureFormat);
        return 0;
    }
    writeStandardOutput(markupBytes(request, made));
    return 0;
}

} // namespace

FontEntryFinder setUpFonts() {
    installFontSubstitutions();
    auto fontList = std::make_shared<const std::vector<std::string>>(installedFontList());
    return [fontList](const std::string& name) {
        const int index = indexOfBareName(*fontList, name);
        return index < 0 ? std::nullopt
                         : std::optional<std::string>((*fontList)[static_cast<std::size_t>(index)]);
    };
}

Design firstStartDesign() {
    return settledDesign(Design{});
}

Design withScheme(Design start, const std::string& scheme, const FontEntryFinder& findFontEntry) {
    const std::string path = schemePath(scheme);
    if (!isOrdinarySchemeFile(path))
        throw BatchUsageError("no colour scheme at " + path);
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

Picture pictureOf(const Design& design) {
    std::optional<Picture> picture = renderPicture(design);
    if (!picture)
        throw UserError(userText(NoPictureMessage));
    return std::move(*picture);
}

std::string svgOf(const Design& design) {
    std::optional<std::string> svg = renderSvgPicture(design);
    if (!svg)
        throw UserError(userText(NoPictureMessage));
    return std::move(*svg);
}

std::string pictureBytes(const BatchRequest& request, const Design& design) {
    if (request.pictureFormat == PictureFormat::Svg)
        return svgOf(design);
    Picture picture = pictureOf(design);
    MemorySink sink;
    encodePicture(picture, request.pictureFormat, sink);
    return std::string(sink.bytes().begin(), sink.bytes().end());
}

std::string markupBytes(const BatchRequest& request, const Design& design) {
    const std::string markup = buildMarkup(request.markupFormat, design);
    if (!request.cp932Output)
        return markup;
    const std::optional<std::string> cp932 = utf8ToCp932(markup);
    if (!cp932)
        throw BatchUsageError("--encoding cp932: the text holds characters beyond code page 932");
    return *cp932;
}

bool isBatchInvocation(int argc, char** argv) {
    return isBatchArguments(arguments(argc, argv));
}

int runBatch(int argc, char** argv) {
    BatchRequest request;
    try {
        request = parseBatchArguments(arguments(argc, argv));
    } catch (const BatchUsageError& error) {
        std::cerr << "tintlace: " << printableLine(error.what()) << '\n';
        return 2;
    }
    try {
        if (request.output == BatchOutput::Help) {
            writeStandardOutput(batchHelpText());
            return 0;
        }
    } catch (const StandardOutputError& error) {
        std::cerr << "tintlace: " << error.what() << '\n';
        return 1;
    }
    // Before Qt starts threads of its own: they inherit the blocked signals.
    endCleanlyOnInterruption();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(dropQtDiagnostics);
    // Fonts and painting need a GUI application; no widget is ever made.
    QGuiApplication app(argc, argv);
    app.setApplicationName("TINTLACE");
    installUiLanguage(app, systemUiLanguage());
    try {
        return request.output == BatchOutput::Lines ? runBatchFile(request) : runRequest(request);
    } catch (const StandardOutputError& error) {
        // A fault of the system, not of the input.
        std::cerr << "tintlace: " << error.what() << '\n';
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "tintlace: " << printableLine(error.what()) << '\n';
        return 2;
    }
}

} // namespace tintlace
