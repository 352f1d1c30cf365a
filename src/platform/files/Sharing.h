#pragma once

#include <sys/types.h>

#include <QString>
#include <optional>

namespace platform {

// Who may read a file once it is written. The program folder holds everybody's pay and personal data, so
// what the program keeps there is private, as the databases are: its owner's alone, unless the folder that
// it is made in grants its group read, write and search. Such a folder serves every account of the group,
// as the workstations of an office share one, and what is made there is the group's too: files 0660, and
// folders 2770, so that they pass the group on. Where the entry cannot be given that group, it stays its
// owner's alone. Nobody else ever gets a permission, whatever the umask. A file that the user names in a save
// dialog is theirs to share: it gets the permissions that any program would give it.

// How private an entry made in the folder that `folder` has open is kept.
class Keeping {
public:
    explicit Keeping(int folder);

    bool shared() const { return shared_; }

    // To make the entry with: until it has the group, the group gets nothing.
    mode_t creationMode(bool isFolder) const { return mode(isFolder, shared_ && inherited_); }

    // Gives what was just made its permissions. A share that keeps no permissions of its own may refuse
    // them, and there the share decides who reads the file: that is no reason to lose it.
    void keep(int entry, bool isFolder) const;

private:
    static mode_t mode(bool isFolder, bool shared);

    bool shared_ = false;
    gid_t group_ = 0;
    bool inherited_ = false;
};

// Gives a file that another library made in a folder, as SQLite makes its journals, what the folder gives the
// program's own files, if this account owns it. Elsewhere than in a group's folder it stays as it was made.
void adoptFile(const QString& path);

// A folder that grants its group read, write and search, and refuses this process what it needs there
// because the process is not of that group.
struct GroupFolder {
    QString folder;
    QString group;  // its name, or its number when it has none
    // The group is still its owner's own, so the folder was never given to a group: the owner's primary
    // group, or for an owner whom the system does not list, the group numbered as the owner, as Debian makes
    // each account's.
    bool ownersOwn = false;
};
// The nearest folder on the path that this process can see, if it is such a folder.
std::optional<GroupFolder> groupNotJoined(const QString& path);

}  // namespace platform
