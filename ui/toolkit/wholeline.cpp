#include "ui/toolkit/wholeline.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QVariant>

namespace {

const char* const WholeLine = "altiquestReadWholeLine";

class TWholeLineAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TWholeLineAccessible(QLineEdit* field)
        : QAccessibleWidget(field, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Value ? Field().text() : QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = Field().isReadOnly();
        state.editable = !Field().isReadOnly();
        state.selectableText = true;
        return state;
    }

    void selection(int, int* start, int* end) const override {
        *start = Field().selectionStart();
        *end = *start < 0 ? -1 : *start + Field().selectionLength();
        if (*start < 0) {
            *start = 0;
            *end = 0;
        }
    }
    int selectionCount() const override { return Field().hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { Field().deselect(); }
    void setSelection(int, int start, int end) override {
        Field().setSelection(start, end - start);
    }
    int cursorPosition() const override { return Field().cursorPosition(); }
    void setCursorPosition(int position) override { Field().setCursorPosition(position); }
    QString text(int start, int end) const override {
        return Field().text().mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(Field().text().size()); }
    // Measured from the cursor, the one place in the line that Qt tells.
    QRect characterRect(int offset) const override {
        const QFontMetrics metrics(Field().font());
        const QString text = Field().text();
        const QRect cursor = Field().inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int left = cursor.left() -
                         metrics.horizontalAdvance(text.left(Field().cursorPosition())) +
                         metrics.horizontalAdvance(text.left(offset));
        const QRect local(left, cursor.top(), metrics.horizontalAdvance(text.mid(offset, 1)),
                          cursor.height());
        return QRect(Field().mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Field().cursorPositionAt(Field().mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    // No attributes, over the whole text.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return QString();
    }

private:
    QLineEdit& Field() const { return *static_cast<QLineEdit*>(widget()); }
};

QAccessibleInterface* WholeLineFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QLineEdit") && object && object->property(WholeLine).toBool()) {
        return new TWholeLineAccessible(static_cast<QLineEdit*>(object));
    }
    return nullptr;
}

}  // namespace

void ReadWholeLine(QLineEdit& field) {
    static const bool installed = [] {
        QAccessible::installFactory(&WholeLineFactory);
        return true;
    }();
    (void)installed;
    field.setProperty(WholeLine, true);
    // Any change told to screen readers, such as the field's name, has made Qt's own interface
    // already, even with no screen reader listening; once that is gone, the next one asked for
    // is made here.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&field);
    if (made && !dynamic_cast<TWholeLineAccessible*>(made)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}
