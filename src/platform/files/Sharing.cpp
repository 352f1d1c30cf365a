/*
 * Reads a folder's group and mode through an open descriptor and derives from them the permissions
 * of the entries made in it. Keeping takes that reading once, when it is constructed; creationMode
 * serves before an entry exists and keep afterwards. adoptFile applies the same keep to a file
 * that is already there. groupNotJoined changes nothing: it reports a group's folder in which this
 * process has no membership.
 */
#include "platform/files/Sharing.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <algorithm>
#include <vector>

#include "platform/files/Beneath.h"

namespace platform {

Keeping::Keeping(int folder) {
    struct stat status {};
    // If the folder cannot be examined, the fields stay at their defaults and new entries are
    // their owner's alone.
    if (::fstat(folder, &status) != 0) return;
    group_ = status.st_gid;
    shared_ = (status.st_mode & S_IRWXG) == S_IRWXG;
    // Then the new entry has the folder's group from the start.
    inherited_ = (status.st_mode & S_ISGID) || group_ == ::getegid();
}

void Keeping::keep(int entry, bool isFolder) const {
    struct stat status {};
    // The group has to be right before the mode admits it, or the permissions would go to whatever
    // group the entry had. If fchown fails, the private mode is used.
    const bool shared = shared_ && ::fstat(entry, &status) == 0 &&
                        (status.st_gid == group_ || ::fchown(entry, -1, group_) == 0);
    // Not through QFile: it would clear the set-group-id bit of a folder.
    ::fchmod(entry, mode(isFolder, shared));
}

mode_t Keeping::mode(bool isFolder, bool shared) {
    if (isFolder) return shared ? S_ISGID | S_IRWXU | S_IRWXG : S_IRWXU;
    return shared ? S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP : S_IRUSR | S_IWUSR;
}

void adoptFile(const QString& path) {
    const int folder = openParent(path);
    if (folder < 0) return;
    const auto closeFolder = qScopeGuard([folder] { ::close(folder); });
    const Keeping keeping(folder);
    if (!keeping.shared()) return;
    // Without following a link, and without waiting on a pipe that somebody put there.
    const int file = ::openat(folder, QFile::encodeName(QFileInfo(path).fileName()).constData(),
                              O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return;
    struct stat status {};
    // Asked of the open descriptor, so the answers hold for the very file that keep changes, even
    // if the name is given to another meanwhile.
    if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid()) {
        keeping.keep(file, false);
    }
    ::close(file);
}

std::optional<GroupFolder> groupNotJoined(const QString& path) {
    struct stat status {};
    QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // Climbs to the nearest place that stat can reach: for /srv/a/b with only /srv there, `folder`
    // ends as /srv.
    while (::stat(QFile::encodeName(folder).constData(), &status) != 0) {
        if (folder == "/") return std::nullopt;
        folder = QFileInfo(folder).path();
    }
    if (!S_ISDIR(status.st_mode) || (status.st_mode & S_IRWXG) != S_IRWXG) return std::nullopt;
    // The first call only counts the groups and the second fetches them. A failure of either
    // leaves the list empty. The effective group is added because getgroups need not include it.
    std::vector<gid_t> groups(std::max(::getgroups(0, nullptr), 0));
    groups.resize(std::max(::getgroups(static_cast<int>(groups.size()), groups.data()), 0));
    groups.push_back(::getegid());
    if (std::ranges::find(groups, status.st_gid) != groups.end()) return std::nullopt;

    std::vector<char> buffer(16'384);
    // Only where the system does not list the owner: a group made before an account may have its number.
    passwd owner{};
    passwd* listed = nullptr;
    const bool ownersOwn =
        ::getpwuid_r(status.st_uid, &owner, buffer.data(), buffer.size(), &listed) == 0 && listed
            ? owner.pw_gid == status.st_gid
            : status.st_gid == status.st_uid;
    // The buffer can be used again, since of the owner only a number was needed and that is
    // compared already.
    group entry{};
    group* found = nullptr;
    if (::getgrgid_r(status.st_gid, &entry, buffer.data(), buffer.size(), &found) == 0 && found) {
        return GroupFolder{folder, QString::fromLocal8Bit(found->gr_name), ownersOwn};
    }
    return GroupFolder{folder, QString::number(status.st_gid), ownersOwn};
}

}  // namespace platform
