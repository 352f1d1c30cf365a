#include "platform/files/IniFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFileInfo>
#include <QScopeGuard>

#include "platform/files/Files.h"
#include "platform/files/Windows1252.h"

namespace platform {
namespace {

QStringList linesOf(const QByteArray& bytes) {
    QStringList lines = fromUtf8OrWindows1252(bytes).replace("\r\n", "\n").replace('\r', '\n').split('\n');
    if (lines.last().isEmpty()) lines.removeLast();
    return lines;
}

bool isHeading(const QString& line) {
    return line.trimmed().startsWith('[');
}

QString unquoted(const QString& value) {
    const bool quoted =
        value.size() >= 2 && value.front() == value.back() && (value.front() == '"' || value.front() == '\'');
    return quoted ? value.mid(1, value.size() - 2) : value;
}

}  // namespace

IniFile::IniFile(QString path) : path_(std::move(path)) {
    if (const auto bytes = readFileIfThere(path_, FileAccess::Settings)) lines_ = linesOf(*bytes);
}

std::pair<qsizetype, qsizetype> IniFile::bounds(const QString& section) const {
    const auto begin = std::ranges::find_if(lines_, [&](const QString& line) {
        return isHeading(line) &&
               line.trimmed().mid(1).section(']', 0, 0).trimmed().compare(section, Qt::CaseInsensitive) == 0;
    });
    const auto end = begin == lines_.end() ? begin : std::find_if(begin + 1, lines_.end(), isHeading);
    return {begin - lines_.begin(), end - lines_.begin()};
}

bool IniFile::hasSection(const QString& section) const {
    return bounds(section).first < lines_.size();
}

QString IniFile::value(const QString& section, const QString& key) const {
    const auto [begin, end] = bounds(section);
    for (qsizetype i = begin + 1; i < end; ++i) {
        const qsizetype equals = lines_[i].indexOf('=');
        if (equals > 0 && lines_[i].left(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0) {
            return unquoted(lines_[i].mid(equals + 1).trimmed());
        }
    }
    return {};
}

void IniFile::writeSection(const QString& section, const QList<std::pair<QString, QString>>& entries) {
    // Programs that start together take turns, or one would write back a file that lacks the other's
    // section. The lock is on the folder because the file gets replaced; where there are no locks, do
    // without.
    const int folder = ::open(QFile::encodeName(QFileInfo(path_).path()).constData(), O_RDONLY | O_CLOEXEC);
    const auto unlock = qScopeGuard([folder] { ::close(folder); });
    while (::flock(folder, LOCK_EX) != 0 && errno == EINTR) continue;

    // The other sections must not be lost because the file could not be read.
    if (const auto bytes = readFileIfThere(path_)) lines_ = linesOf(*bytes);

    const auto [begin, end] = bounds(section);
    QStringList lines = lines_.first(begin) << '[' + section + ']';
    for (const auto& [key, value] : entries) lines << key + '=' + value;
    lines << QString() << lines_.sliced(end);
    if (lines == lines_) return;

    // A folder name may have characters that the code page lacks.
    const QString text = lines.join("\r\n") + "\r\n";
    const QByteArray bytes = toWindows1252(text);
    writeFile(path_, fromUtf8OrWindows1252(bytes) == text ? bytes : text.toUtf8());
    lines_ = lines;
}

}  // namespace platform
