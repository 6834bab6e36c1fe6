#pragma once

#include <vector>

// The version of the store's layout this program writes, as PRAGMA user_version holds it.
constexpr int StoreVersion = 2;

// The statements that create the current layout in an empty database.
const std::vector<const char*>& CurrentSchema();

// What every set-up adds when it is missing (each statement IF NOT EXISTS), so that files of this
// version made before these were known gain them, and programs of the same version without them
// still read the file: the index the learning boxes of a kind are read by, and the time the
// file was last checked whole.
const std::vector<const char*>& LayoutAdditions();

// The statements that bring a file of the given version to the next one; the filling of the
// item table, which needs the answers read back, is done by the store after them.
const std::vector<const char*>& MigrationFrom(int version);
