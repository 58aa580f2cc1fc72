// The preview redraw (character table, background, text with shadow and edge) on the Qt
// canvas, beside the bare cost of the same glyph draws made straight on a QImage.
//
// From interleaved runs (a preview redraw, then the bare draws, and again), the ratio of the
// median times; target <= 1.1x for 255 bytes on the graphic tab. The bare draws are the ones
// the preview makes, recorded through a canvas that measures as the Qt canvas does (so the
// characters the renderer leaves out right of the image are left out there too), and they do
// only what any renderer must: one QPainter::setFont when the font changes (as the Qt canvas
// does), a pen and a drawText per glyph, with fonts and texts converted beforehand.
//
// Options (before the Google Benchmark ones): --compare-only, --no-compare, --pairs=N.
#include "design/DesignOutputs.h"
#include "engine/BuildCharTable.h"
#include "gui/MainWindow.h"
#include "gui/QtServices.h"
#include "image/TextImage.h"
#include "markup/FontNames.h"
#include "platform/TextUnits.h"
#include "render/FontSetup.h"
#include "render/QtCanvas.h"
#include "store/DataDir.h"

#include "BenchOptions.h"
#include "BenchTiming.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace tintlace {
namespace {

const Color Back = 0xFFFFFF;
const Color Left = makeColor(255, 0, 0);
const Color Center = makeColor(255, 200, 0);
const Color Right = makeColor(0, 0, 255);

struct Scenario {
    std::string text; // CP932
    StyleKind style;
    TextImageOptions options;
};

Scenario defaultText() {
    TextImageOptions o;
    o.htmlTab = true;
    o.face = previewFaceName(noFontEntry());
    return {"Hello World Wide Web ! (^-^)/", StyleKind::NoStyle, o};
}

// 255 bytes of mixed single- and double-byte characters on the graphic tab, shadow and edge
// on: six glyph draws per character.
Scenario longGraphicText() {
    std::string text;
    const std::string piece = std::string("Hello あいうえお World ");
    while (textUnits(text) < 255)
        text += piece;
    TextImageOptions o;
    o.graphicTab = true;
    o.shadow = o.edge = true;
    o.face = previewFaceName(noFontEntry());
    return {cutToUnits(text, 255), StyleKind::Wide, o};
}

void preview(Canvas& canvas, CharTable& table, const Scenario& s) {
    buildCharTable(table, s.text, PatternKind::Gradation, s.style, 6, 3,
                   threeStops(Left, Center, Right), ColorSpace::Srgb);
    canvas.fillRect(Rect{0, 0, PreviewImageWidth, PreviewImageHeight}, Back);
    benchmark::DoNotOptimize(drawTextImage(canvas, table, s.options));
}

// One glyph draw as the renderer makes it, with its text already converted; `font` indexes
// the recorder's fonts.
struct GlyphDraw {
    int font;
    QPoint baseline;
    QString text;
    QColor color;
};

// The QFont the Qt canvas makes of a FontSpec: points at the screen's 96 dots per inch.
QFont qtFontOf(const FontSpec& f) {
    QFont font(QString::fromStdString(f.face));
    font.setPixelSize(std::max(static_cast<int>(std::lround(f.pointSize * 96 / 72.0)), 1));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    return font;
}

// Records the renderer's draws, so the bare run repeats exactly the same ones. A font is
// recorded only when the renderer asks for one unlike the font before, which is when the Qt
// canvas selects a font into its painter. It measures as the Qt canvas does, so the renderer
// leaves out the same characters right of the image.
class DrawRecorder : public Canvas {
public:
    std::vector<QFont> fonts;
    std::vector<GlyphDraw> draws;

