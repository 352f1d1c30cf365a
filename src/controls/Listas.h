#pragma once

#include <QComboBox>
#include <QListWidget>

#include "controls/usrCombo.h"
#include "core/Valor.h"

// These fill a list from a query whose columns are the key and the text, and select nothing.
// A failed read throws and leaves the list as it was.
void LlenaComboItemData(QComboBox* lista, const QString& sql, const Valores& parametros = {});
void LlenaUsrCombo(usrCombo* combo, const QString& sql, const Valores& parametros = {});

// Fills the form's cboDep and cboSup with an entry for all (key 0), selected, and then the departments and
// the supervisors. Throws like those above.
void LlenaFiltros(QWidget* forma);

// An empty entry, then the names of the pictures that the terminal's texts can show.
void LlenaListaImagenes(QListWidget* lista);

// These select the first item that matches; when none does, they select the last one and answer false.
bool SeleccionaTexto(QListWidget* lista, const QString& texto);
bool SeleccionaItemData(QComboBox* lista, int llave);
bool SeleccionaValor(usrCombo* combo, const QString& valor);

// Adds a line to the window's list lbLog and scrolls to it.
void EscribeLog(const QString& texto, QWidget* ventana);
