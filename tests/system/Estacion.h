#pragma once

#include <QProcess>

// Another workstation on the test's program folder: a real process that obeys the orders listed in
// estacion/main.cpp. An answer that never comes throws, and an unclean exit fails the test.
class Estacion {
public:
    // Returns with the process loaded, but yet to be told "arranca".
    Estacion();
    ~Estacion();

    // Orders queue up, and their answers come in the same order.
    void Ordena(const QString& orden);
    bool HaRespondido();
    QString Respuesta();
    QString Haz(const QString& orden);

    // With SIGKILL. Returns the answers that it had given and nobody had read.
    QStringList Mata();
    pid_t Pid() const { return static_cast<pid_t>(proceso_.processId()); }

private:
    QProcess proceso_;
    bool matada_ = false;
};

// A workstation that has started.
struct EstacionAbierta : Estacion {
    EstacionAbierta();
};
