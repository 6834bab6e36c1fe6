#pragma once

#include <QRect>
#include <functional>
#include <memory>
#include <vector>

class QScrollArea;
class QWidget;
class TEventWatch;
class TMapPanel;
class TfMontara;

// The window's client area: the control strip at the top, the map panel in all the rest (at
// least its minimum height; below it the client area scrolls). The strip keeps its controls
// where the layout places them while the window is as wide as the strip; in a narrower window
// they flow into two rows, the question (title, mountain, answer control and unit) over the
// evaluation (verdict and facts, the grid, the buttons), so that they stay in view instead of
// scrolling out of it.
class TWindowLayout {
public:
    static constexpr int StripWidth = 1152;

    // Takes the strip's controls where they stand now as the strip's own layout; the client
    // follows the room the scroll area gives it from then on. shown(): the map panel shows;
    // beside: what may stand beside the map (explore's table), not part of the strip.
    TWindowLayout(TfMontara& window, QScrollArea& scroller, TMapPanel& panel, QWidget& beside,
                  std::function<bool()> shown);
    ~TWindowLayout();

    // To the room the scroll area gives (a hidden window's own size, until it is shown).
    void Fit();
    bool TwoRows() const { return twoRows_; }
    // Puts what stands beside the map at the map's right, taking a share of its width.
    void ShowBeside(bool shown);
    int StripHeight() const { return stripHeight_; }
    // The window's height with the strip as laid out now, with or without the map panel at its
    // full height.
    int WindowHeight(bool withMap) const;

private:
    struct TPlace {
        QWidget* Control;
        QRect Geometry;
    };
    void LayOutStrip(int width);
    void LayOutTwoRows(int width);
    int TwoRowsWidth() const;  // the least width of the two rows
    void PlacePanel(int width, int height);

    TfMontara& window_;
    QScrollArea& scroller_;
    TMapPanel& panel_;
    QWidget& beside_;
    bool besideShown_ = false;
    std::function<bool()> shown_;
    std::vector<TPlace> strip_;  // the layout's own places
    bool twoRows_ = false;
    int stripHeight_;
    std::unique_ptr<TEventWatch> fitting_;  // ends with the layout, not with the window
};
