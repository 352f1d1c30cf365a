#pragma once

#include <fcntl.h>
#include <sys/types.h>

#include <QString>

namespace platform {

// Reaching what is below the program folder without ever leaving it. Any account of a group that shares the
// folder can replace any entry there, a folder included, with a link to wherever it likes. So nothing below
// the program folder leads out of it, whoever named it: a folder on the way, or a link that may be followed,
// that leads out is refused, with EXDEV, "(lleva fuera de la carpeta del programa)". A link that stays within
// the folder serves. The program folder itself, and what is above it, are the administrator's: they may be
// links, as to another disk, and are opened as they are named.

// Where the installation keeps its settings and data: $RAZOZU_DIR, else the executable's folder; absolute.
QString programFolder();
// The path relative to the program folder when it lies below it, going by the names alone; empty when it does
// not. Where a name on the way leads is for the functions below to judge as they reach the file.
QString belowProgramFolder(const QString& path);

// A handle of `path` opened with `flags`, or -1 and errno. What is below the program folder is reached from
// the folder without leaving it, so that no link on the way, nor one at the last name where `flags` has
// O_NOFOLLOW, leads anywhere else; what leads out fails with EXDEV. The caller closes it.
int openAt(const QString& path, int flags, mode_t mode = 0);

// The folder that holds `path`, for the *at calls; -1 and errno when it cannot be reached.
int openParent(const QString& path, int flags = O_PATH);

// A handle of the folder that holds `path`, a file below the program folder, named by the folder's path, its
// real path or another link to it, reached from the program folder as everything below it is; -1 and errno
// when it cannot be, EXDEV where the path, or a folder on the way, leads out of the program folder. Through
// it, "/proc/self/fd/<handle>/<name>" names that file and those beside it in that very folder, whatever takes
// the place of a name on the way meanwhile: so a library that opens files by their names, and does not turn
// that name back into a path, opens none elsewhere. The caller closes it.
int openFolderOf(const QString& path);

// Whether the entry at `path` is a link, reached as openAt reaches it.
bool isLink(const QString& path);

// The system's reason for a failure, an errno, in words for a message; EXDEV says that the way leads out of
// the program folder.
QString reasonOf(int error);

}  // namespace platform
