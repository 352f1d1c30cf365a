#pragma once

#include <QStringList>
#include <vector>

namespace platform {

// A table described once for both engines.
struct Table {
    enum class Type {
        Counter,  // primary key that the database assigns and never reuses
        TextKey,  // primary key that people type
        Text,
        IndexedText,  // text that may appear in an index; SQLite folds only its ASCII letters
        Integer,
        Money,  // four decimals, below 100,000 million
        Date,
        Binary,
    };
    struct Column {
        QString name;
        Type type;
    };

    QString name;
    std::vector<Column> columns;
    std::vector<QStringList> indexes;
};

}  // namespace platform
