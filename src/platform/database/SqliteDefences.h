#pragma once

#include <QString>
#include <map>
#include <set>
#include <string>

struct sqlite3;

namespace platform {

// What keeps a connection's statements to what the program asks of them, when any account of the group may
// write the file and so put in it what the engine would run on the program's behalf. Nothing of the kind runs
// but the program's own triggers, and those only as far as they were made to go: a statement that would set
// off anything else fails at once, as on any failure of the database, whenever that was put there. And no
// value grows past the largest that the program stores.
class Defences {
public:
    // The largest value that the program stores is a note as long as a clerk cares to type, or a
    // fingerprint's template of a few kilobytes. A value of this size, handed over as UTF-16, is a note of
    // half a million letters, some two hundred pages; nothing that the file holds makes a longer one.
    static constexpr int kLongestValue = 1 << 20;

    explicit Defences(sqlite3* handle);
    Defences(const Defences&) = delete;
    Defences& operator=(const Defences&) = delete;

    // The program's own triggers, each with the table that it is on, the only one that it reads.
    void trust(std::map<std::string, std::string> triggers) { triggers_ = std::move(triggers); }

    // Before the program's own statement is compiled. The engine names a common table expression of it as it
    // names a view, so those of the program's statements are told apart by their names.
    void expect(const QString& sql);
    // Whether a trigger or a view of that name would pass for a common table expression of the program's.
    bool isExpected(const QString& name) const { return expected_.contains(name.toStdString()); }

    // What these refused to run for the last statement that failed, in words for a message; empty when they
    // refused nothing.
    QString takeRefusal() { return std::exchange(refusal_, QString()); }

private:
    static int authorize(void* self, int action, const char* first, const char* second, const char* database,
                         const char* inner);

    std::map<std::string, std::string> triggers_;
    std::set<std::string> expected_;
    QString refusal_;
};

}  // namespace platform
