#pragma once

#include <QString>
#include <string>

struct sqlite3;

namespace platform {

// Judges the tables and indexes that a shared file holds. The engine evaluates what their definitions
// compute, CHECK constraints, generated columns, defaults and the expressions of an index, for the rows that
// a statement writes or reads, on the program's behalf, and any account of the group can write such a
// definition into the file. One passes when it calls no function but abs(), as the program's own money
// columns do, and gives no column a default but a constant: what else an expression can do is compare and
// join values that the engine's length limit bounds. The engine itself tells what a definition calls, as it
// compiles it apart, in a database of its own in memory, where nothing of it runs.
class DefinitionJudge {
public:
    DefinitionJudge();
    ~DefinitionJudge();
    DefinitionJudge(const DefinitionJudge&) = delete;
    DefinitionJudge& operator=(const DefinitionJudge&) = delete;

    // `kind` is "table" or "index", as the file's schema names them; an index is judged after its table.
    bool passes(const QString& kind, const QString& sql);

private:
    static int watch(void* self, int action, const char* first, const char* second, const char* database,
                     const char* inner);
    bool compiles(const QString& sql);
    // Of the table that the last definition made.
    bool hasOnlyConstantDefaults();

    sqlite3* apart_ = nullptr;
    bool callsOthers_ = false;
    std::string created_;
};

}  // namespace platform
