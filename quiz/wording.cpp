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
