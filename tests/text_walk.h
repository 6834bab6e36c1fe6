#pragma once

// What the windows show the learner, gathered for the language tests: every visible text with
// the place it stands in, the texts their control cuts short, and the mnemonics that two items
// of one menu or two controls of one window share.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QWidget>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "fake_dialogs.h"
#include "ui/map/mapview.h"

// One text as the learner sees it.
struct TShownText {
    std::string Where;  // the step of the scene, the object's path and the property
    std::string Area;   // whose text it is: "main window", "statistics window", "map", ...
    QString Text;
};

namespace textwalk {

// The text as drawn: "&Quiz" is drawn "Quiz", "&&" as "&".
inline QString WithoutMnemonic(const QString& text) {
    QString shown;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
        }
        shown += text[i];
    }
    return shown;
}

// The widest line of a text.
inline int Advance(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

// "Geography quiz", "fStatistics", "QLabel#3" (the third child of its parent, unnamed).
inline QString NameOf(const QObject& object) {
    if (!object.objectName().isEmpty()) {
        return object.objectName();
    }
    const QObject* parent = object.parent();
    const qsizetype index = parent ? parent->children().indexOf(const_cast<QObject*>(&object)) : 0;
    return QString::fromLatin1(object.metaObject()->className()) + QLatin1Char('#') +
           QString::number(index);
}

inline std::string PathOf(const QObject& object, const QWidget& window) {
    QStringList parts;
    for (const QObject* o = &object; o != nullptr; o = o->parent()) {
        parts.prepend(NameOf(*o));
        if (o == &window) {
            break;
        }
    }
    return parts.join(QLatin1Char('/')).toStdString();
}

// The room a drop-down list draws its current text in.
inline int TextRoom(const QComboBox& combo) {
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    option.rect = combo.rect();
    const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, &combo);
    return field.width() - 2;  // the label is drawn one pixel in from each side
}

inline int TextRoom(const QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.rect = button.rect();
    const bool box = qobject_cast<const QCheckBox*>(&button) != nullptr;
    return button.style()
        ->subElementRect(box ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option,
                         &button)
        .width();
}

// The room of a cell's text: the item delegate keeps a margin on each side.
inline int CellRoom(const QTableWidget& table, int column) {
    const int margin =
        table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1;
    return table.columnWidth(column) - 2 * margin;
}

}  // namespace textwalk

// Gathers, step by step, what the windows of a scene show and what their dialogs said.
class TTextWalk {
public:
    // Every visible text of the window and its menus; checks that each fits and that no two
    // of its controls or menu items share a mnemonic.
    void Window(QWidget& window) {
        // The layouts follow the texts set, as on screen: each nested layout asks its parent's
        // in an event of its own.
        for (int round = 0; round < 4; ++round) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        }
        ++step_;
        std::vector<std::pair<QKeySequence, std::string>> mnemonics;
        for (QWidget* widget : Widgets(window)) {
            Widget(*widget, window, mnemonics);
        }
        for (QMenuBar* bar : window.findChildren<QMenuBar*>()) {
            if (bar->window() == &window) {
                Menu(bar->actions(), Here(*bar, window), AreaOf(window), &mnemonics);
            }
        }
        Shared(mnemonics, AreaOf(window));
    }

    // The dialogs shown since the last call, whose texts the area writes.
    void Dialogs(const FakeDialogs& dialogs, const std::string& area) {
        ++step_;
        for (; messages_ < dialogs.messages.size(); ++messages_) {
            const FakeDialogs::Shown& shown = dialogs.messages[messages_];
            const std::string where = Step() + "message " + std::to_string(messages_);
            Add(where + " caption", area, shown.caption);
            Add(where + " text", area, shown.text);
            Add(where + " informative", area, shown.informative);
            Add(where + " detailed", area, shown.detailed);
        }
        Parts(dialogs.prompts, prompts_, "input box", {"caption", "prompt"}, area);
        Parts(dialogs.confirmations, confirmations_, "confirmation", {"caption", "text", "action"},
              area);
        for (; errors_ < dialogs.errors.size(); ++errors_) {
            Add(Step() + "error " + std::to_string(errors_) + " text", area,
                dialogs.errors[errors_]);
        }
    }

    // A text the scene knows to be data, such as the database's own words in an error.
    void Name(const QString& name) { names_.push_back(name); }

    const std::vector<TShownText>& Texts() const { return texts_; }
    const std::vector<TShownText>& Cut() const { return cut_; }
    const std::vector<TShownText>& SharedMnemonics() const { return shared_; }
    const std::vector<QString>& Names() const { return names_; }

