#pragma once

#include <QString>

// Why the store's file, or a statement on it, failed. The window words each.
enum class TStoreProblem {
    Sql,          // a statement failed; the detail is SQLite's own text
    Locked,       // another program holds the file locked
    Damaged,      // the file is no database of ours, or not whole
    NoFolder,     // the file's folder cannot be made
    NotWritable,  // the file or its folder cannot be written
    NotMovable,   // the file is damaged and cannot be moved aside
};

// The one error the store's parts throw; the store catches every one of them, so none reaches
// the window.
struct TStoreError {
    TStoreProblem Problem = TStoreProblem::Sql;
    QString Detail;
};
