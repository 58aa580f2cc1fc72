// A gradient of any stops kept by the scheme file and the settings file: three opaque stops at
// 0, 50 and 100 % are stored as they always were, any other list comes back whole.
#include "StoreTestSupport.h"

#include "engine/StopList.h"
#include "store/SchemeDesign.h"
#include "store/Settings.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace tintlace {
namespace {

using testing::readBytes;
using testing::TempDir;

std::optional<std::string> noFont(const std::string&) {
    return std::nullopt;
}

TEST(StopsStored, SchemesAndSettingsKeepEveryStop) {
    struct Case {
        const char* stops;
        std::size_t schemeLines; // 30 for three plain stops, 33 with the stop list
    };
    const Case cases[] = {
        {"FF0000, 00FF00, 0000FF", 30},
        {"FF0000, 0000FF", 33},
        {"FF0000, FFA500 20%, FFA500 20%, 0000FF80", 33},
        {"000000, 111111, 222222, 333333, 444444, 555555, 666666, 777777, 888888, 999999, AAAAAA, "
         "BBBBBB, CCCCCC, DDDDDD, EEEEEE, FFFFFF00",
         33},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stops);
        Design design;
        design.stops = parseStopList(c.stops);

        const std::vector<std::string> lines = schemeFileLines(schemeDataOf(design));
        EXPECT_EQ(lines.size(), c.schemeLines);
        Design loaded;
        loadSchemeLines(lines, "s", loaded, false, noFont);
        EXPECT_EQ(loaded.stops, design.stops);

        const std::string ini = dir / "tintlace.ini";
        std::remove(ini.c_str());
        Settings settings;
        storeDesignOptions(design, settings);
        writeSettings(ini, settings);
        const Settings read = readSettings(ini);
        ASSERT_TRUE(read.design.has_value());
        EXPECT_EQ(read.design->stops, design.stops);
        if (c.schemeLines == 30) {
            EXPECT_EQ(readBytes(ini).find("Stops="), std::string::npos)
                << "a file of three plain stops stays as it was";
        }
    }
}

} // namespace
} // namespace tintlace
