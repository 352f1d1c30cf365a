#pragma once

#include <memory>

#include "platform/database/Connection.h"

namespace platform {

// A connection of one's own to the source that the connection string names in the registry. Letting go of
// it rolls back what was not committed and keeps it open for the next caller; one that has died meanwhile
// is replaced. Throws a DatabaseError that says which database it is.
std::shared_ptr<Connection> borrowConnection(const QString& registry, const QString& connectionString);

// Also happens by itself when the application ends.
void closeIdleConnections();

// The error, saying which database could not be opened.
DatabaseError openingError(const DataSource& source, const DatabaseError& cause);

}  // namespace platform