private:
    using TMnemonics = std::vector<std::pair<QKeySequence, std::string>>;

    std::string Step() const { return std::to_string(step_) + " "; }
    std::string Here(const QObject& object, const QWidget& window) const {
        return Step() + textwalk::PathOf(object, window);
    }

    static std::string AreaOf(const QWidget& widget) {
        for (const QWidget* w = &widget; w != nullptr; w = w->parentWidget()) {
            if (qobject_cast<const TMapView*>(w) != nullptr) {
                return "map";
            }
            if (w->isWindow()) {
                static const std::map<QString, std::string> windows = {
                    {QStringLiteral("fMontara"), "main window"},
                    {QStringLiteral("fStatistics"), "statistics window"},
                    {QStringLiteral("fHelp"), "help window"}};
                const auto found = windows.find(w->objectName());
                return found == windows.end() ? NameOf(*w) : found->second;
            }
        }
        return "no window";
    }
    static std::string NameOf(const QObject& object) {
        return textwalk::NameOf(object).toStdString();
    }

    // The window and what it shows of its own (not its own windows, such as a dialog).
    static std::vector<QWidget*> Widgets(QWidget& window) {
        std::vector<QWidget*> widgets{&window};
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            if (widget->window() == &window && widget->isVisibleTo(&window)) {
                widgets.push_back(widget);
            }
        }
        return widgets;
    }

    void Add(const std::string& where, const std::string& area, const QString& text) {
        if (!text.trimmed().isEmpty()) {
            texts_.push_back({where, area, text});
        }
    }
    void Add(const std::string& where, const std::string& area, const std::string& text) {
        Add(where, area, QString::fromStdString(text));
    }

    void Parts(const std::vector<std::string>& records, size_t& seen, const std::string& what,
               const std::vector<std::string>& parts, const std::string& area) {
        for (; seen < records.size(); ++seen) {
            const QStringList fields =
                QString::fromStdString(records[seen]).split(QLatin1Char('|'));
            for (size_t i = 0; i < parts.size() && i < static_cast<size_t>(fields.size()); ++i) {
                Add(Step() + what + " " + std::to_string(seen) + " " + parts[i], area,
                    fields[static_cast<int>(i)]);
            }
        }
    }

    void CutIf(bool cut, const std::string& where, const std::string& area, const QString& text) {
        if (cut) {
            cut_.push_back({where, area, text});
        }
    }

    void Widget(QWidget& widget, QWidget& window, TMnemonics& mnemonics) {
        const std::string where = Here(widget, window);
        const std::string area = AreaOf(widget);
        if (&widget == &window) {
            Add(where + " title", area, widget.windowTitle());
        }
        Add(where + " tooltip", area, widget.toolTip());
        Add(where + " accessible name", area, widget.accessibleName());
        Add(where + " accessible description", area, widget.accessibleDescription());
        const QFontMetrics metrics(widget.font());
        if (auto* label = qobject_cast<QLabel*>(&widget)) {
            Add(where + " text", area, label->text());
            const QString shown =
                label->buddy() ? textwalk::WithoutMnemonic(label->text()) : label->text();
            const bool plain = label->textFormat() == Qt::PlainText ||
                               (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(shown));
            CutIf(plain && !label->wordWrap() &&
                      textwalk::Advance(metrics, shown) > label->contentsRect().width(),
                  where + " text", area, label->text());
            if (label->buddy()) {
                mnemonics.emplace_back(QKeySequence::mnemonic(label->text()), where);
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
            Add(where + " text", area, button->text());
            // A country's box cuts a long name short on purpose and names it whole (tooltip).
            const bool elided = button->toolTip() == button->text().trimmed();
            CutIf(!elided && metrics.horizontalAdvance(textwalk::WithoutMnemonic(button->text())) >
                                 textwalk::TextRoom(*button),
                  where + " text", area, button->text());
            mnemonics.emplace_back(QKeySequence::mnemonic(button->text()), where);
        } else if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
            Add(where + " text", area, edit->text());
            Add(where + " placeholder", area, edit->placeholderText());
            const QMargins margins = edit->textMargins();
            CutIf(edit->isReadOnly() &&
                      metrics.horizontalAdvance(edit->text()) >
                          edit->contentsRect().width() - margins.left() - margins.right() - 4,
                  where + " text", area, edit->text());
        } else if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
            for (int i = 0; i < combo->count(); ++i) {
                const std::string item = where + " item " + std::to_string(i);
                Add(item, area, combo->itemText(i));
                CutIf(metrics.horizontalAdvance(combo->itemText(i)) > textwalk::TextRoom(*combo),
                      item, area, combo->itemText(i));
            }
        } else if (auto* group = qobject_cast<QGroupBox*>(&widget)) {
            Add(where + " title", area, group->title());
            CutIf(group->minimumSizeHint().width() > group->width(), where + " title", area,
                  group->title());

        } else if (auto* table = qobject_cast<QTableWidget*>(&widget)) {
            Table(*table, where, area);
        } else if (auto* text = qobject_cast<QPlainTextEdit*>(&widget)) {
            Add(where + " text", area == "help window" ? "help text" : area, text->toPlainText());
        }
    }

    void Table(const QTableWidget& table, const std::string& where, const std::string& area) {
        const QFontMetrics metrics(table.font());
        if (!table.horizontalHeader()->isHidden()) {
            const QHeaderView& header = *table.horizontalHeader();
            const int margin =
                table.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
            for (int column = 0; column < table.columnCount(); ++column) {
                if (const QTableWidgetItem* head = table.horizontalHeaderItem(column)) {
                    const std::string here = where + " head " + std::to_string(column);
                    Add(here, area, head->text());
                    CutIf(QFontMetrics(header.font()).horizontalAdvance(head->text()) + 2 * margin >
                              header.sectionSize(column),
                          here, area, head->text());
                }
            }
        }
        for (int row = 0; row < table.rowCount(); ++row) {
            for (int column = 0; column < table.columnCount(); ++column) {
                if (const QTableWidgetItem* cell = table.item(row, column)) {
                    const std::string here =
                        where + " cell " + std::to_string(row) + "," + std::to_string(column);
                    Add(here, area, cell->text());
                    CutIf(
                        metrics.horizontalAdvance(cell->text()) > textwalk::CellRoom(table, column),
                        here, area, cell->text());
                }
            }
        }
    }

    // The items of a menu bar or a menu, and of each of its menus; the items of one menu have
    // mnemonics of their own, and a menu bar's shares the window's keys (Alt+letter).
    void Menu(const QList<QAction*>& actions, const std::string& where, const std::string& area,
              TMnemonics* windowKeys) {
        TMnemonics own;
        TMnemonics& mnemonics = windowKeys ? *windowKeys : own;
        for (QAction* action : actions) {
            if (action->isSeparator() || !action->isVisible()) {
                continue;
            }
            const std::string item = where + "/" + NameOf(*action);
            Add(item + " text", area, action->text());
            mnemonics.emplace_back(QKeySequence::mnemonic(action->text()), item);
            if (action->menu() != nullptr) {
                Menu(action->menu()->actions(), item, area, nullptr);
            }
        }
        if (windowKeys == nullptr) {
            Shared(own, area);
        }
    }

    void Shared(const TMnemonics& mnemonics, const std::string& area) {
        std::map<QKeySequence, std::string> first;
        for (const auto& [key, where] : mnemonics) {
            if (key.isEmpty()) {
                continue;
            }
            const auto [found, isNew] = first.emplace(key, where);
            if (!isNew) {
                shared_.push_back({found->second + " and " + where, area, key.toString()});
            }
        }
    }

    int step_ = 0;
    size_t messages_ = 0;
    size_t prompts_ = 0;
    size_t confirmations_ = 0;
    size_t errors_ = 0;
    std::vector<TShownText> texts_;
    std::vector<TShownText> cut_;
    std::vector<TShownText> shared_;
    std::vector<QString> names_;
};
