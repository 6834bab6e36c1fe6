#pragma once

#include <QCheckBox>
#include <QString>

// A check box that cuts a caption too long for its maximum width short with "…" when it draws
// it; its text stays the whole caption.
class TCheckBox : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Sets a check box's caption; the box then sizes itself to it, up to its maximum width. A
// caption cut short there shows whole as the tooltip, and screen readers read it whole.
void SetCaption(QCheckBox& box, const QString& caption);

// The width the box has for its caption, beside the indicator.
int CaptionRoom(const QCheckBox& box);
