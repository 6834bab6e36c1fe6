#pragma once

#include <QRect>
#include <memory>
#include <optional>
#include <string>

class QWidget;

enum class TMsgKind { Information, Warning };

// What a message box may show besides its text: a line below it, and a longer text behind its
// "Show Details..." button. An empty part is left out. keepClear, in screen coordinates, is
// what the box should not cover (the marks on the map): the box goes over the window's part
// above it or beside the window where the screen has room; empty, where the platform puts it.
struct TMsgDetails {
    std::string informative;
    std::string detailed;
    QRect keepClear = {};
};

// Every modal dialog of the program goes through one replaceable service, so that tests can
// answer them without a screen.
class TDialogs {
public:
    virtual ~TDialogs() = default;
    // A modal message box with one OK button.
    virtual void MessageBox(const std::string& caption, const std::string& text, TMsgKind kind) = 0;
    // The same with the further texts; a service that knows none of them shows the text alone.
    virtual void MessageBox(const std::string& caption, const std::string& text, TMsgKind kind,
                            const TMsgDetails& details);
    // A modal input box; the typed text after OK, no value after Cancel.
    virtual std::optional<std::string> InputBox(const std::string& caption,
                                                const std::string& prompt,
                                                const std::string& defaultText) = 0;
    // Asks before a step that cannot simply be undone: true after the action's button, false
    // after Cancel. A service that cannot ask answers false.
    virtual bool Confirm(const std::string& caption, const std::string& text,
                         const std::string& action);
    // Reports an error that ended a handler; true when the user goes on, false to end the
    // program.
    virtual bool ErrorBox(const std::string& text) = 0;
};

// The service in use: Qt's own dialogs unless a test installed another one.
TDialogs& Dialogs();

// Installs a service and returns the one it replaces (nullptr gives back Qt's dialogs).
std::unique_ptr<TDialogs> SetDialogs(std::unique_ptr<TDialogs> dialogs);

// Dialogs are owned by the active window; set once the main window exists.
void SetDialogParent(QWidget* parent);
