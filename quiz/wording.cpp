#include "quiz/wording.h"

#include <QCoreApplication>

QString Worded(TWording wording, const char* context, const char* source) {
    switch (wording) {
        case TWording::Shown:
            return QCoreApplication::translate(context, source);
        case TWording::Stored:
            return QString::fromUtf8(source);
    }
    return QString::fromUtf8(source);
}

std::optional<std::vector<std::string>> StoredArguments(const char* source,
                                                        const std::string& text) {
    // The words around the placeholders: before %1, between, after the last.
    std::vector<std::string> words{""};
    const std::string wording = source;
    for (size_t i = 0; i < wording.size(); ++i) {
        if (wording[i] == '%' && i + 1 < wording.size() &&
            (wording[i + 1] == '1' || wording[i + 1] == '2')) {
            words.emplace_back();
            ++i;
        } else {
            words.back() += wording[i];
        }
    }
    const std::string& head = words.front();
    const std::string& tail = words.back();
    if (text.size() < head.size() + tail.size() || text.compare(0, head.size(), head) != 0 ||
        text.compare(text.size() - tail.size(), tail.size(), tail) != 0) {
        return std::nullopt;
    }
    std::string rest = text.substr(head.size(), text.size() - head.size() - tail.size());
    std::vector<std::string> arguments;
    for (size_t w = 1; w + 1 < words.size(); ++w) {
        const size_t at = rest.rfind(words[w]);
        if (at == std::string::npos || at == 0) {
            return std::nullopt;
        }
        arguments.push_back(rest.substr(0, at));
        rest.erase(0, at + words[w].size());
    }
    arguments.push_back(rest);
    for (const std::string& argument : arguments) {
        if (argument.empty()) {
            return std::nullopt;
        }
    }
    return arguments;
}
