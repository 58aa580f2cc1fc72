// MainWindow: colour schemes saved under a name, listed in the name box, loaded and deleted.
#include "gui/MainWindow.h"
#include "gui/Services.h"
#include "markup/FontNames.h"
#include "platform/UserError.h"
#include "render/QtText.h"
#include "store/SchemeDesign.h"
#include "store/SchemeFolder.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLineEdit>

namespace tintlace {

void MainWindow::followSchemeFolder() {
    // The folder, once it exists; before that the folder that holds it, to see it come.
    QString folder = qtText(m_schemeDir);
    while (folder.size() > 1 && folder.endsWith('/'))
        folder.chop(1);
    const QString parent = QFileInfo(folder).absolutePath();
    if (QFileInfo(folder).isDir()) {
        if (!m_schemeWatcher->directories().contains(folder))
            m_schemeWatcher->addPath(folder);
    } else if (QFileInfo(parent).isDir() && !m_schemeWatcher->directories().contains(parent)) {
        m_schemeWatcher->addPath(parent);
    }
}

void MainWindow::refreshSchemeList() {
    m_schemeNameBox->clear();
    for (const std::string& name : listSchemeNames(m_schemeDir))
        m_schemeNameBox->addItem(qtText(name));
    m_schemeNameBox->setEditText(qtText(m_state.schemeName));
}

void MainWindow::saveScheme() {
    const std::string name = m_state.schemeName;
    if (name.empty()) {
        showStatus(tr("配色名を入力してください"));
        return;
    }
    // A name that would leave the scheme folder, hide its file or pass the length of a file
    // name names no file the program may create.
    if (!isSafeSchemeName(name))
        throw cannotCreateFileError(m_schemeDir + name + ".tlc");
    ensureSchemeDir(m_schemeDir);
    writeSchemeLines(schemeFilePath(m_schemeDir, name),
                     schemeFileLines(schemeDataOf(m_state.design)));
    refreshSchemeList();
    followSchemeFolder();
    showStatus(tr("配色「%1」を保存しました").arg(qtText(name)));
}

void MainWindow::loadNamedScheme() {
    const std::string name = m_state.schemeName;
    const std::string path = schemeFilePath(m_schemeDir, name);
    if (isSafeSchemeName(name) && isOrdinarySchemeFile(path)) {
        loadScheme(path);
        showStatus(tr("配色「%1」を読み込みました").arg(qtText(name)));
    }
}

void MainWindow::loadScheme(const std::string& path) {
    Design loaded = m_state.design;
    // A file that cannot be read or is damaged throws before anything changes.
    const std::vector<std::string>& fonts = m_state.fontEntries;
    loadSchemeFile(path, loaded, m_state.keepText,
                   [&fonts](const std::string& bareName) -> std::optional<std::string> {
                       const int index = indexOfBareName(fonts, bareName);
                       if (index < 0)
                           return std::nullopt;
                       return fonts[static_cast<std::size_t>(index)];
                   });
    dispatch(action::ReplaceDesign{std::move(loaded), {}});
    repaint();
}

void MainWindow::deleteScheme() {
    const std::string utf8Name = m_state.schemeName;
    const QString name = qtText(utf8Name);
    const std::string path = schemeFilePath(m_schemeDir, utf8Name);
    // Only a scheme that exists is worth the question.
    if (!isSafeSchemeName(utf8Name) || !isOrdinarySchemeFile(path)) {
        m_services.beep();
        showStatus(tr("配色「%1」はありません").arg(name));
        return;
    }
    if (!m_services.askYesNo(this, tr("確認"), tr("配色「%1」を削除しますか？").arg(name)))
        return;
    const bool deleted = deleteSchemeFile(path);
    refreshSchemeList();
    if (!deleted) {
        m_services.beep();
        showStatus(tr("配色「%1」を削除できませんでした").arg(name));
        return;
    }
    showStatus(tr("配色「%1」を削除しました").arg(name));
}

} // namespace tintlace
