#pragma once
// Shows an image that is drawn elsewhere; it paints the image's top-left part at its own size
// (in logical pixels, so a high-resolution image stays sharp).
#include <QWidget>

#include <functional>

class QImage;

namespace tintlace {

class PreviewImage : public QWidget {
public:
    explicit PreviewImage(QWidget* parent);
    // The image to show; it must outlive its showing here.
    void setImage(const QImage* image);
    // Called before each painting, to bring the image up to date.
    void setBeforePaint(std::function<void()> beforePaint);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage* m_image = nullptr;
    std::function<void()> m_beforePaint;
};

} // namespace tintlace
