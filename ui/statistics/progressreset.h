#pragma once

#include <QString>
#include <memory>

class TProgressStore;

// Closes the store, moves its file aside to "<file>.reset-<date>" (the user can bring it back)
// and starts a new one in its place. Returns what the user is to be told.
QString ResetProgress(std::unique_ptr<TProgressStore>& store);
