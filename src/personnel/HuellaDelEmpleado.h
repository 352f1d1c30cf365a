#pragma once

#include <QPushButton>
#include <optional>

#include "core/Huellas.h"

class clsBDD;

// The button cmdHuella of the employee dialog. A click reads a finger; the employee keeps the one they had
// until they are saved with it.
class HuellaDelEmpleado : public QPushButton {
public:
    // 0 for someone not yet saved.
    explicit HuellaDelEmpleado(int idPersonal);

    // The template stored with the employee, 0 for none.
    void Muestra(int idHuella);
    // The one to store.
    int Numero() const { return leida_ ? leida_->numero : guardada_; }

    // Throws when another employee has taken the finger since it was read.
    void VerificaQueSigaLibre(clsBDD& bdd) const;
    // For when the employee has been saved: secures the new template and deletes the one that it replaces.
    // Throws when it fails.
    void Confirma(int idPersonal) const;
    // For when the employee is not saved: deletes a template that was enrolled for them and nobody holds.
    // Throws when it fails.
    void Descarta() const;

private:
    void Lee();
    void Pinta();
    // Why the employee cannot have that template; empty when they can.
    QString Impedimento(clsBDD& bdd, int idHuella) const;

    const int idPersonal_;
    int guardada_ = 0;
    std::optional<HuellaLeida> leida_;
};
