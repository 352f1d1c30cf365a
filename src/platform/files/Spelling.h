#pragma once

#include <QString>

namespace platform {

// Names spelled as they are on disk. The names that the program and its pages use for its files may differ in
// case from those that an installation has, and this system tells cases apart.

// The path `relative` (separated by "/" or "\") below `base`, each part spelled as it is on disk when it
// exists under any case. Parts that do not exist stay as given, so the result also serves to create a file.
// A part that is not there under its exact name costs a listing of its folder.
QString findPath(const QString& base, const QString& relative);

// A relative address, as a page in `folder` links a file, with each part that names an entry on disk under
// another case spelled as that entry is, so that a browser finds it too. Parts that do not exist, and
// addresses that are not relative, stay as given.
QString addressOnDisk(const QString& folder, const QString& address);

// Whether outside input can serve as a file name without leaving its folder.
bool isPlainFileName(const QString& name);

}  // namespace platform
