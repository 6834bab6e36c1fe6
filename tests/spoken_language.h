#pragma once

#include <QApplication>
#include <QString>
#include <QTranslator>

#include "i18n/translations.h"

// A translation that marks each text it is asked for with "[de]", so that a text shown without
// the mark never went through the translations.
class MarkingTranslator : public QTranslator {
public:
    static inline const QString Mark = QStringLiteral("[de]");

    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        return Mark + QString::fromUtf8(source);
    }
};

// Speaks a language while it lives: the program's and Qt's translations of the language, which
// becomes the language in use (the country names, the help file), and with marked the marking
// translation over them. English again afterwards, as the tests speak it.
class SpokenLanguage {
public:
    explicit SpokenLanguage(const QString& language, bool marked = false) {
        InstallTranslations(*qApp, language);
        if (marked) {
            QCoreApplication::installTranslator(&marking_);
        }
    }
    ~SpokenLanguage() {
        QCoreApplication::removeTranslator(&marking_);
        InstallTranslations(*qApp, QStringLiteral("en"));
    }
    SpokenLanguage(const SpokenLanguage&) = delete;
    SpokenLanguage& operator=(const SpokenLanguage&) = delete;

private:
    MarkingTranslator marking_;
};
