#include "progress/runmark.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>

namespace {

QString Pattern(const QString& storePath) {
    return QFileInfo(storePath).fileName() + QStringLiteral(".running-");
}

// True when no program holds the mark: it was left behind.
bool Unheld(const QString& mark) {
    const int descriptor = ::open(QFile::encodeName(mark).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;  // gone meanwhile: its program ended normally
    }
    const bool unheld = ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
    ::close(descriptor);  // and with it the lock just taken
    return unheld;
}

}  // namespace

TRunMark::TRunMark(const QString& storePath) {
    const QFileInfo store(storePath);
    const QDir folder = store.absoluteDir();
    for (const QString& name :
         folder.entryList({Pattern(storePath) + QLatin1Char('*')}, QDir::Files | QDir::Hidden)) {
        const QString mark = folder.filePath(name);
        if (Unheld(mark)) {
            leftBehind_.push_back(mark);
        }
    }
    // Made under another name and locked before it takes the mark's name, so that no other
    // program ever sees it unlocked; link() takes no name another mark has.
    const QByteArray stem = QFile::encodeName(
        folder.filePath(QStringLiteral(".") + store.fileName() + QStringLiteral(".new-XXXXXX")));
    for (int attempt = 0; attempt < 8 && descriptor_ < 0; ++attempt) {
        QByteArray making = stem;
        const int descriptor = ::mkostemp(making.data(), O_CLOEXEC);
        if (descriptor < 0) {
            return;  // the folder takes no file: no mark
        }
        const QString mark =
            folder.filePath(Pattern(storePath) + QFile::decodeName(making).right(6));
        const QByteArray markName = QFile::encodeName(mark);
        const bool named =
            ::flock(descriptor, LOCK_EX) == 0 &&
            (::link(making.constData(), markName.constData()) == 0 ||
             (errno != EEXIST && ::rename(making.constData(), markName.constData()) == 0));
        ::unlink(making.constData());
        if (named) {
            descriptor_ = descriptor;
            own_ = mark;
        } else {
            ::close(descriptor);
        }
    }
}

TRunMark::~TRunMark() {
    if (descriptor_ >= 0) {
        ::unlink(QFile::encodeName(own_).constData());
        ::close(descriptor_);
    }
}

void TRunMark::ClearLeftBehind() {
    for (const QString& mark : leftBehind_) {
        QFile::remove(mark);
    }
    leftBehind_.clear();
}
