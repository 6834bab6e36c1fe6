#pragma once

#include <QDate>
#include <QString>

// The stem itself when no file has that name, else the first free of "<stem>-2", "<stem>-3"
// and so on.
QString FreeName(const QString& stem);

// Moves a progress file, with its write-ahead journal, to the free name of "<path>.<tag>-<date>",
// so that nothing kept is ever deleted. Gives the new name, or an empty one when the file could
// not be moved.
QString MoveStoreAside(const QString& path, const QString& tag, const QDate& date);
