#pragma once

#include "controls/DialogoABC.h"
#include "controls/usrCombo.h"
#include "payroll/TipoAD.h"

// A bonus or discount given to an employee, with its instalments.
class frmABCabonoDesc : public DialogoABC {
public:
    // What the request carries after the key: "D:7:De: Peña María", which ends with the list's subtitle.
    struct Destino {
        TipoAD::Clase clase;
        int idPersonal;
        QString nombre;  // with the blank that follows the colon

        static Destino De(const QStringList& extras);
        QStringList Extras() const;
    };

    explicit frmABCabonoDesc(QWidget* padre);

private:
    frmABCabonoDesc(const Destino& destino, QWidget* padre);
    QWidget* Cuerpo();

    // The kind code of the selected type; empty without one.
    QString Codigo() const;
    bool EsPorcentaje() const { return Codigo().endsWith('P'); }
    void CambiaDeTipo();
    void CambiaDePagoActual();
    void TopaPagoActual();
    void CalculaPagos();
    Campos Derivados() const;

    void Cargada(const Fila& fila) override;
    bool Valida() override;
    bool CubreLoAplicado();
    bool QuedaQuienLoCobre();
    bool ComoSeCargo() const;
    void Guarda(clsBDD& bdd, Campos campos) override;
    void ExigeQueNadaHayaCambiado(clsBDD& bdd) const;

    const Destino destino_;
    // In the order of cboDescuento. Read before any control is made, since a failure would leak it.
    const Filas tipos_;
    std::optional<Fila> cargada_;
    bool cargadaComoPorcentaje_ = false;
    // As loaded or typed. The box shows less while the number of instalments is below it, as it is halfway
    // through retyping 12 as 15; losing it then would charge paid instalments again.
    QString pagoActualDado_ = "0";
    // What the closings applied to the fixed row being changed. It stays while the total or the number of
    // instalments changes, for it was charged; typing the current instalment restates it.
    std::optional<Moneda> aplicado_;

    usrCombo* const cboDescuento = new usrCombo("cboDescuento");
    QLabel* const lblBase = NuevaEtiqueta({}, "lblBase");
    QLabel* const lblPorcentaje = NuevaEtiqueta("%", "lblPorcentaje");
    QLineEdit* const txtTotalDescuento;
    QLineEdit* const txtNumPagos;
    QLineEdit* const txtPagoActual;
    QLineEdit* const txtADescontar;
    QLineEdit* const txtDescontado;
    QLineEdit* const txtPorDescontar;
};
