#pragma once

#include <QString>
#include <QStringList>

// The mark a program leaves beside the progress file it uses: "<file>.running-XXXXXX", locked
// (flock) for as long as the program runs and removed at its normal end. A mark that no program
// holds locked was left by a program that did not end normally (a crash, a kill, a power cut),
// and the file is then checked whole. Two programs on one file each have a mark of their own, so
// that neither takes the other's for one left behind, nor removes it.
class TRunMark {
public:
    // Finds the marks left behind, then makes this program's own; without a folder that can
    // take a mark there is none, and nothing is found.
    explicit TRunMark(const QString& storePath);
    // Removes this program's mark.
    ~TRunMark();
    TRunMark(const TRunMark&) = delete;
    TRunMark& operator=(const TRunMark&) = delete;

    // The marks of programs that did not end normally, as found at the start.
    const QStringList& LeftBehind() const { return leftBehind_; }
    // Once the file was checked whole, or moved aside: those marks have been seen to.
    void ClearLeftBehind();

private:
    QString own_;
    int descriptor_ = -1;
    QStringList leftBehind_;
};
