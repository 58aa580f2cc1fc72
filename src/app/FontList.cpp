/*
 * Turns installed font families into the font list, keeping only names CP932 can hold.
 */
#include "app/FontList.h"

#include "app/QtText.h"
#include "markup/FontNames.h"

#include <QFontDatabase>
#include <QStringList>

namespace tintlace {

std::vector<std::string> installedFontList() {
    std::vector<std::string> names;
    for (QString family : QFontDatabase::families()) {
        // In "Sans [xyz]" the " [" is found at index 4 and the name is cut to "Sans"; found at
        // index 0, nothing is cut.
        const qsizetype foundry = family.indexOf(" [");
        if (foundry > 0 && family.endsWith(']'))
            family.truncate(foundry);
        if (auto name = toCp932(family))
            names.push_back(*name);
    }
    return buildFontList(names);
}

} // namespace tintlace
