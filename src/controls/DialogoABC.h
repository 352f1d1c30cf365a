#pragma once

#include "controls/Catalogo.h"
#include "controls/Controles.h"
#include "controls/Forma.h"
#include "core/Peticion.h"
#include "core/clsBDD.h"

// The modal dialog of a catalogue: adds, modifies or deletes the row that gsParametro names, in one
// transaction. A subclass's constructor creates its controls with the values of a new row, ties each to its
// column with Liga, and ends with Presenta.
//
// A modification writes only the columns that the user changed. So a stored value that a control cannot
// show, such as a key that is no longer in its list, stays as it is.
class DialogoABC : public Forma {
    Q_OBJECT

public:
    // Loads the row and waits for the user; if the row cannot be loaded, says so instead.
    void Atiende();

    // Wide enough for its caption, as its title bar shows it.
    QSize sizeHint() const override;

signals:
    // The list should reload.
    void Aceptado();

protected:
    struct Campo {
        QString columna;
        // Disabled when deleting, and focused when `lee` refuses. May be null.
        QWidget* control;
        // Throws Fallo, with a sentence for the user, to refuse what was typed.
        std::function<Valor()> lee;
        std::function<void(const Valor&)> muestra;
        // Written by a modification even when the user left it alone.
        bool siempre = false;
    };

    DialogoABC(Catalogo catalogo, QWidget* padre);

    void Liga(Campo campo) { campos_.push_back({std::move(campo)}); }
    // These return their control.
    QLineEdit* Liga(const QString& columna, QLineEdit* caja);
    QPlainTextEdit* Liga(const QString& columna, QPlainTextEdit* memo);
    QDateEdit* Liga(const QString& columna, QDateEdit* fecha);
    QCheckBox* Liga(const QString& columna, QCheckBox* casilla);
    // By item data. Nothing is selected when the stored value is not in the list.
    QComboBox* Liga(const QString& columna, QComboBox* lista, const Valor& sinSeleccion);
    // Right-aligned, and refused unless they hold a number in range.
    QLineEdit* LigaImporte(const QString& columna, QLineEdit* caja);
    QLineEdit* LigaEntero(const QString& columna, QLineEdit* caja);

    // Lays the dialog out around `cuerpo`, with Aceptar and Cancelar below.
    void Presenta(QWidget* cuerpo, QWidget* encabezado = nullptr);
    // Trades the fixed border for one that resizes, minimises and maximises.
    void HazAjustable();
    // A frame of labelled controls, one to a line.
    static QWidget* Formulario(const std::vector<std::pair<QString, QWidget*>>& lineas);

    const Peticion& peticion() const { return peticion_; }
    Peticion::Modo modo() const { return peticion_.modo; }
    // Of the requested row; after a counter's insert, of the new one.
    const Valor& llave() const { return llave_; }

    // After the tied controls show the stored row.
    virtual void Cargada(const Fila&) {}
    // First thing on Aceptar, in every mode. To refuse, tell the user why and answer false.
    virtual bool Valida() { return true; }
    // Inside the transaction; throwing rolls it back and reports the failure. Override to write further
    // columns or tables, and call this one for the row itself. `campos` is empty when deleting.
    virtual void Guarda(clsBDD& bdd, Campos campos);
    // After the commit and before the user is told. It reports its own failures.
    virtual void Guardada() {}

private:
    struct Ligado {
        Campo campo;
        // What the control gave right after loading.
        std::optional<Valor> inicial;
    };

    bool Carga();
    std::optional<Campos> Cambios();
    void Acepta();

    const Catalogo catalogo_;
    const Peticion peticion_;
    Valor llave_;
    std::vector<Ligado> campos_;
};
