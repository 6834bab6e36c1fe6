#pragma once

#include <QString>

#include "progress/storeerror.h"

// What happened to the store's file, for the window to tell the user (the store itself words
// nothing).
enum class TStoreEvent {
    Damaged,       // the file was damaged: moved aside to Other, and a new one started
    NewerVersion,  // written by a newer version: left unchanged, answers kept in memory
    Unavailable,   // the file cannot be used (Problem, Detail): answers kept in memory
    WriteFailed,   // a write failed (Detail): answers kept in memory from now on
    Migrated,      // an older layout was brought up to date after a copy to Other
    Replaced,      // the path now names another file (a reset elsewhere): that one is used now
};

struct TStoreReport {
    TStoreEvent Event = TStoreEvent::Unavailable;
    QString Path;   // the store's file
    QString Other;  // Damaged: where the file went; Migrated: the copy made first
    TStoreProblem Problem = TStoreProblem::Sql;
    QString Detail;  // SQLite's own text, where it gave one
};
