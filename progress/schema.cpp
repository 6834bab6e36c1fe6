/*
 * Holds the SQL that builds and upgrades the store's tables, as lists of statements to be run in
 * order. An empty database takes CurrentSchema, an older file the list MigrationFrom gives for its
 * version, and LayoutAdditions can follow either, since its statements pass over what is already
 * there. The lists are static, so the references handed out stay valid while the program runs.
 */
#include "progress/schema.h"

#include <map>

namespace {

// Shared by a new file and the step from version 1, so that both end in the same layout.
const char* const ItemTable =
    "CREATE TABLE item ("
    " mountain TEXT NOT NULL,"
    " kind INTEGER NOT NULL,"
    " box INTEGER NOT NULL CHECK (box BETWEEN 0 AND 5),"
    " asked INTEGER NOT NULL,"
    " false_count INTEGER NOT NULL,"
    " last_answer INTEGER NOT NULL,"
    " due INTEGER NOT NULL,"
    " PRIMARY KEY (mountain, kind)) WITHOUT ROWID";
// With series leading, the answers of one series are found without reading the whole table, and
// within it those to one mountain in a kind.
const char* const AnswerIndex = "CREATE INDEX answer_item ON answer (series, mountain, kind)";
// ABORT undoes the statement and gives it an error. A later migration that has to rewrite answer
// rows would be refused while this trigger exists.
const char* const NoUpdate =
    "CREATE TRIGGER answer_kept_as_given BEFORE UPDATE ON answer"
    " BEGIN SELECT RAISE(ABORT, 'stored answers are never changed'); END";
const char* const NoDelete =
    "CREATE TRIGGER answer_never_deleted BEFORE DELETE ON answer"
    " BEGIN SELECT RAISE(ABORT, 'stored answers are never deleted'); END";

}  // namespace

const std::vector<const char*>& CurrentSchema() {
    // The index and the triggers come after the answer table, because SQLite refuses to create
    // them on a table that does not exist.
    static const std::vector<const char*> statements = {
        "CREATE TABLE series ("
        " id INTEGER PRIMARY KEY,"
        " started INTEGER NOT NULL,"
        " ended INTEGER,"
        " list TEXT NOT NULL,"
        " kind INTEGER NOT NULL,"
        " unit TEXT NOT NULL,"
        " questions INTEGER NOT NULL,"
        " outcome TEXT NOT NULL DEFAULT 'open'"
        " CHECK (outcome IN ('finished', 'cancelled', 'open')),"
        " mode TEXT NOT NULL DEFAULT 'normal' CHECK (mode IN ('normal', 'repeat', 'weakest')),"
        " repeats INTEGER REFERENCES series (id))",
        "CREATE TABLE answer ("
        " id INTEGER PRIMARY KEY,"
        " series INTEGER NOT NULL REFERENCES series (id),"
        " answered INTEGER NOT NULL,"
        " mountain TEXT NOT NULL,"
        " kind INTEGER NOT NULL,"
        " given TEXT NOT NULL,"
        " correct TEXT NOT NULL,"
        " is_right INTEGER NOT NULL CHECK (is_right IN (0, 1)),"
        " is_repeat INTEGER NOT NULL DEFAULT 0 CHECK (is_repeat IN (0, 1)))",
        AnswerIndex,
        ItemTable,
        NoUpdate,
        NoDelete,
    };
    return statements;
}

const std::vector<const char*>& LayoutAdditions() {
    static const std::vector<const char*> statements = {
        "CREATE INDEX IF NOT EXISTS item_kind ON item (kind)",
        "CREATE TABLE IF NOT EXISTS file_check ("
        " id INTEGER PRIMARY KEY CHECK (id = 1),"
        " checked INTEGER NOT NULL)",
    };
    return statements;
}

// Version 1 knew no repeat series and no learning state, and kept the end of a series as a
// "finished" flag (NULL while open).
const std::vector<const char*>& MigrationFrom(int version) {
    // The order matters: outcome is filled from finished before that column is dropped, or how
    // each series ended would be lost. A 1 becomes 'finished', a 0 'cancelled', and NULL matches
    // neither WHEN and falls to 'open'. The columns added as NOT NULL carry a default because
    // SQLite needs a value for the rows already there.
    static const std::map<int, std::vector<const char*>> steps = {
        {1,
         {
             "ALTER TABLE series ADD COLUMN outcome TEXT NOT NULL DEFAULT 'open'"
             " CHECK (outcome IN ('finished', 'cancelled', 'open'))",
             "UPDATE series SET outcome = CASE finished WHEN 1 THEN 'finished'"
             " WHEN 0 THEN 'cancelled' ELSE 'open' END",
             "ALTER TABLE series DROP COLUMN finished",
             "ALTER TABLE series ADD COLUMN mode TEXT NOT NULL DEFAULT 'normal'"
             " CHECK (mode IN ('normal', 'repeat', 'weakest'))",
             "ALTER TABLE series ADD COLUMN repeats INTEGER REFERENCES series (id)",
             "ALTER TABLE answer ADD COLUMN is_repeat INTEGER NOT NULL DEFAULT 0"
             " CHECK (is_repeat IN (0, 1))",
             AnswerIndex,
             ItemTable,
             NoUpdate,
             NoDelete,
         }},
    };
    static const std::vector<const char*> none;
    // A version without a step, such as 2, gets the empty list and no error.
    const auto step = steps.find(version);
    return step == steps.end() ? none : step->second;
}
