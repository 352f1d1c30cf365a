#pragma once

#include <QLineEdit>
#include <QListWidget>
#include <deque>

#include "controls/Forma.h"
#include "personnel/RenglonDeHorario.h"

// Lists the weekly schedules and edits one at a time.
class frmHorarios : public Forma {
public:
    frmHorarios();

    void done(int resultado) override;

private:
    QWidget* Editor();

    void cargaHorarios();
    void MuestraElegido();
    void Muestra(const QString& nombre, const Semana& semana);
    void Guarda();

    QListWidget* const lstHorarios;
    QLineEdit* const txtNombre;
    std::deque<RenglonDeHorario> renglones_;
    // The list's entry that the editor shows, and that a save writes to.
    int mostrado_ = 0;
};
