#pragma once

#include <QList>
#include <QStringList>
#include <utility>

namespace platform {

// A plain INI file. Sections and keys are found without regard to case and the first occurrence wins.
// Unlike QSettings it gives commas and backslashes no meaning, and rewriting it keeps comments and order.
class IniFile {
public:
    // A missing file reads as empty. One that is there but cannot be read, as settings are read, throws
    // FileError: taken for missing, it would have the program set itself up anew.
    explicit IniFile(QString path);

    bool hasSection(const QString& section) const;
    // Trimmed, and without the pair of quotes that encloses it, if any; empty when absent.
    QString value(const QString& section, const QString& key) const;

    // Replaces one section in the file, unless it already says the same. Throws FileError.
    void writeSection(const QString& section, const QList<std::pair<QString, QString>>& entries);

private:
    // The section's heading line and the line after its last one; both lines_.size() when absent.
    std::pair<qsizetype, qsizetype> bounds(const QString& section) const;

    QString path_;
    QStringList lines_;
};

}  // namespace platform
