#pragma once

#include "core/Plantilla.h"
#include "platform/widgets/Grid.h"

// The grid sprEmp, in which the user ticks the employees to work on.
class ListaDeEmpleados : public platform::Grid {
public:
    enum Dato { kNumero, kNombre, kDepto, kSupervisor, kIdPersonal };
    struct Columna {
        Dato dato;
        QString encabezado;
        double ancho;  // 0 hides it
    };

    // Number, name and the hidden key.
    ListaDeEmpleados();
    // These follow the column of check boxes.
    explicit ListaDeEmpleados(std::vector<Columna> columnas);

    // Nobody starts ticked.
    void Muestra(Plantilla plantilla);
    // Reads whom to show. A failed read throws and leaves the list empty.
    void Carga(const FiltroDePlantilla& filtro = {});

    // In the list's order.
    Plantilla Marcados() const;

    // A panel that takes this list and puts its heading and the check box chkTodos above it.
    QWidget* ConEncabezado();

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    std::vector<Columna> columnas_;
    Plantilla plantilla_;
};