    void fillRect(const Rect&, Color) override {}
    void setFont(const FontSpec& f) override {
        if (!fonts.empty() && f == m_spec)
            return;
        m_spec = f;
        fonts.push_back(qtFontOf(f));
        m_metrics = std::make_unique<QFontMetrics>(fonts.back());
    }
    int textHeight(std::string_view) override { return m_metrics->height(); }
    int textOut(int x, int y, std::string_view utf8, Color color) override {
        QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
        draws.push_back({static_cast<int>(fonts.size()) - 1, QPoint(x, y + m_metrics->ascent()),
                         text, toQColor(color)});
        return m_metrics->horizontalAdvance(text);
    }
    int textWidth(std::string_view utf8) override {
        return m_metrics->horizontalAdvance(
            QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    }
    void dottedRect(const Rect&, Color) override {}

private:
    FontSpec m_spec;
    std::unique_ptr<QFontMetrics> m_metrics;
};

// The bare draws of a scenario: the background, then per glyph a pen and a drawText, the font
// set only when it changes.
struct BareDraws {
    explicit BareDraws(const Scenario& s) {
        CharTable table;
        buildCharTable(table, s.text, PatternKind::Gradation, s.style, 6, 3,
                       threeStops(Left, Center, Right), ColorSpace::Srgb);
        characters = table.count;
        drawTextImage(recorder, table, s.options);
    }
    void run(QPainter& painter) const {
        painter.fillRect(QRect(0, 0, PreviewImageWidth, PreviewImageHeight), toQColor(Back));
        int selected = -1;
        for (const GlyphDraw& d : recorder.draws) {
            if (d.font != selected) {
                painter.setFont(recorder.fonts[static_cast<std::size_t>(d.font)]);
                selected = d.font;
            }
            painter.setPen(d.color);
            painter.drawText(d.baseline, d.text);
        }
    }
    DrawRecorder recorder;
    int characters = 0;
};

void BM_Preview(benchmark::State& state, Scenario (*make)()) {
    const Scenario s = make();
    QtCanvas canvas;
    CharTable table;
    for (auto _ : state) {
        preview(canvas, table, s);
        benchmark::ClobberMemory();
    }
    state.counters["chars"] = table.count;
}

void BM_BareGlyphDraws(benchmark::State& state, Scenario (*make)()) {
    const BareDraws bare(make());
    QImage image(PreviewImageWidth, PreviewImageHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    for (auto _ : state) {
        bare.run(painter);
        benchmark::ClobberMemory();
    }
    state.counters["draws"] = static_cast<double>(bare.recorder.draws.size());
}

// The window's own redraw: the same work plus the automatic stops and the contrast line.
void BM_WindowPreview(benchmark::State& state, Scenario (*make)()) {
    const Scenario s = make();
    QtServices services;
    MainWindow window(services, DataFolders{"/tmp/", "/tmp/tlcdata/"}, /*useSettingsFile=*/false);
    window.showFirstTime();
    Design design = window.design();
    design.text = s.text;
    design.style = s.style;
    design.amount = 3;
    window.setDesign(design);
    window.dispatch(action::ShowTab{s.options.graphicTab ? OutputTab::Graphic : OutputTab::Html});
    for (auto _ : state) {
        window.redraw();
        benchmark::DoNotOptimize(window.previewImage()); // drawn when it is to be shown
        benchmark::ClobberMemory();
    }
    state.counters["chars"] = window.charTable().count;
}

BENCHMARK_CAPTURE(BM_WindowPreview, DefaultText, defaultText)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WindowPreview, Graphic255Bytes, longGraphicText)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Preview, DefaultText, defaultText)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BareGlyphDraws, DefaultText, defaultText)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Preview, Graphic255Bytes, longGraphicText)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BareGlyphDraws, Graphic255Bytes, longGraphicText)
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tintlace

namespace tintlace {
namespace {

struct Medians {
    double wall, cpu;
};

// Calls the runs in turn, `rounds` times over, and gives the median wall and CPU time of each.
std::vector<Medians> interleaved(const std::vector<std::function<void()>>& runs, int rounds) {
    std::vector<std::vector<double>> wall(runs.size()), cpu(runs.size());
    for (const auto& run : runs) // fonts, glyph caches and the painter's first use
        run();
    for (int i = 0; i < rounds; ++i) {
        for (std::size_t r = 0; r < runs.size(); ++r) {
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = threadSeconds();
            runs[r]();
            cpu[r].push_back(threadSeconds() - cpuStart);
            wall[r].push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::vector<Medians> medians;
    for (std::size_t r = 0; r < runs.size(); ++r)
        medians.push_back({median(wall[r]), median(cpu[r])});
    return medians;
}

void comparePreview(const char* name, Scenario (*make)(), int rounds) {
    const Scenario s = make();
    QtCanvas canvas;
    CharTable table;
    const BareDraws bare(s);
    QImage image(PreviewImageWidth, PreviewImageHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    const std::vector<Medians> m =
        interleaved({[&] { preview(canvas, table, s); }, [&] { bare.run(painter); }}, rounds);
    std::printf("%s: %d characters, %zu glyph draws with %zu font changes, %d interleaved "
                "rounds\n",
                name, bare.characters, bare.recorder.draws.size(), bare.recorder.fonts.size(),
                rounds);
    std::printf("  preview %.1f us, bare draws %.1f us: ratio %.2fx wall, %.2fx cpu "
                "(target <= 1.10x)\n",
                m[0].wall * 1e6, m[1].wall * 1e6, m[0].wall / m[1].wall, m[0].cpu / m[1].cpu);
}

} // namespace
} // namespace tintlace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    tintlace::installFontSubstitutions();
    bool compare = true, others = true;
    int rounds = 301;
    const bool understood = tintlace::initializeBenchmark(argc, argv, [&](const std::string& arg) {
        if (arg == "--compare-only")
            others = false;
        else if (arg == "--no-compare")
            compare = false;
        else if (arg.rfind("--pairs=", 0) == 0)
            rounds = std::max(1, std::atoi(arg.c_str() + 8));
        else
            return false;
        return true;
    });
    if (!understood)
        return 1;
    if (compare) {
        using namespace tintlace;
        comparePreview("Graphic tab, 255 bytes", longGraphicText, rounds);
        comparePreview("HTML tab, default text", defaultText, rounds);
    }
    if (others)
        benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
