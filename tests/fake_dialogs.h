#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/toolkit/dialogs.h"

// Answers the program's dialogs without a screen and remembers what they showed.
class FakeDialogs : public TDialogs {
public:
    struct Shown {
        std::string caption;
        std::string text;
        TMsgKind kind;
        std::string informative = {};  // the line below the text, empty for none
        std::string detailed = {};     // behind "Show Details...", empty for none
        QRect keepClear = {};          // what the box is to leave in view
    };

    std::vector<Shown> messages;
    std::vector<std::string> errors;
    std::vector<std::string> prompts;
    std::deque<std::optional<std::string>> inputAnswers;  // nullopt: Cancel
    std::vector<std::string> confirmations;               // "caption|text|action"
    std::deque<bool> confirmAnswers;                      // none left: Cancel
    bool goOnAfterError = true;

    void MessageBox(const std::string& caption, const std::string& text, TMsgKind kind) override {
        messages.push_back({caption, text, kind});
    }
    void MessageBox(const std::string& caption, const std::string& text, TMsgKind kind,
                    const TMsgDetails& details) override {
        messages.push_back(
            {caption, text, kind, details.informative, details.detailed, details.keepClear});
    }

    std::optional<std::string> InputBox(const std::string& caption, const std::string& prompt,
                                        const std::string& defaultText) override {
        prompts.push_back(caption + "|" + prompt + "|" + defaultText);
        if (inputAnswers.empty()) {
            return std::nullopt;
        }
        std::optional<std::string> answer = inputAnswers.front();
        inputAnswers.pop_front();
        return answer;
    }

    bool Confirm(const std::string& caption, const std::string& text,
                 const std::string& action) override {
        confirmations.push_back(caption + "|" + text + "|" + action);
        if (confirmAnswers.empty()) {
            return false;
        }
        const bool answer = confirmAnswers.front();
        confirmAnswers.pop_front();
        return answer;
    }

    bool ErrorBox(const std::string& text) override {
        errors.push_back(text);
        return goOnAfterError;
    }
};

// Installs a FakeDialogs for the lifetime of the object and puts Qt's dialogs back afterwards.
class InstalledFakeDialogs {
public:
    InstalledFakeDialogs() {
        auto fake = std::make_unique<FakeDialogs>();
        fake_ = fake.get();
        previous_ = SetDialogs(std::move(fake));
    }
    ~InstalledFakeDialogs() { SetDialogs(std::move(previous_)); }
    FakeDialogs& operator*() const { return *fake_; }
    FakeDialogs* operator->() const { return fake_; }

private:
    FakeDialogs* fake_;
    std::unique_ptr<TDialogs> previous_;
};
