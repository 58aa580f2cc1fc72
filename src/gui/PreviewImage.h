#pragma once
// Shows an image that is drawn elsewhere; it paints the image's top-left part at its own size
// (in logical pixels, so a high-resolution image stays sharp). When the drawn text reaches past
// the part shown, the right edge fades out and the tool tip gives the picture's full width.
#include <QString>
#include <QWidget>

#include <functional>

class QImage;

namespace tintlace {

class PreviewImage : public QWidget {
    Q_OBJECT
public:
    explicit PreviewImage(QWidget* parent);
    // The image to show; it must outlive its showing here.
    void setImage(const QImage* image);
    // Called before each painting, to bring the image up to date.
    void setBeforePaint(std::function<void()> beforePaint);
    // Where the drawn text ends in the image (logical pixels; past PreviewImageWidth when it
    // goes on beyond the image), and how to learn the width of its whole picture, which is
    // asked only while the text is cut and then kept until the next call.
    void setTextExtent(int textRight, std::function<int()> pictureWidth);
    // True when the text reaches past the part shown.
    bool isCut() const { return m_textRight > width(); }
    // The tool tip shown whether or not the text is cut.
    void setBaseToolTip(const QString& toolTip);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void updateToolTip();

    const QImage* m_image = nullptr;
    std::function<void()> m_beforePaint;
    int m_textRight = 0;
    std::function<int()> m_pictureWidthOf;
    int m_pictureWidth = -1; // not asked yet
    QString m_baseToolTip;
};

} // namespace tintlace
