#pragma once
// A main window in a temporary executable folder, answered by FakeServices.
#include "FakeServices.h"

#include "gui/ColorPanel.h"
#include "gui/MainWindow.h"
#include "gui/TextField.h"
#include "platform/Cp932.h"
#include "store/DataDir.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

#include <array>
#include <fstream>
#include <memory>
#include <string>

namespace tintlace::testing {

// The control of a window by its role name; fails the test when there is none.
template <class Widget> Widget* child(QObject& parent, const QString& name) {
    auto* widget = parent.findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
}
inline QScrollBar* channelSlider(QWidget& w, int i) {
    return child<QScrollBar>(w, QStringLiteral("channelSlider%1").arg(i));
}
inline ColorPanel* stopPanel(QWidget& w, int i) {
    return child<ColorPanel>(w, QStringLiteral("stopPanel%1").arg(i));
}
inline ColorPanel* channelValue(QWidget& w, int i) {
    return child<ColorPanel>(w, QStringLiteral("channelValue%1").arg(i));
}
inline QToolButton* patternButton(QWidget& w, int i) {
    return child<QToolButton>(w, QStringLiteral("patternButton%1").arg(i));
}
inline QToolButton* styleButton(QWidget& w, int i) {
    return child<QToolButton>(w, QStringLiteral("styleButton%1").arg(i));
}

// The window hears only what the user does: these helpers act as a user does, since a value
// set from code announces nothing.

// Ticks or clears a check box or switch with a click, when it shows the other state.
inline void check(QAbstractButton* box, bool on) {
    if (box->isChecked() != on)
        box->click();
}

// Moves a channel slider as a key or a click on its track does: one step of undo of its own.
// Within setSliderDown(true) ... (false) the moves are those of one drag.
inline void slide(QScrollBar* slider, int value) {
    slider->setSliderPosition(value);
}

// Replaces the field's text as a user who selects it all and types does.
inline void typeText(TextField* field, const QString& text) {
    field->selectAll();
    field->insert(text);
}

// Types a number into a number box and enters it.
inline void enterNumber(QSpinBox* box, int value) {
    box->setValue(value);
    emit box->editingFinished();
}

// Puts a name into the scheme box, as typing it does, without loading the scheme of that name.
inline void nameScheme(MainWindow& w, const QString& name) {
    w.dispatch(action::TypeSchemeName{name.toStdString()});
}

// Chooses a list entry as the user does (code alone does not announce it).
inline void choose(QComboBox* box, int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// Chooses the picture format ("PNG", "BMP", "SVG") as the user does.
inline void choosePictureFormat(QWidget& w, const QString& format) {
    auto* box = child<QComboBox>(w, "pictureFormatBox");
    choose(box, box->findText(format));
}

// Changes the window's design as a handler would: one change, one redraw.
inline void editDesign(MainWindow& w, const std::function<void(Design&)>& change) {
    Design d = w.design();
    change(d);
    w.setDesign(d);
}
inline void setBackground(MainWindow& w, Color c) {
    editDesign(w, [c](Design& d) { d.picture.background = c; });
}
inline void setChannels(MainWindow& w, const StopChannels& channels) {
    editDesign(w, [&channels](Design& d) { setStopChannels(d.stops, channels); });
}
inline void setPattern(MainWindow& w, PatternKind kind) {
    editDesign(w, [kind](Design& d) { d.pattern = kind; });
}
inline void setStyle(MainWindow& w, StyleKind kind) {
    editDesign(w, [kind](Design& d) { d.style = kind; });
}

// Red, green and blue of one colour stop: 0 Left, 1 Center, 2 Right.
using Rgb = std::array<int, 3>;

struct WindowHarness {
    QTemporaryDir dir;
    FakeServices services;
    std::unique_ptr<MainWindow> form;

    // The temporary folder, ending in "/" as the window expects: it holds the settings file,
    // and the schemes in "tlcdata/", as a portable installation does.
    std::string dataDir() const { return dir.path().toStdString() + "/"; }
    DataFolders folders() const { return {dataDir(), dataDir() + "tlcdata/"}; }

    // Creates the window; `show` runs the first showing as the event loop would.
    MainWindow& open(bool show = true, bool useSettingsFile = true) {
        form = std::make_unique<MainWindow>(services, folders(), useSettingsFile);
        if (show)
            form->showFirstTime();
        return *form;
    }

    // Closes and reopens the window on the same folder (the settings file survives).
    MainWindow& reopen() {
        form->saveSettingsOnClose();
        form.reset();
        return open();
    }

    Rgb stop(int which) const {
        return {channelSlider(*form, which * 3)->value(),
                channelSlider(*form, which * 3 + 1)->value(),
                channelSlider(*form, which * 3 + 2)->value()};
    }
    void setStop(int which, const Rgb& rgb) {
        for (int channel = 0; channel < 3; ++channel)
            slide(channelSlider(*form, which * 3 + channel), rgb[channel]);
    }
    QString channelValueText(int i) const { return channelValue(*form, i)->text(); }
};

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

} // namespace tintlace::testing
