/*
 * Fills combos and lists from queries or from the pictures folder, and selects entries by key or
 * by text. In the queries column 0 is the key, kept as item data, and column 1 is the text shown.
 * Each query is read in full before a control is touched, which is why a failed read changes
 * nothing.
 */
#include "controls/Listas.h"

#include "core/Carpeta.h"
#include "core/Globales.h"
#include "core/Texto.h"
#include "core/clsBDD.h"
#include "platform/files/Files.h"
#include "platform/files/Spelling.h"

namespace {

// Adding the first item to an empty combo selects it, and the blocker keeps listeners from hearing
// that before the index goes back to -1. clear() comes before the blocker, so they can still hear
// the emptying.
void Llena(QComboBox* lista, const Filas& filas) {
    lista->clear();
    const QSignalBlocker silencio(lista);
    for (const Fila& fila : filas) lista->addItem(fila[1].Texto(), fila[0].Entero());
    lista->setCurrentIndex(-1);
}

void LlenaFiltro(QComboBox* lista, const QString& todos, const Filas& filas) {
    Llena(lista, filas);
    lista->insertItem(0, todos, 0);
    lista->setCurrentIndex(0);
}

// `indice` is a search result, negative when nothing matched. On an empty list count() - 1 is -1,
// which selects nothing.
bool SeleccionaOUltimo(QComboBox* lista, int indice) {
    lista->setCurrentIndex(indice >= 0 ? indice : lista->count() - 1);
    return indice >= 0;
}

}  // namespace

void LlenaComboItemData(QComboBox* lista, const QString& sql, const Valores& parametros) {
    Llena(lista, clsBDD(gsConexion).Lee(sql, parametros));
}

void LlenaUsrCombo(usrCombo* combo, const QString& sql, const Valores& parametros) {
    const Filas filas = clsBDD(gsConexion).Lee(sql, parametros);
    combo->Clear();
    for (const Fila& fila : filas) combo->AddItem(fila[1].Texto(), fila[0].Texto());
}

// Both queries finish before either combo is filled, so a failure in the second leaves both as
// they were. `forma` must contain cboDep and cboSup, since the pointers are used unchecked.
void LlenaFiltros(QWidget* forma) {
    clsBDD bdd(gsConexion);
    const Filas deptos = bdd.Lee("SELECT idDepto, cDepto FROM DEPTOS ORDER BY cDepto, idDepto");
    const Filas supervisores =
        bdd.Lee("SELECT idSupervisor, cSupervisor FROM SUPERVISORES ORDER BY cSupervisor, idSupervisor");
    LlenaFiltro(forma->findChild<QComboBox*>("cboDep"), " Todos los departamentos", deptos);
    LlenaFiltro(forma->findChild<QComboBox*>("cboSup"), " Todos los supervisores", supervisores);
}

void LlenaListaImagenes(QListWidget* lista) {
    lista->clear();
    lista->addItem(QString());
    const QString carpeta = Ruta(kCarpetaImagenes);
    // The names come grouped by extension in this order, not as one sorted list.
    for (const char* patron : {"*.bmp", "*.jpg", "*.gif"}) {
        for (const QString& nombre : platform::listFiles(carpeta, {patron})) {
            // Nothing could show any other name, nor find the picture by it.
            if (platform::isPlainFileName(nombre)) lista->addItem(nombre);
        }
    }
}

bool SeleccionaTexto(QListWidget* lista, const QString& texto) {
    for (int i = 0; i < lista->count(); ++i) {
        // Both sides go through Recorta and upper case, so a difference in case does not prevent a
        // match. Of several matches the first wins.
        if (Recorta(lista->item(i)->text()).toUpper() != Recorta(texto).toUpper()) continue;
        lista->setCurrentRow(i);
        return true;
    }
    lista->setCurrentRow(lista->count() - 1);
    return false;
}

bool SeleccionaItemData(QComboBox* lista, int llave) {
    return SeleccionaOUltimo(lista, lista->findData(llave));
}

bool SeleccionaValor(usrCombo* combo, const QString& valor) {
    // Compares the keys as whole strings and with case: "a1" does not find "A1".
    return SeleccionaOUltimo(
        combo, combo->findData(valor, Qt::UserRole, Qt::MatchFixedString | Qt::MatchCaseSensitive));
}

// `ventana` must have a descendant named lbLog.
void EscribeLog(const QString& texto, QWidget* ventana) {
    auto* lbLog = ventana->findChild<QListWidget*>("lbLog");
    lbLog->addItem(texto);
    lbLog->scrollToBottom();
    lbLog->clearSelection();
}
