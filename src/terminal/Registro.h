#pragma once

#include <QDateTime>
#include <QHash>

#include "core/Fallo.h"
#include "terminal/Frases.h"

class clsBDD;

// Storing a registration, for the screen and for mobile devices alike. A failed read throws.

// The database was there but did not take the row.
class RegistroNoGuardado : public Fallo {
public:
    using Fallo::Fallo;
};

// REGISTRO.idPuerta
enum class Puerta { Terminal = 0, Movil = -1 };

struct Checador {
    QString numero;
    QString nombre;
    QString apellidos;
    QString puesto;
    QString categoria;

    QString NombreCompleto() const { return nombre + ' ' + apellidos; }
};

// What a code may be. One employee's number can be another's badge code.
enum class Clave { NumeroOCredencial, SoloNumero };

// The first employee with a position who has this code. An empty code is nobody's.
std::optional<Checador> BuscaChecador(clsBDD& bdd, const QString& codigo, Clave clave);

// These return the key of a committed row, or throw RegistroNoGuardado.
int GuardaRegistro(clsBDD& bdd, const Checador& checador, ClaseRegistro clase, const QDateTime& momento,
                   Puerta puerta);
int GuardaDesconocido(clsBDD& bdd, const QString& codigo, const QDateTime& momento, Puerta puerta);

// A registration number that no stored row has or will get. Throws RegistroNoGuardado.
int GastaNumeroDeRegistro();

// By pay category.
using Tolerancias = QHash<QString, Tolerancia>;
Tolerancias LeeTolerancias();

// A stored registration, with what its employee is to be told.
struct Registro {
    int idRegistro = 0;
    Checador checador;
    Hora hora;
    QString saludo;
    QString aviso;
};

// Nothing, and no row, for a code that is nobody's. When it throws, nothing was stored either.
std::optional<Registro> RegistraEnTerminal(const QString& codigo, const Tolerancias& tolerancias,
                                           Clave clave = Clave::NumeroOCredencial);
