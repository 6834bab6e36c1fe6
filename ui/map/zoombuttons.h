#pragma once

#include <QWidget>

class QToolButton;

// The map's three small buttons, stacked in its top right corner, for those who do not know
// the wheel and the keys: zoom in, zoom out, and back to the list's view. They take no focus:
// the map's own keys do the same (+, - and 0).
class TZoomButtons : public QWidget {
    Q_OBJECT
public:
    explicit TZoomButtons(QWidget* parent);

    // Each button enabled while its step can change the view.
    void Follow(double zoom, double maximum);
    // In the parent's top right corner.
    void Place();

signals:
    void ZoomIn();
    void ZoomOut();
    void Fit();

protected:
    void changeEvent(QEvent* event) override;

private:
    void DrawIcons();

    QToolButton* in_;
    QToolButton* out_;
    QToolButton* fit_;
};
