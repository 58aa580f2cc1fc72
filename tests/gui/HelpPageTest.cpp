// The help page: where the program finds it, and what the user sees when it cannot be opened;
// the program's icon.
#include "WindowHarness.h"

#include "gui/AboutDialog.h"
#include "gui/Application.h"
#include "gui/ButtonIcons.h"

#include <QFileInfo>
#include <QLabel>

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace tintlace::testing {
namespace {

namespace fs = std::filesystem;

// Parent folders are made first, so a page can be placed in any nested help folder.
void touch(const std::string& path) {
    fs::create_directories(fs::path(path).parent_path());
    writeFile(path, "<html></html>");
}

TEST(HelpPage, FoundBesideTheExecutableOrInTheInstalledTreeInTheLanguageOfTheWindow) {
    struct Case {
        const char* name;
        std::vector<std::string> pages; // made under the temporary root, in help/ folders
        std::string expected;
    };
    const Case cases[] = {
        {"build folder", {"bin/help/"}, "bin/help/"},
        {"installed", {"share/tintlace/help/"}, "share/tintlace/help/"},
        {"both: the one beside the executable", {"bin/help/", "share/tintlace/help/"}, "bin/help/"},
        {"neither: the installed place, to be named", {}, "share/tintlace/help/"},
    };
    // Each language is tried with its page path relative to a help folder, for example
    // "en/tintlace.html" for English.
    for (const auto& [language, page] : {std::pair{UiLanguage::Japanese, "tintlace.html"},
                                         {UiLanguage::English, "en/tintlace.html"}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(page);
            QTemporaryDir dir;
            // Every case gets a fresh temporary root so that pages from one case cannot be found
            // in another.
            const std::string root = dir.path().toStdString() + "/";
            fs::create_directories(root + "bin");
            for (const std::string& folder : c.pages)
                touch(root + folder + page);
            EXPECT_EQ(findHelpPage(root + "bin/", language), root + c.expected + page);
            // The folder is given both with and without a trailing slash, and the answer must not
            // change.
            EXPECT_EQ(findHelpPage(root + "bin", language), root + c.expected + page);
        }
    }
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString() + "/";
    // A folder at the page's path does not count as a page, so the Japanese lookup falls back to
    // the installed place even though the English page beside the executable exists.
    fs::create_directories(root + "bin/help/tintlace.html"); // a folder is no page
    touch(root + "bin/help/en/tintlace.html");
    EXPECT_EQ(findHelpPage(root + "bin/", UiLanguage::Japanese),
              root + "share/tintlace/help/tintlace.html");
    EXPECT_EQ(findHelpPage(root + "bin/", UiLanguage::English), root + "bin/help/en/tintlace.html");
}

TEST(HelpPage, OpenedByTheDesktopOrAMessageNamesIt) {
    QTemporaryDir dir;
    const QString page = dir.path() + "/tintlace.html";
    writeFile(page.toStdString(), "<html></html>");
    const QString missing = dir.path() + "/missing.html";
    const QString mail = "mailto:tintlace@example.org";
    struct Case {
        const char* name;
        QString target;
        bool launcherFound;
        std::vector<QString> opened;
        std::vector<QString> errors;
    };
    // A missing file is reported without being handed to the desktop, while a mail link goes to
    // the desktop without a file check. When no program is found, the error names the target.
    const Case cases[] = {
        {"page opened", page, true, {page}, {}},
        {"no program for the page",
         page,
         false,
         {page},
         {page + " を開くプログラムが見つかりません"}},
        {"page missing: not handed to the desktop",
         missing,
         true,
         {},
         {missing + " が見つかりません"}},
        {"mail link opened", mail, true, {mail}, {}},
        {"no program for the mail link",
         mail,
         false,
         {mail},
         {mail + " を開くプログラムが見つかりません"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeServices services;
        services.openSucceeds = c.launcherFound;
        openOrReport(services, nullptr, c.target);
        EXPECT_EQ(services.opened, c.opened);
        EXPECT_EQ(services.errors, c.errors);
    }
}

TEST(HelpPage, TheHelpButtonAndTheAboutBoxLinksGoThroughTheSameCheck) {
    WindowHarness h;
    MainWindow& form = h.open();
    const QString page = QString::fromStdString(applicationHelpPage());
    // The launcher is made to fail so that both paths end in an error message, which can be
    // compared exactly.
    h.services.openSucceeds = false;
    form.openHelp();
    // This test program has no help page beside it; an installed one would be opened.
    const QString expected = QFileInfo(page).isFile() ? page + " を開くプログラムが見つかりません"
                                                      : page + " が見つかりません";
    EXPECT_EQ(h.services.errors, std::vector<QString>{expected});

    // The errors are cleared so the link's message is compared on its own.
    h.services.errors.clear();
    std::vector<QLabel*> links;
    for (QLabel* label : form.aboutDialog().findChildren<QLabel*>())
        if (label->text().contains("<a href="))
            links.push_back(label);
    ASSERT_EQ(links.size(), 1u) << "one link, to the help page; no placeholder address";
    EXPECT_TRUE(links[0]->text().contains(page)) << links[0]->text().toStdString();
    // Activating the link as a click would drives it through the same open-or-report path as the
    // help button.
    emit links[0]->linkActivated(page);
    EXPECT_EQ(h.services.errors, (std::vector<QString>{expected}));
}

TEST(ApplicationIcon, EverySizeIsTheDrawing) {
    const QIcon icon = applicationIcon();
    // The sizes checked here are the ones the icon must offer.
    for (int size : {16, 22, 24, 32, 48, 64}) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
        const QImage image = icon.pixmap(size, size).toImage();
        ASSERT_EQ(image.size(), QSize(size, size));
        // A rounded square: transparent corners, an opaque middle.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255);
    }
}

} // namespace
} // namespace tintlace::testing
