#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// The standard controls, named and set up the same way everywhere. The layout that takes one owns it.

template <class Control, class... Argumentos>
Control* Nuevo(const QString& nombre, Argumentos&&... argumentos) {
    auto* control = new Control(std::forward<Argumentos>(argumentos)...);
    control->setObjectName(nombre);
    return control;
}

// Never reads its text as markup.
QLabel* NuevaEtiqueta(const QString& texto, const QString& nombre = {});
// A bold line on a band of the highlight colour, to head a dialog that has no banner.
QLabel* NuevaBanda(const QString& texto, const QString& nombre);
// Holds a value for scripts to read; never shown.
QLabel* NuevaEtiquetaOculta(const QString& texto, const QString& nombre);
QLabel* EnNegritas(QLabel* etiqueta);
// The control, and a label after it that takes the rest of the line.
QWidget* ConLeyenda(QWidget* control, const QString& leyenda);
// `ancho` is in twips; the button grows when its text needs more.
QPushButton* NuevoBoton(const QString& nombre, const QString& texto, int ancho = 1215);
// Square, with a picture of resources/iconos and a tool tip in place of a text.
QPushButton* NuevoBotonConImagen(const QString& nombre, const QString& icono, const QString& ayuda);
QLineEdit* NuevaCaja(const QString& nombre, int maximo = 32767);
// Shows "*" for each character.
QLineEdit* NuevaCajaSecreta(const QString& nombre, int maximo);
// Shows what the dialog looked up, on the button face: it can be selected and copied, not typed in.
QLineEdit* NuevaCajaDeConsulta(const QString& nombre);
// Several lines; 0 is no limit. Its text is stored and counted with CR LF between lines.
QPlainTextEdit* NuevoMemo(const QString& nombre, int maximo = 0);
QString TextoDelMemo(const QPlainTextEdit* memo);
// Starts at today.
QDateEdit* NuevaFecha(const QString& nombre);
// A drop-down list that its longest item does not widen.
QComboBox* NuevoCombo(const QString& nombre);

// Makes the box drop spaces, typed or pasted, and optionally turn what it takes into upper case.
enum class Letras { kComoSeEscriben, kMayusculas };
void SinEspacios(QLineEdit* caja, Letras letras);

// Enter moves the focus on, as Tab does. True for both keys, which the caller then swallows.
bool EnterComoTab(int codigo);

// Opens the maker's web page in the user's browser.
void AbreSitioWeb();
