#pragma once

class clsBDD;

// Rolls back unless Confirma() succeeds. Never keep one open while a box waits for a person.
class Transaccion {
public:
    enum Tipo {
        kEscritura,
        // Waits for, and holds off, every other exclusive one on any workstation.
        kExclusiva,
        // All its reads see one moment, and it holds up no writer. Needs no Confirma().
        kLectura,
    };

    explicit Transaccion(clsBDD& bdd, Tipo tipo = kEscritura);
    ~Transaccion();
    Transaccion(const Transaccion&) = delete;
    Transaccion& operator=(const Transaccion&) = delete;

    // Throws when the work was not stored.
    void Confirma();

private:
    clsBDD& bdd_;
    bool abierta_ = true;
};
