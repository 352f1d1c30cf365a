#pragma once

#include <QTabWidget>

#include "controls/Catalogo.h"
#include "controls/DialogoABC.h"
#include "controls/usrFondoBoton.h"
#include "controls/usrTitulo.h"
#include "platform/widgets/Grid.h"

// The list window of a catalogue: a banner, the rows, and the buttons that open its dialog.
// A subclass ends its constructor with Inicia.
class FormaLista : public Forma {
    Q_OBJECT

public:
    QSize sizeHint() const override;

protected:
    using Renglon = std::function<QStringList(const Fila&)>;

    explicit FormaLista(Lista lista, QWidget* padre = nullptr);

    // Names the dialog, and runs `refresca` now and whenever the dialog is accepted. Now, a failure
    // throws; later it gives an "Error" box.
    template <class Dialogo, class Subclase>
    void Inicia(void (Subclase::*refresca)()) {
        crea_ = [this] { return std::make_unique<Dialogo>(this); };
        refresca_ = [this, refresca] { (static_cast<Subclase*>(this)->*refresca)(); };
        refresca_();
    }

    // Over the middle of the main window, rather than as a child of it.
    void MuestraModal();

    // Fills the first grid from a query; a failure leaves it as it was. Without `renglon` each column of
    // the query is a column of the grid, those named d... shown as dates.
    void Muestra(const QString& sql, const Valores& parametros = {}, const Renglon& renglon = {});
    // The active row stays on the same key.
    void Muestra(int hoja, std::vector<QStringList> renglones);

    // The fields that follow the key in a request; `renglon` is -1 for a new row.
    virtual QStringList Extras([[maybe_unused]] int renglon) const { return {}; }

    int HojaActiva() const { return pestanas_ ? pestanas_->currentIndex() : 0; }
    platform::Grid& Rejilla(int hoja = 0) const { return *rejillas_.at(hoja); }
    // The active row of the grid in view. When there is none it beeps, says `aviso` and answers -1.
    int RenglonElegido(const QString& aviso);

    void resizeEvent(QResizeEvent* evento) override;

    usrTitulo* const titulo;
    usrFondoBoton* const botones;

private:
    void AbreDialogo(Peticion::Modo modo);

    const Lista lista_;
    std::vector<platform::Grid*> rejillas_;
    QTabWidget* pestanas_ = nullptr;
    std::function<std::unique_ptr<DialogoABC>()> crea_;
    std::function<void()> refresca_;
};
