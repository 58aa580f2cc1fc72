/*
 * Lists the installed font families, cuts a trailing " [foundry]" from names that several
 * foundries share, converts each with programText and hands them to buildFontList.
 */
#include "render/FontList.h"

#include "markup/FontNames.h"
#include "render/QtText.h"

#include <QFontDatabase>
#include <QStringList>

namespace tintlace {

std::vector<std::string> installedFontList() {
    std::vector<std::string> names;
    for (QString family : QFontDatabase::families()) {
        const qsizetype foundry = family.indexOf(" [");
        if (foundry > 0 && family.endsWith(']'))
            family.truncate(foundry);
        names.push_back(programText(family));
    }
    return buildFontList(names);
}

} // namespace tintlace
