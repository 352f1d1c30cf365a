#pragma once

#include <deque>
#include <unordered_set>

#include "core/Hora.h"
#include "platform/widgets/GridModel.h"
#include "reports/RangoDeDias.h"

class clsBDD;

// What is left at 0 or empty lets everything through.
struct FiltroDeRegistros {
    RangoDeDias rango;
    int idDepto = 0;
    int idSupervisor = 0;
    QString numero;  // the whole number
    QString nombre;  // any part of the first name
};

// The registrations of employees who have a schedule, by day, number and time, read in two queries.
// A failed read throws.
class ListaDeRegistros {
public:
    enum Columna { kLlave, kFecha, kNumero, kNombre, kHora, kClase, kHorario, kDepto, kSupervisor };
    static std::vector<platform::GridColumn> Columnas();

    explicit ListaDeRegistros(const FiltroDeRegistros& filtro);
    ListaDeRegistros(const ListaDeRegistros&) = delete;
    ListaDeRegistros& operator=(const ListaDeRegistros&) = delete;

    int Renglones() const { return static_cast<int>(registros_.size()); }
    QString Texto(int renglon, int columna) const;

private:
    struct Empleado {
        QString horario;
        QString depto;
        QString supervisor;
    };
    // A few years are millions of rows, so each text is kept once and the rows point to it.
    struct Registro {
        int llave;
        Hora hora;
        QDate fecha;
        const QString* numero;
        const QString* nombre;
        const QString* clase;
        const Empleado* empleado;
    };

    void LeeEmpleados(clsBDD& bdd, const FiltroDeRegistros& filtro);
    void LeeRegistros(clsBDD& bdd, const FiltroDeRegistros& filtro);
    const QString* Guarda(QString texto, const QString* anterior);

    QHash<QString, std::vector<Empleado>> empleados_;  // by number, which several may share
    std::unordered_set<QString> textos_;
    std::deque<Registro> registros_;
};
