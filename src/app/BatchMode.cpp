/*
 * Runs one command-line request without a window. The arguments become a BatchRequest, and Qt
 * starts offscreen with its diagnostics silenced. runRequest then builds the design in three
 * layers: the default, an optional scheme, then the request's options. It refills the character
 * table after each layer and finally writes a picture file or prints markup, optionally as CP932.
 * Usage errors and any exception from the run are printed as one "tintlace:" line with exit status
 * 2, while the help request prints the help text and returns 0.
 */
#include "app/BatchMode.h"

#include "app/Application.h"
#include "app/BatchOptions.h"
#include "app/FontList.h"
#include "app/FontSetup.h"
#include "app/PictureRender.h"
#include "design/DesignOutputs.h"
#include "markup/FontNames.h"
#include "platform/Cp932.h"
#include "platform/PrintableText.h"
#include "platform/UserError.h"
#include "store/SchemeDesign.h"
#include "store/SchemeFolder.h"

#include <QGuiApplication>

#include <iostream>

namespace tintlace {

namespace {

// Batch mode's standard error holds its own one-line messages only; Qt's diagnostics about
// the environment (no runtime folder, no display) would read as failures to a script.
void dropQtDiagnostics(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Every type but a fatal one is dropped; a fatal message is still printed as one line before
    // aborting.
    if (type == QtFatalMsg) {
        std::cerr << "tintlace: " << printableLine(message.toStdString()) << '\n';
        std::abort();
    }
}

std::vector<std::string> arguments(int argc, char** argv) {
    // argv[0], the program path, is left out.
    return std::vector<std::string>(argv + 1, argv + argc);
}

std::string schemePath(const std::string& scheme) {
    // A scheme containing a slash is used as a path as given; a bare name must pass
    // isSafeSchemeName and is looked up in the user's scheme folder.
    if (scheme.find('/') != std::string::npos)
        return scheme;
    if (!isSafeSchemeName(scheme))
        throw BatchUsageError("'" + scheme + "' is not a scheme name");
    return schemeFilePath(applicationDataFolders().schemeDir, scheme);
}

void writeOut(const std::string& bytes) {
    std::cout.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    std::cout.flush();
}

int runRequest(const BatchRequest& request) {
    installFontSubstitutions();
    const std::vector<std::string> fontList = installedFontList();
    // Maps a font name to its entry in the installed list through indexOfBareName, or to nullopt
    // when it is absent; it captures fontList by reference, so it is valid only within runRequest.
    const FontEntryFinder findFontEntry = [&fontList](const std::string& name) {
        const int index = indexOfBareName(fontList, name);
        return index < 0 ? std::nullopt
                         : std::optional<std::string>(fontList[static_cast<std::size_t>(index)]);
    };

    // The table is refilled design by design as the window does, so that an empty text keeps
    // what the last non-empty one left in it.
    CharTable table;
    Design design;
    // The default design fills the table first, so a later design with empty text finds the
    // default's characters.
    fillCharTable(table, withDerivedStops(design));
    if (request.scheme) {
        const std::string path = schemePath(*request.scheme);
        if (!isOrdinarySchemeFile(path))
            throw BatchUsageError("no colour scheme at " + path);
        loadSchemeFile(path, design, /*keepText=*/false, findFontEntry);
        // Stops are derived again after the scheme replaces the design, before the table is filled
        // from it.
        design = withDerivedStops(design);
        fillCharTable(table, design);
    }
    // The request's options go over the default design or over the loaded scheme.
    design = withDerivedStops(designFor(request, design, findFontEntry));
    fillCharTable(table, design);

    if (request.output == BatchOutput::Picture) {
        if (request.pictureFormat == PictureFormat::Svg) {
            const std::optional<std::string> svg = renderSvgPicture(table, design);
            // A missing picture becomes a UserError, which runBatch reports with exit status 2.
            if (!svg)
                throw UserError(NoPictureMessage);
            writeSvgPicture(*svg, request.outputFile);
            return 0;
        }
        std::optional<Picture> picture = renderPicture(table, design);
        if (!picture)
            throw UserError(NoPictureMessage);
        writePicture(*picture, request.outputFile, request.pictureFormat);
        return 0;
    }
    const std::string markup = buildMarkup(request.markupFormat, table, design);
    if (!request.cp932Output) {
        writeOut(markup);
        return 0;
    }
    // When a character has no CP932 form, nothing at all is written.
    const std::optional<std::string> cp932 = utf8ToCp932(markup);
    if (!cp932)
        throw BatchUsageError("--encoding cp932: the text holds characters beyond code page 932");
    writeOut(*cp932);
    return 0;
}

} // namespace

bool isBatchInvocation(int argc, char** argv) { return isBatchArguments(arguments(argc, argv)); }

int runBatch(int argc, char** argv) {
    BatchRequest request;
    try {
        // Argument errors are reported before any Qt object exists.
        request = parseBatchArguments(arguments(argc, argv));
    } catch (const BatchUsageError& error) {
        std::cerr << "tintlace: " << printableLine(error.what()) << '\n';
        return 2;
    }
    if (request.output == BatchOutput::Help) {
        std::cout << batchHelpText();
        return 0;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The handler and the offscreen platform are set before QGuiApplication is built, so its
    // start-up messages are silenced too.
    qInstallMessageHandler(dropQtDiagnostics);
    // Fonts and painting need a GUI application; no widget is ever made.
    QGuiApplication app(argc, argv);
    app.setApplicationName("TINTLACE");
    try {
        return runRequest(request);
    } catch (const std::exception& error) {
        std::cerr << "tintlace: " << printableLine(error.what()) << '\n';
        return 2;
    }
}

} // namespace tintlace
