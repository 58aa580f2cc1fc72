// The game and chat formats with colour codes read back by readers written from each format's
// documentation: the characters, their colours (the character table's, as --css writes them)
// and their styles; and the length limit that fits them.
#include "markup/GameReaders.h"
#include "markup/MarkupReaders.h"

#include "design/DesignOutputs.h"
#include "design/MarkupFit.h"
#include "design/MarkupFormats.h"
#include "engine/CharSplit.h"
#include "engine/ColorSpaces.h"

#include <gtest/gtest.h>

#include <random>

namespace tintlace {
namespace {

using namespace testing_support;

// Pairs a format with its reader; keepsSectionSigns and showsItalic tell expectedOf whether a "§"
// of the text and italic should appear in what is read.
struct GameFormat {
    MarkupFormat format;
    StyledRead (*read)(std::string_view markup);
    bool keepsSectionSigns; // the reader shows a "§" of the text as text
    bool showsItalic;
};

// Discord is the only one of these formats that keeps "§" as text, and it shows no italic.
const GameFormat gameFormats[] = {
    {MarkupFormat::AmpHex, readAmpHex, false, true},
    {MarkupFormat::AmpXHex, readAmpXHex, false, true},
    {MarkupFormat::SectionHex, readSectionHex, false, true},
    {MarkupFormat::BraceHex, readBraceHex, false, true},
    {MarkupFormat::JsonText, readJsonText, false, true},
    {MarkupFormat::Discord, readDiscord, true, false},
};

// Texts a reader could take for its codes, its escapes or its end, and texts beyond ASCII.
const char* const hostileTexts[] = {
    "&c&lred&r",
    "&#FF0000x&#ff00",
    "&&",
    "&",
    "a&",
    "&x&f&f&0&0&0&0z",
    "\u00A7k\u00A7r\u00A7",
    "x\u00A7",
    "\u00A7x\u00A7f\u00A7f",
    "{#ff0000}{#",
    "{#12345}",
    "<red><#00ff00></#00ff00>",
    "#<ff0000>#",
    "<b>\\<i>",
    "\"quoted\" \\back\\slash\\",
    "{\"text\":\"x\",\"extra\":[]}",
    "```code```",
    "``",
    "`",
    "a``b",
    "\x1b[31mescape",
    "\\u00A7a",
    "&&&&#abcdef",
    "日本語 テキスト",
    "😀 emoji 𝄞",
    "   ",
    "  leading blanks",
    "trailing  ",
    "",
};

// Joins 1 to 40 pieces drawn from fragments of codes and escapes, blanks and characters beyond
// ASCII; the seeded generator makes every run the same.
std::string randomText(std::mt19937& random) {
    static const std::vector<std::string> pieces = {
        "a", "Z", "0",      "l",  "o", "x", "&", "#", "{", "}", "<", ">", "/",  "\\", "\"",
        "`", " ", "\u00A7", "日", "😀", "f", "r", "k", ":", ",", "[", "]", "&#", "{#", "ab12ef"};
    std::uniform_int_distribution<int> length(1, 40);
    std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
    std::string text;
    for (int n = length(random); n > 0; --n)
        text += pieces[piece(random)];
    return text;
}

// Picks the pattern from 0..3, the colour space from 0..2, the styles, the three stop colours and
// the shadow, and fits the text first, so the design is one the outputs could be given.
Design randomDesign(std::mt19937& random, const std::string& text) {
    std::uniform_int_distribution<int> byte(0, 255), pattern(0, 3), coin(0, 1), space(0, 2);
    Design d;
    d.text = fittedText(text);
    d.pattern = static_cast<PatternKind>(pattern(random));
    d.bold = coin(random) == 1;
    d.italic = coin(random) == 1;
    d.interpolation = static_cast<ColorSpace>(space(random));
    for (Stop stop : {Stop::Left, Stop::Center, Stop::Right})
        setStopColor(d.stops, stop, makeColor(byte(random), byte(random), byte(random)));
    d.picture.shadow = coin(random) == 1;
    d.picture.shadowColor = makeColor(byte(random), byte(random), byte(random));
    return settledDesign(d);
}

// Returns the index, 0..7, of the discordPalette colour with the smallest squared Oklab distance;
// only a strictly smaller distance replaces the best, so a tie keeps the lower index.
int nearestOklab(Color color) {
    const Oklab c = toOklab(color);
    int best = 0;
    double bestDistance = 1e9;
    for (int i = 0; i < 8; ++i) {
        const Oklab p = toOklab(discordPalette()[static_cast<std::size_t>(i)]);
        const double d =
            (c.L - p.L) * (c.L - p.L) + (c.a - p.a) * (c.a - p.a) + (c.b - p.b) * (c.b - p.b);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

// What the reader should show for the table: every code point of every character, in the
// character's colour (none compared for blanks) and the design's styles.
struct Expected {
    // Both vectors hold one entry for each code point, in the same order.
    std::vector<ShownChar> chars;
    std::vector<bool> blank;
};

// Walks the table from 1 through count, splitting each character into code points with
// utf8SequenceAt. For Discord the colour is moved to the nearest palette entry, "§" is skipped
// unless the format keeps it, and each code point takes its whole character's blank flag.
Expected expectedOf(const CharTable& table, const Design& d, const GameFormat& f) {
    Expected e;
    for (int i = 1; i <= table.count; ++i) {
        const std::string& ch = table.chars[i];
        Color colour = table.colors[i];
        if (f.format == MarkupFormat::Discord)
            colour = discordPalette()[static_cast<std::size_t>(nearestOklab(colour))];
        for (std::size_t p = 0; p < ch.size();) {
            char32_t cp = 0;
            const std::size_t n = utf8SequenceAt(ch, p, cp);
            const std::string point = ch.substr(p, n);
            p += n;
            if (point == "\u00A7" && !f.keepsSectionSigns)
                continue;
            e.chars.push_back({point, colour, d.bold, d.italic && f.showsItalic});
            e.blank.push_back(isBlankChar(ch));
        }
    }
    return e;
}

// The reader must report no error and the same number of code points, each with the expected text,
// bold and italic; colour is compared only for non-blanks. For JsonText the shadow colour must be
// present exactly when the design's shadow is on.
void expectReadsBack(const GameFormat& f, const Design& d, const CharTable& table,
                     const std::string& markup) {
    const StyledRead read = f.read(markup);
    ASSERT_EQ(read.error, "") << markup;
    const Expected e = expectedOf(table, d, f);
    ASSERT_EQ(read.chars.size(), e.chars.size()) << markup << "\nread: " << read.text();
    for (std::size_t i = 0; i < e.chars.size(); ++i) {
        SCOPED_TRACE("character " + std::to_string(i) + " of " + markup);
        EXPECT_EQ(read.chars[i].ch, e.chars[i].ch);
        EXPECT_EQ(read.chars[i].bold, e.chars[i].bold);
        EXPECT_EQ(read.chars[i].italic, e.chars[i].italic);
        if (!e.blank[i]) {
            EXPECT_EQ(read.chars[i].color, e.chars[i].color);
        }
    }
    if (f.format == MarkupFormat::JsonText) {
        EXPECT_EQ(read.shadowColor,
                  d.picture.shadow ? std::optional<Color>(d.picture.shadowColor) : std::nullopt);
    }
}

// Seeded with 35; each text, hostile or random, gets a random design of its own. Once
// expectReadsBack has hit a fatal failure the test returns, so one fault does not repeat across
// every later text.
TEST(GameFormats, RandomDesignsAndHostileTextsReadBackAsDesigned) {
    std::mt19937 random(35);
    std::vector<std::string> texts(std::begin(hostileTexts), std::end(hostileTexts));
    for (int i = 0; i < 300; ++i)
        texts.push_back(randomText(random));
    for (const std::string& text : texts) {
        const Design d = randomDesign(random, text);
        const CharTable table = charTableOf(d);
        for (const GameFormat& f : gameFormats) {
            SCOPED_TRACE(std::string(markupFormatInfo(f.format).option) + " of \"" + text + "\"");
            expectReadsBack(f, d, table, buildMarkup(f.format, d));
            if (::testing::Test::HasFatalFailure())
                return;
        }
    }
}

// All three stops share one colour, so each output holds a single run. Only AmpHex doubles the "&"
// of the text. The shadow colour 0x102030 with alpha FF, read as a signed 32-bit int, is
// -15720400.
TEST(GameFormats, ExactCodesOfOneDesign) {
    Design d;
    d.text = "Hi &";
    d.bold = true;
    d.italic = true;
    for (Stop stop : {Stop::Left, Stop::Center, Stop::Right})
        setStopColor(d.stops, stop, makeColor(0x12, 0x34, 0xAB));
    d.picture.shadowColor = makeColor(0x10, 0x20, 0x30);
    d = settledDesign(d);
    EXPECT_EQ(buildMarkup(MarkupFormat::AmpHex, d), "&#1234ab&l&oHi &&");
    EXPECT_EQ(buildMarkup(MarkupFormat::AmpXHex, d), "&x&1&2&3&4&a&b&l&oHi &");
    EXPECT_EQ(buildMarkup(MarkupFormat::SectionHex, d),
              "\u00A7x\u00A71\u00A72\u00A73\u00A74\u00A7a\u00A7b\u00A7l\u00A7oHi &");
    EXPECT_EQ(buildMarkup(MarkupFormat::BraceHex, d), "{#1234ab}&l&oHi &");
    EXPECT_EQ(buildMarkup(MarkupFormat::JsonText, d),
              "{\"text\":\"\",\"bold\":true,\"italic\":true,\"shadow_color\":-15720400,"
              "\"extra\":[{\"text\":\"Hi &\",\"color\":\"#1234ab\"}]}");
    EXPECT_EQ(buildMarkup(MarkupFormat::Discord, d), "```ansi\n\x1b[1m\x1b[30mHi &\x1b[0m\n```");
}

// With gradientTag set, MiniMessage writes one gradient tag over the three stops and escapes "<"
// and "\" with a backslash, and the reader gives the text back. A "§" code in the text or the
// Impact pattern turns the tag off.
TEST(GameFormats, MiniMessageGradientTag) {
    Design d;
    d.text = "a<b\\";
    d.markup.gradientTag = true;
    setStopColor(d.stops, Stop::Left, makeColor(255, 0, 0));
    setStopColor(d.stops, Stop::Center, makeColor(0, 255, 0));
    setStopColor(d.stops, Stop::Right, makeColor(0, 0, 255));
    d = settledDesign(d);
    const std::string markup = buildMarkup(MarkupFormat::MiniMessage, d);
    EXPECT_EQ(markup, "<gradient:#ff0000:#00ff00:#0000ff>a\\<b\\\\");
    EXPECT_EQ(readMiniMessage(markup).text, d.text);

    Design legacy = d;
    legacy.text = "\u00A7aX";
    EXPECT_EQ(buildMarkup(MarkupFormat::MiniMessage, legacy).find("<gradient"), std::string::npos)
        << "a legacy code in the text needs the per-run form";
    Design impact = d;
    impact.pattern = PatternKind::Impact;
    EXPECT_EQ(buildMarkup(MarkupFormat::MiniMessage, settledDesign(impact)).find("<gradient"),
              std::string::npos);
}

TEST(LengthLimit, CountsUtf16Units) {
    // a and § take one unit each, 日 one, and 😀 two as a surrogate pair, which makes 5.
    EXPECT_EQ(utf16Length("a\u00A7日😀"), 5);
    EXPECT_EQ(utf16Length(""), 0);
}

// A text of 150 characters, some of which need escapes or parting codes, fitted to the game's
// chat line. (A 255-character text never fits 256 units: any colour code takes more than one.)
TEST(LengthLimit, KeepsTheMostColoursThatFitAndTheText) {
    // Seeded, so the text is the same on every run; the characters at 5, 22, 39 and so on are "&",
    // which needs an escape or a parting code in some formats, and Rainbow gives the text many
    // colours.
    std::mt19937 random(256);
    std::uniform_int_distribution<int> letter(0, 25);
    std::string text;
    for (int i = 0; i < 150; ++i)
        text += i % 17 == 5 ? '&' : static_cast<char>('a' + letter(random));
    Design d;
    d.text = text;
    d.markup.maxLength = 256;
    d.bold = true;
    d.autoMode = AutoStopMode::Rainbow;
    d = settledDesign(d);

    for (const GameFormat& f : gameFormats) {
        SCOPED_TRACE(markupFormatInfo(f.format).option);
        CharTable table;
        // fitMarkup fills table with the grouped colours it chose, and expectReadsBack then checks
        // the fitted text against that table.
        const MarkupFit fit = fitMarkup(f.format, d, table);
        ASSERT_TRUE(fit.fits);
        EXPECT_LE(fit.length, 256);
        EXPECT_EQ(utf16Length(fit.text), fit.length);
        EXPECT_EQ(fit.text, buildMarkup(f.format, d));
        if (f.format != MarkupFormat::Discord) { // its eight colours fit as they are
            EXPECT_LT(fit.colours, fit.designColours);
        }
        EXPECT_GE(fit.colours, 1);
        expectReadsBack(f, d, table, fit.text);
        const StyledRead read = f.read(fit.text);
        EXPECT_EQ(read.text(), text);

        // No even grouping with more colours fits.
        const CharTable full = charTableOf(d);
        // Every even grouping from 1 to 150 groups that fits must have no more colours than the
        // fit, so no such grouping beats the one fitMarkup chose.
        for (int groups = 1; groups <= 150; ++groups) {
            const CharTable grouped = withColourGroups(full, groups);
            if (utf16Length(markupFormatInfo(f.format).generate(grouped, d)) <= 256) {
                EXPECT_LE(colourCount(grouped), fit.colours) << groups << " groups";
            }
        }
    }
}

TEST(LengthLimit, FitsTheOlderChatFormatsToo) {
    Design d;
    // The text holds a MiniMessage tag, a BBCode tag and a backslash, so the fitted output must
    // still escape them for its text to read back.
    d.text = "<b>[b]\\ " + std::string(120, 'x');
    d.markup.maxLength = 256;
    d.autoMode = AutoStopMode::Rainbow;
    d = settledDesign(d);
    const std::pair<MarkupFormat, ReadBack (*)(std::string_view)> formats[] = {
        {MarkupFormat::MiniMessage, readMiniMessage},
        {MarkupFormat::BBCode, readBBCode},
        {MarkupFormat::Ansi, readAnsi}};
    for (const auto& [format, read] : formats) {
        SCOPED_TRACE(markupFormatInfo(format).option);
        CharTable table;
        const MarkupFit fit = fitMarkup(format, d, table);
        ASSERT_TRUE(fit.fits);
        EXPECT_LE(fit.length, 256);
        EXPECT_LT(fit.colours, fit.designColours);
        EXPECT_EQ(read(fit.text).error, "");
        EXPECT_EQ(read(fit.text).text, d.text);
    }
}

TEST(LengthLimit, UnchangedWhenItFitsAndShortestWhenNothingDoes) {
    Design d;
    d.text = "Hello, world";
    d = settledDesign(d);
    Design limited = d;
    limited.markup.maxLength = 1000;
    Design tooShort = d;
    // A limit of 12 is the length of "Hello, world" with no codes, so no output fits; the failed
    // fit must still be no longer than the output in one colour.
    tooShort.markup.maxLength = 12;
    for (const GameFormat& f : gameFormats) {
        SCOPED_TRACE(markupFormatInfo(f.format).option);
        EXPECT_EQ(buildMarkup(f.format, limited), buildMarkup(f.format, d));
        CharTable table;
        const MarkupFit fit = fitMarkup(f.format, tooShort, table);
        EXPECT_FALSE(fit.fits);
        const std::string oneColour =
            markupFormatInfo(f.format).generate(withColourGroups(charTableOf(d), 1), d);
        EXPECT_LE(fit.length, utf16Length(oneColour));
    }
    EXPECT_EQ(buildMarkup(MarkupFormat::Html, tooShort), buildMarkup(MarkupFormat::Html, d))
        << "the page formats have no limit";
}

// Five characters with a blank at 3; colours 1..5 show which character each group took. The blank
// belongs to no group, so two groups split the four letters into {1,2} and {4,5}, and each group
// takes the colour of its first character, the middle of a pair rounded down.
TEST(LengthLimit, EvenGroupsInTheColourOfTheirMiddle) {
    CharTable t;
    t.count = 5;
    for (int i = 1; i <= 5; ++i) {
        t.chars[i] = i == 3 ? " " : "x";
        t.colors[i] = static_cast<Color>(i);
    }
    const CharTable two = withColourGroups(t, 2); // x x _ x x: groups {1,2} {4,5}
    EXPECT_EQ(two.colors[1], 1u);
    EXPECT_EQ(two.colors[2], 1u);
    EXPECT_EQ(two.colors[4], 4u);
    EXPECT_EQ(two.colors[5], 4u);
    const CharTable three = withColourGroups(t, 3); // {1,2} {4} {5}
    EXPECT_EQ(three.colors[2], 1u);
    EXPECT_EQ(three.colors[4], 4u);
    EXPECT_EQ(three.colors[5], 5u);
    EXPECT_EQ(colourCount(three), 3);
}

} // namespace
} // namespace tintlace
