// MainWindow: colour schemes saved under a name, listed in the name box, loaded and deleted.
#include "gui/MainWindow.h"
#include "gui/Services.h"
#include "markup/FontNames.h"
#include "platform/UserError.h"
#include "render/QtText.h"
#include "store/SchemeDesign.h"
#include "store/SchemeFolder.h"

#include <QComboBox>
#include <QLineEdit>

namespace tintlace {

void MainWindow::refreshSchemeList() {
    const QString text = m_schemeNameBox->currentText();
    m_schemeNameBox->clear();
    for (const std::string& name : listSchemeNames(m_schemeDir))
        m_schemeNameBox->addItem(qtText(name));
    m_schemeNameBox->setEditText(text);
}

void MainWindow::saveScheme() {
    const QString typed = m_schemeNameBox->currentText();
    if (typed.isEmpty())
        return;
    // A name that code page 932 cannot hold, or that would leave the scheme folder, names no
    // file the program may create.
    const std::string name = programText(typed);
    if (!isSafeSchemeName(name))
        throw cannotCreateFileError(m_schemeDir + name + ".tlc");
    ensureSchemeDir(m_schemeDir);
    writeSchemeLines(schemeFilePath(m_schemeDir, name), schemeFileLines(schemeDataOf(m_design)));
    refreshSchemeList();
}

void MainWindow::loadNamedScheme() {
    const std::string name = programText(m_schemeNameBox->currentText());
    const std::string path = schemeFilePath(m_schemeDir, name);
    if (isSafeSchemeName(name) && isOrdinarySchemeFile(path))
        loadScheme(path);
}

std::optional<std::string> MainWindow::fontEntryFor(const std::string& bareName) const {
    const int index = indexOfBareName(m_fontEntries, bareName);
    if (index < 0)
        return std::nullopt;
    return m_fontEntries[static_cast<std::size_t>(index)];
}

void MainWindow::loadScheme(const std::string& path) {
    Design loaded = m_design;
    // A file that cannot be read or is damaged throws before anything changes.
    loadSchemeFile(path, loaded, m_view.keepText,
                   [this](const std::string& name) { return fontEntryFor(name); });
    setDesign(loaded);
    repaint();
}

void MainWindow::deleteScheme() {
    const QString name = m_schemeNameBox->currentText();
    if (!m_services.askYesNo(this, tr("確認"), tr("配色「%1」を削除しますか？").arg(name)))
        return;
    const std::string utf8Name = programText(name);
    const std::string path = schemeFilePath(m_schemeDir, utf8Name);
    if (!isSafeSchemeName(utf8Name) || !isOrdinarySchemeFile(path))
        return;
    deleteSchemeFile(path);
    refreshSchemeList();
}

} // namespace tintlace
